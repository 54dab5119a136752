#pragma once
// Points, sizes and rectangles of the drawing side: screen and view coordinates, origin at the
// bottom-left, y upward (unlike accessibility rectangles, whose origin is the top-left).
#include <algorithm>

namespace velloquart {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double minX() const { return x; }
    double minY() const { return y; }
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    double midX() const { return x + width / 2; }
    double midY() const { return y + height / 2; }
    Size size() const { return {width, height}; }
    bool contains(Point p) const { return p.x >= x && p.x < maxX() && p.y >= y && p.y < maxY(); }
    // The area both rectangles cover; 0 when they do not meet.
    double overlapArea(const Rect& other) const {
        const double w = std::min(maxX(), other.maxX()) - std::max(x, other.x);
        const double h = std::min(maxY(), other.maxY()) - std::max(y, other.y);
        return w > 0 && h > 0 ? w * h : 0;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace velloquart
