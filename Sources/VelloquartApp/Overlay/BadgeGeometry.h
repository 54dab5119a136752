#pragma once
// Where a KeyTip badge sits on its control, by what the control is: one rule for drawing the badges
// and for checking that they cover no other control. Accessibility coordinates (y down).
#include "VelloquartApp/Overlay/Overlay.h"
#include "VelloquartApp/Platform/Geometry.h"
#include "VelloquartCore/AXKit/AXRect.h"

namespace velloquart {

inline constexpr double kBadgeHeight = 17;

// A ribbon control at least this tall is a large button, an icon over its caption with the group's
// name below; smaller ones stand three to a column with no room between them.
inline constexpr double kLargeControlHeight = 40;

// The badge for a key whose text measures `keySize`, on a control of that kind and frame:
// - a tab: centred below its label, reaching no further down than the tab row's margin;
// - a large button: centred on its bottom edge, over its menu arrow;
// - a small ribbon control: inside its lower-right corner, leaving its icon's left and a field's
//   text readable;
// - a menu item: in its leading gutter (where a check mark goes), vertically centred, clear of its
//   label for a key of one character;
// - a title-bar button: inside its lower part, centred, since the tab row follows right below.
AXRect badgeFrame(const AXRect& control, Overlay::ControlKind kind, Size keySize);

}  // namespace velloquart
