#include "VelloquartApp/Overlay/OverlayView.h"

#include <algorithm>
#include <cmath>

#include "VelloquartApp/Overlay/BadgeGeometry.h"
#include "VelloquartApp/Overlay/OverlayStyle.h"
#include "VelloquartCore/Text/Join.h"

namespace velloquart {
namespace {
namespace style = overlay_style;

constexpr double kRowHeight = 18;
constexpr double kColumnWidth = 210;
constexpr double kNudge = 6;

std::string typedText(const std::vector<std::string>& typed) {
    if (typed.empty()) return "\u2325";
    return "\u2325 " + text::join(typed, " ");
}

}  // namespace

Rect OverlayView::toView(const AXRect& rect) const {
    return {rect.x - screenFrame.minX(),
            (primaryHeight - (rect.y + rect.height)) - screenFrame.minY(),
            rect.width,
            rect.height};
}

void OverlayView::draw(Canvas& canvas, const Rect& dirty) {
    canvas.fillRect(dirty, Color::clear());
    const bool dark = appearance_.isDark();
    std::vector<Overlay::Item> unanchored;
    for (const auto& item : items) {
        if (!badges || !item.frame) {
            unanchored.push_back(item);
            continue;
        }
        drawBadge(canvas, item, dark);
    }
    drawHUD(canvas, unanchored, dark);
}

void OverlayView::drawBadge(Canvas& canvas, const Overlay::Item& item, bool dark) const {
    const auto& colors = dark ? style::kDarkBadge : style::kLightBadge;
    const std::string& key = item.key;
    const Size text = canvas.measure(key, style::kBadgeFont);
    const Rect badge = toView(badgeFrame(*item.frame, item.kind, text));
    const Path outline = Path::roundedRect(badge, 3.5);
    canvas.fill(outline, colors.fill);
    canvas.stroke(outline, colors.outline, 1.0);
    canvas.drawText(
        key, style::kBadgeFont, colors.text, Point{badge.midX() - text.width / 2, badge.midY() - text.height / 2});
}

void OverlayView::drawHUD(Canvas& canvas, const std::vector<Overlay::Item>& unanchored, bool /*dark*/) const {
    const bool truncated = unanchored.size() > kMostShown;
    const std::size_t shown = std::min(unanchored.size(), kMostShown);
    const std::size_t columns = shown <= kOneColumnMost ? 1 : 2;
    const std::size_t rows = (shown + columns - 1) / columns;

    const double height = static_cast<double>(rows) * kRowHeight + 36 + (shown ? 8 : 0) + (truncated ? 16 : 0);
    const double width = std::max(kColumnWidth * static_cast<double>(columns) + 24, 260.0);
    double x = 0;
    double y = 0;
    if (windowFrame) {
        const Rect window = toView(*windowFrame);
        x = window.minX() + 16;
        y = window.maxY() - 200 - height;
    } else {
        x = bounds().midX() - width / 2;
        y = 90;
    }
    if (nudgeUntil && *nudgeUntil > clock_.now()) x += kNudge;

    canvas.fill(Path::roundedRect({x, y, width, height}, 10), style::kHudBackground);

    const double hy = y + height - 24;
    canvas.fill(Path::oval({x + 12, hy + 4, 8, 8}), style::kAccent);
    const std::string keys = typedText(typed);
    canvas.drawText(keys, style::kKeyFont, style::kAccent, Point{x + 26, hy});
    const double keysWidth = canvas.measure(keys, style::kKeyFont).width;
    canvas.drawText(
        flashLabel.value_or(title), style::kTitleFont, style::kWhite, Point{x + 26 + keysWidth + 10, hy - 0.5});

    for (std::size_t i = 0; i < shown; ++i) {
        const auto& item = unanchored[i];
        const std::size_t column = i / rows;  // filled column by column
        const double ix = x + 12 + static_cast<double>(column) * kColumnWidth;
        const double iy = hy - 22 - static_cast<double>(i % rows) * kRowHeight;
        canvas.drawText(item.key, style::kKeyFont, style::kAccent, Point{ix, iy});
        canvas.drawText(item.hasChildren ? item.label + " \u203A" : item.label,
                        style::kLabelFont,
                        style::kLabelColor,
                        Rect{ix + 30, iy - 1, 174, 16});
    }
    if (truncated) {
        canvas.drawText("+" + std::to_string(unanchored.size() - kMostShown) + " more \u2014 keep typing",
                        style::kLabelFont,
                        style::kLabelColor,
                        Point{x + 12, y + 6});
    }
}

}  // namespace velloquart
