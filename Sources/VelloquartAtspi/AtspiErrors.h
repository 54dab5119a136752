#pragma once
// What a failed libatspi call means for the seam. The library reports every D-Bus failure under one
// code with only the D-Bus message kept, so the kind is read from that message.
#include <glib.h>

#include "VelloquartCore/Platform/AXStatus.h"

namespace velloquart::atspi {

// The status for a call that failed with `error`; for no error at all (a call that failed without
// saying why, as libatspi does for a disposed application) the element is taken to be gone.
AXStatus statusOf(const GError* error);

}  // namespace velloquart::atspi
