#pragma once
// AT-SPI roles as the seam names them (the Mac's AXRole and AXSubrole values the core reads).
#include <atspi/atspi.h>

#include <string_view>

namespace velloquart::atspi {

struct SeamRole {
    std::string_view role;
    std::string_view subrole;  // empty: the element has none

    bool operator==(const SeamRole&) const = default;
};

// The role the core reads for an element of that AT-SPI role; AXUnknown for any the core has no
// use for.
SeamRole seamRole(AtspiRole role);

// Whether the element's toggled state (checked, or selected for a page tab) is its value.
bool valueIsToggleState(AtspiRole role);

}  // namespace velloquart::atspi
