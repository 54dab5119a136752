#pragma once
// Accessibility values between the platform's Core Foundation types and AXValue: the one place that
// knows which platform type stands for which kind.
#include <ApplicationServices/ApplicationServices.h>

#include <memory>
#include <optional>

#include "VelloquartCore/Platform/AXValue.h"
#include "VelloquartMacOS/Accessibility/MacAXElement.h"
#include "VelloquartMacOS/Support/CFRef.h"

namespace velloquart::macos {

// The value as the program sees it: a string, boolean, number, element, boxed point, size or range, or a
// list of only elements or only strings (an empty list is an empty list of elements). Nothing for any
// other kind, a null value included. Elements in it are obtained through the application of `scope`.
std::optional<AXValue> toAXValue(CFTypeRef value, const std::shared_ptr<AXTimeoutScope>& scope);

// The value as the platform takes it for setting; null for an element that is not one of this backend's.
CFRef<CFTypeRef> toCFValue(const AXValue& value);

}  // namespace velloquart::macos
