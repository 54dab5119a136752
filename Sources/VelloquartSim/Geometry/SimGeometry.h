#pragma once
// Sizes of the simulated screen and of the pieces the tree builder lays out, in accessibility
// coordinates (origin at the top-left of the primary screen, y downward).
#include "VelloquartCore/Platform/AXValue.h"

namespace velloquart::sim {

struct Rect {
    AXPoint origin;
    AXSize size;

    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    bool operator==(const Rect&) const = default;
};

namespace geometry {

inline constexpr AXSize kPrimaryScreen{1512, 982};
inline constexpr double kMenuBarHeight = 37;
inline constexpr double kTitleBarHeight = 28;
inline constexpr double kTabRowHeight = 30;
inline constexpr double kRibbonContentHeight = 96;
inline constexpr double kStatusBarHeight = 24;
inline constexpr double kRowHeight = 22;  // a popup item, a menu item, a small control
inline constexpr double kPopupWidth = 260;
inline constexpr double kDialogWidth = 520;

}  // namespace geometry
}  // namespace velloquart::sim
