#pragma once
// The applications registered on the accessibility bus (the desktop's children). Called inside a
// `Request` (AtspiBus.h).
#include <atspi/atspi.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VelloquartAtspi/GRef.h"

namespace velloquart::atspi {

struct DesktopApplication {
    GRef<AtspiAccessible> accessible;
    std::int32_t pid = 0;
    std::string name;  // the application's AT-SPI name, e.g. "soffice"
};

// In the desktop's order; an application that does not answer is left out. Nothing when the
// desktop itself cannot be read (no accessibility bus).
std::optional<std::vector<DesktopApplication>> desktopApplications();

// Whether one of the application's windows is active (has the window manager's focus).
bool hasActiveWindow(AtspiAccessible* application);

}  // namespace velloquart::atspi
