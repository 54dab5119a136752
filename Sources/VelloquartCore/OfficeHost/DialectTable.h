#pragma once
// Which dialect a host speaks, from its application's bundle identifier (on AT-SPI, the application's
// name). Office's unless the table names the application.
#include "VelloquartCore/OfficeHost/HostDialect.h"

#include <memory>
#include <string_view>

namespace velloquart {

std::shared_ptr<const HostDialect> dialectFor(std::string_view bundleID);

}  // namespace velloquart
