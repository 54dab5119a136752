#pragma once
// The platform's Canvas on a cairo context. The context's user space has y downward (as an image
// surface's has); the canvas turns the view's coordinates (origin bottom-left, y upward) into it
// with the height of the view it draws. One thread at a time.
#include <string>

#include "VelloquartApp/Platform/Canvas.h"
#include "VelloquartCanvas/CairoHandles.h"
#include "VelloquartCanvas/TextLayouter.h"

namespace velloquart {

class CairoCanvas final : public Canvas {
public:
    // `cairo` is not owned and must outlive the canvas.
    CairoCanvas(cairo_t* cairo, double viewHeight);

    Size measure(const std::string& text, const Font& font) const override;
    Size wrappedSize(const std::string& text, const Font& font, double width) const override;

    void fillRect(const Rect& rect, const Color& color) override;
    void fill(const Path& path, const Color& color) override;
    void stroke(const Path& path, const Color& color, double lineWidth) override;
    void drawText(const std::string& text, const Font& font, const Color& color, Point origin) override;
    void drawText(const std::string& text, const Font& font, const Color& color, const Rect& box) override;

private:
    // The rectangle in cairo's user space.
    Rect flipped(const Rect& rect) const { return {rect.x, viewHeight_ - rect.maxY(), rect.width, rect.height}; }
    void addPath(const Path& path);
    void setColor(const Color& color);

    cairo_t* cairo_;
    double viewHeight_;
    TextLayouter text_;
};

}  // namespace velloquart
