#include "OverlayLines.h"

#include "VelloquartCore/Text/Join.h"
#include "VelloquartMac/Overlay/OverlayView.h"
#include "VelloquartMac/Overlay/ToastView.h"

#include <array>
#include <charconv>

namespace velloquart::cli::simulate {
namespace {

// The shortest text that reads back as the same number: "120", "12.5".
std::string number(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string itemText(const Overlay::Item& item) {
    std::string text = plain(item.key) + " " + inQuotes(item.label);
    if (item.frame) {
        const AXRect& frame = *item.frame;
        text += " @" + number(frame.x) + "," + number(frame.y) + "," + number(frame.width) + "," + number(frame.height);
    }
    if (item.hasChildren) text += " ›";
    return text;
}

std::string showLine(const OverlayView& view) {
    return "show typed=[" + text::join(view.typed, " ", plain) + "] title=" + inQuotes(view.title) + " items=[" +
           text::join(view.items, ", ", itemText) + "] badges=" + (view.badges ? "on" : "off");
}

}  // namespace

void OverlayLines::observe(const sim::SimPanel& panel, sim::PanelEvent event) {
    const auto content = panel.contentView();
    if (const auto* hud = dynamic_cast<const OverlayView*>(content.get())) {
        if (event == sim::PanelEvent::needsDisplay) {
            if (hud->nudgeUntil != nudgeUntil_) {
                transcript_.add("nudge");
            } else if (hud->flashLabel && hud->flashLabel != flashLabel_) {
                transcript_.add("flash " + inQuotes(*hud->flashLabel));
            }
        }
        if (event == sim::PanelEvent::orderedFront) transcript_.add(showLine(*hud));
        if (event == sim::PanelEvent::orderedOut) transcript_.add("hide");
        flashLabel_ = hud->flashLabel;
        nudgeUntil_ = hud->nudgeUntil;
        return;
    }
    if (const auto* toast = dynamic_cast<const ToastView*>(content.get())) {
        if (event == sim::PanelEvent::orderedFront) {
            transcript_.add("toast " + inQuotes(toast->text()) + " " + inQuotes(toast->detail()));
        }
        if (event == sim::PanelEvent::orderedOut) transcript_.add("toast-hidden");
    }
}

}  // namespace velloquart::cli::simulate
