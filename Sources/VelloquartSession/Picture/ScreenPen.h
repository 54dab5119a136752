#pragma once
// Drawing in the screen's accessibility coordinates (origin at the top-left of the primary screen,
// y downward), the coordinates the simulated applications' frames are in, on a canvas that covers
// the primary screen.
#include <limits>
#include <string>

#include "VelloquartApp/Platform/Canvas.h"
#include "VelloquartSim/Geometry/SimGeometry.h"

namespace velloquart::session {

using ScreenRect = sim::Rect;

inline ScreenRect screenRect(double x, double y, double width, double height) { return {{x, y}, {width, height}}; }
// The rectangle less `inset` on every side.
inline ScreenRect inset(const ScreenRect& r, double dx, double dy) {
    return {{r.origin.x + dx, r.origin.y + dy}, {r.size.width - 2 * dx, r.size.height - 2 * dy}};
}

class ScreenPen {
public:
    ScreenPen(Canvas& canvas, double screenHeight) : canvas_(canvas), screenHeight_(screenHeight) {}

    void fill(const ScreenRect& r, const Color& color, double cornerRadius = 0);
    void stroke(const ScreenRect& r, const Color& color, double lineWidth = 1, double cornerRadius = 0);
    void fillOval(const ScreenRect& r, const Color& color);
    void strokeOval(const ScreenRect& r, const Color& color, double lineWidth = 1);
    // A soft shadow below a floating surface of that shape.
    void shadow(const ScreenRect& r, double cornerRadius, double depth);

    Size measure(const std::string& text, const Font& font) const { return canvas_.measure(text, font); }
    // As much of the text as fits the width, with an ellipsis where it was cut.
    std::string fitted(const std::string& text, const Font& font, double width) const;
    // One line with the top-left of its line box at (x, top), cut to `maxWidth`.
    void line(const std::string& text, const Font& font, const Color& color, double x, double top,
              double maxWidth = std::numeric_limits<double>::infinity());
    // One line centred in the rectangle, cut to its width.
    void centred(const std::string& text, const Font& font, const Color& color, const ScreenRect& in);
    // Broken between words into at most `maxLines` lines, each centred in the width, from `in`'s top
    // down; the last line is cut when the rest does not fit.
    void wrappedCentred(const std::string& text, const Font& font, const Color& color, const ScreenRect& in,
                        int maxLines);

private:
    Rect toCanvas(const ScreenRect& r) const {
        return {r.origin.x, screenHeight_ - r.maxY(), r.size.width, r.size.height};
    }

    Canvas& canvas_;
    double screenHeight_;
};

}  // namespace velloquart::session
