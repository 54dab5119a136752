#pragma once
// One toast: a dark rounded card with a bold one-line title and a smaller detail text wrapping
// below it. Made anew for every toast. Main thread only.
#include <string>

#include "VelloquartApp/Platform/TextMetrics.h"
#include "VelloquartApp/Platform/View.h"

namespace velloquart {

class ToastView final : public View {
public:
    // The detail wraps at this width; the card is never wider than `kMostWidth`.
    static constexpr double kDetailWrapWidth = 380;
    static constexpr double kMostWidth = 420;

    ToastView(std::string text, std::string detail) : text_(std::move(text)), detail_(std::move(detail)) {}

    // The size the card needs for its texts in these fonts.
    Size fittingSize(const TextMetrics& metrics) const;
    void draw(Canvas& canvas, const Rect& dirty) override;

    const std::string& text() const { return text_; }
    const std::string& detail() const { return detail_; }

private:
    std::string text_;
    std::string detail_;
};

}  // namespace velloquart
