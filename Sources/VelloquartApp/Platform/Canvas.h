#pragma once
// 2-D drawing for the overlay's views, in the view's coordinates (origin bottom-left, y upward).
// Texts are drawn with exactly a font and a colour; measuring comes with the canvas.
#include <string>

#include "VelloquartApp/Platform/Color.h"
#include "VelloquartApp/Platform/Geometry.h"
#include "VelloquartApp/Platform/TextMetrics.h"

namespace velloquart {

// The outlines the views fill and stroke.
struct Path {
    enum class Kind { roundedRect, oval };
    Kind kind = Kind::roundedRect;
    Rect rect;
    double cornerRadius = 0;

    static Path roundedRect(const Rect& rect, double cornerRadius) { return {Kind::roundedRect, rect, cornerRadius}; }
    static Path oval(const Rect& rect) { return {Kind::oval, rect, 0}; }

    bool operator==(const Path&) const = default;
};

class Canvas : public TextMetrics {
public:
    // Fills with the current compositing operation: a clear fill over nothing leaves nothing.
    virtual void fillRect(const Rect& rect, const Color& color) = 0;
    virtual void fill(const Path& path, const Color& color) = 0;
    virtual void stroke(const Path& path, const Color& color, double lineWidth) = 0;
    // One line with its lower-left corner at `origin`.
    virtual void drawText(const std::string& text, const Font& font, const Color& color, Point origin) = 0;
    // Wrapped to the box's width from its top edge down; whatever falls outside the box is not shown.
    virtual void drawText(const std::string& text, const Font& font, const Color& color, const Rect& box) = 0;
};

}  // namespace velloquart
