#pragma once
// The drawing side's rectangles as Core Graphics and AppKit ones and back: both have their origin at
// the bottom-left and y upward, so only the types change.
#include <ApplicationServices/ApplicationServices.h>

#include "VelloquartApp/Platform/Geometry.h"

namespace velloquart::macos {

inline CGRect toCGRect(const Rect& rect) { return CGRectMake(rect.x, rect.y, rect.width, rect.height); }
inline Rect toRect(CGRect rect) { return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height}; }

}  // namespace velloquart::macos
