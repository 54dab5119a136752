#include "VelloquartApp/Overlay/BadgeGeometry.h"

#include <algorithm>

namespace velloquart {
namespace {

constexpr double kBadgeMinWidth = 17;
constexpr double kKeyPadding = 9;   // around the key, both sides together
constexpr double kGutterInset = 3;  // from a menu item's leading edge
// A tab's label is centred in it, its baseline about this far above the tab's bottom edge.
constexpr double kTabBaselineRise = 7;

}  // namespace

AXRect badgeFrame(const AXRect& control, Overlay::ControlKind kind, Size keySize) {
    const double width = std::max(keySize.width + kKeyPadding, kBadgeMinWidth);
    const double centredX = control.x + (control.width - width) / 2;
    const double bottom = control.y + control.height;
    const AXRect onBottomEdge{centredX, bottom - kBadgeHeight / 2, width, kBadgeHeight};
    switch (kind) {
        case Overlay::ControlKind::tab: return {centredX, bottom - kTabBaselineRise, width, kBadgeHeight};
        case Overlay::ControlKind::ribbonControl:
            if (control.height >= kLargeControlHeight) return onBottomEdge;
            return {control.x + control.width - width, bottom - kBadgeHeight, width, kBadgeHeight};
        case Overlay::ControlKind::menuItem:
            return {control.x + kGutterInset, control.y + (control.height - kBadgeHeight) / 2, width, kBadgeHeight};
        case Overlay::ControlKind::titleBarButton: return {centredX, bottom - kBadgeHeight, width, kBadgeHeight};
    }
    return onBottomEdge;
}

}  // namespace velloquart
