#pragma once
// A colour with straight (not premultiplied) alpha, each component from 0 to 1.
namespace velloquart {

struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // A grey of that brightness.
    static constexpr Color white(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    bool operator==(const Color&) const = default;
};

}  // namespace velloquart
