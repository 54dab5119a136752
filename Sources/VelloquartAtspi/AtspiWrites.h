#pragma once
// The attributes the core sets: AXFocused (Component grab_focus; only true can be set), AXValue
// (a string through EditableText, a number through Value) and AXSelectedTextRange (the Text
// interface's first selection). Called inside a `Request` (AtspiBus.h).
#include <atspi/atspi.h>

#include <string_view>

#include "VelloquartCore/Platform/AXStatus.h"
#include "VelloquartCore/Platform/AXValue.h"

namespace velloquart::atspi {

AXStatus writeAttribute(AtspiAccessible* accessible, std::string_view attribute, const AXValue& value);

}  // namespace velloquart::atspi
