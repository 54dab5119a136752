#pragma once
// The actions the core performs, over the Action interface and, for a page tab, its list's
// Selection interface. Called inside a `Request` (AtspiBus.h).
#include <atspi/atspi.h>

#include <string>
#include <string_view>

#include "VelloquartCore/Platform/AXElement.h"

namespace velloquart::atspi {

// The seam's name for an AT-SPI action: "click", "press", "activate" and "toggle" are AXPress;
// any other keeps its own name.
std::string seamActionName(std::string_view atspiName);

// AXPress for a page tab (it is selected), then the element's actions by their seam names, each once.
AXActionNamesResult actionNames(AtspiAccessible* accessible);

// NOTE: the Action interface answers as soon as the application has queued the action; what it does
// shows later, so callers confirm by reading state.
AXStatus performAction(AtspiAccessible* accessible, std::string_view action);

}  // namespace velloquart::atspi
