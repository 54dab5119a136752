#pragma once
// The platform's Canvas on a Core Graphics context, measuring and drawing text with Core Text. The
// context's user space has y upward, as a view's that is not flipped and a bitmap context's have, so
// the view's coordinates are used as they are.
#include <ApplicationServices/ApplicationServices.h>

#include <string>

#include "VelloquartApp/Platform/Canvas.h"
#include "VelloquartMacOS/Display/CoreTextMetrics.h"

namespace velloquart::macos {

class CGCanvas final : public Canvas {
public:
    // `context` is not owned and must outlive the canvas.
    explicit CGCanvas(CGContextRef context) : context_(context) {}

    Size measure(const std::string& text, const Font& font) const override { return metrics_.measure(text, font); }
    Size wrappedSize(const std::string& text, const Font& font, double width) const override {
        return metrics_.wrappedSize(text, font, width);
    }

    void fillRect(const Rect& rect, const Color& color) override;
    void fill(const Path& path, const Color& color) override;
    void stroke(const Path& path, const Color& color, double lineWidth) override;
    void drawText(const std::string& text, const Font& font, const Color& color, Point origin) override;
    void drawText(const std::string& text, const Font& font, const Color& color, const Rect& box) override;

private:
    CGContextRef context_;
    CoreTextMetrics metrics_;
};

}  // namespace velloquart::macos
