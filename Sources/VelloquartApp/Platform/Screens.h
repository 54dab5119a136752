#pragma once
// The displays, in global screen coordinates (origin at the bottom-left of the primary screen,
// y upward). Main thread only.
#include <optional>
#include <vector>

#include "VelloquartApp/Platform/Geometry.h"

namespace velloquart {

struct Screen {
    Rect frame;
    Rect visibleFrame;  // less the menu bar and the Dock

    bool operator==(const Screen&) const = default;
};

class Screens {
public:
    virtual ~Screens() = default;

    // The primary screen first; empty when the system reports none.
    virtual std::vector<Screen> screens() const = 0;
    // The screen with the keyboard focus, when the system names one.
    virtual std::optional<Screen> mainScreen() const = 0;
};

}  // namespace velloquart
