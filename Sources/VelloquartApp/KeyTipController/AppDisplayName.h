#pragma once
// The application's name as the KeyTip HUD titles it.
#include "VelloquartCore/OfficeHost/OfficeHost.h"

#include <string>

namespace velloquart {

// "Excel", "PowerPoint", "Word" or "LibreOffice" for exactly their bundle identifiers (LibreOffice's
// name on the accessibility bus); "Office" for any other.
std::string appDisplayName(const OfficeHost& host);

}  // namespace velloquart
