#pragma once
// Whether the user runs the dark or the light appearance. Main thread only.
namespace velloquart {

class Appearance {
public:
    virtual ~Appearance() = default;

    // Of dark aqua and aqua, the effective appearance best matches dark aqua.
    virtual bool isDark() const = 0;
};

}  // namespace velloquart
