#pragma once
// The attributes the core reads, each answered from the AT-SPI interface that holds it. Called
// inside a `Request` (AtspiBus.h).
#include <atspi/atspi.h>

#include <functional>
#include <string_view>

#include "VelloquartAtspi/GRef.h"
#include "VelloquartCore/Platform/AXElement.h"

namespace velloquart::atspi {

// Makes the seam's handle for an accessible met on the way (a child, the parent, a window).
using Wrap = std::function<AXElementRef(GRef<AtspiAccessible>)>;

//   AXRole, AXSubrole      the role table (AtspiRoles.h); a named panel with an action (a toolbox
//                          item window over a field) is an AXComboBox
//   AXTitle, AXDescription the accessible's name and description
//   AXIdentifier           the accessible id (noValue when it has none)
//   AXValue                a page tab list: the shown tab's name; a toggle or page tab: 1.0 when
//                          checked (selected), else 0.0; else the Value interface's number, else the
//                          Text interface's text
//   AXChildren, AXParent   the tree (noValue for an element without a parent)
//   AXPosition, AXSize     the Component extents in screen coordinates (noValue while off screen)
//   AXEnabled, AXFocused   the states sensitive and focused; AXMain a window's state active
//   AXSelectedTextRange    the Text interface's first selection, else the caret
//   AXWindows, AXMainWindow, AXFocusedWindow   an application's windows, its active one (the first
//                          when none is active) and its active one
//   AXMenuBar              an application's menu bar, found in its main window's top levels
// Any other attribute, or one the element's interfaces do not give, is attributeUnsupported.
AXAttributeResult readAttribute(AtspiAccessible* accessible, std::string_view attribute, const Wrap& wrap);

// The status of a state-set read: the library answers a dead object with a set holding "defunct".
bool isDefunct(AtspiAccessible* accessible);

}  // namespace velloquart::atspi
