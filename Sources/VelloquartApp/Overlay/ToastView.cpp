#include "VelloquartApp/Overlay/ToastView.h"

#include <algorithm>

#include "VelloquartApp/Overlay/OverlayStyle.h"

namespace velloquart {
namespace {
namespace style = overlay_style;

constexpr double kInsetX = 14;
constexpr double kInsetY = 10;
constexpr double kSpacing = 3;

}  // namespace

Size ToastView::fittingSize(const TextMetrics& metrics) const {
    const Size title = metrics.measure(text_, style::kToastTitleFont);
    const Size detail = metrics.wrappedSize(detail_, style::kToastDetailFont, kDetailWrapWidth);
    return {std::min(kInsetX + std::max(title.width, detail.width) + kInsetX, kMostWidth),
            kInsetY + title.height + kSpacing + detail.height + kInsetY};
}

void ToastView::draw(Canvas& canvas, const Rect& /*dirty*/) {
    const Rect card = bounds();
    canvas.fill(Path::roundedRect(card, 10), style::kToastBackground);
    const double textWidth = card.width - 2 * kInsetX;
    const double titleHeight = canvas.measure(text_, style::kToastTitleFont).height;
    // The title is one line: what does not fit the card is cut off, not wrapped.
    const Rect titleBox{kInsetX, card.maxY() - kInsetY - titleHeight, textWidth, titleHeight};
    canvas.drawText(text_, style::kToastTitleFont, style::kWhite, titleBox);
    const double detailHeight = titleBox.minY() - kSpacing - kInsetY;
    canvas.drawText(detail_,
                    style::kToastDetailFont,
                    style::kDetailColor,
                    Rect{kInsetX, kInsetY, std::min(textWidth, kDetailWrapWidth), detailHeight});
}

}  // namespace velloquart
