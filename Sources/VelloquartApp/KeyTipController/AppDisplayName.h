#pragma once
// The application's name as the KeyTip HUD titles it.
#include "VelloquartCore/OfficeHost/OfficeHost.h"

#include <string>

namespace velloquart {

// "Excel", "PowerPoint" or "Word" for exactly their bundle identifiers; "Office" for any other.
std::string appDisplayName(const OfficeHost& host);

}  // namespace velloquart
