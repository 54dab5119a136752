// `--live` where the program is built without the AT-SPI layer (not on Linux, or without libatspi,
// XTest or Xlib).
#include "Command.h"
#include "LiveSession.h"

namespace velloquart::cli {

std::unique_ptr<LiveSession> openLiveSession(const LiveApplication& application, const Keymap&, bool) {
    throw UsageError(
        "--live " + application.name +
        " needs the AT-SPI layer, which this build lacks (it is built on Linux with libatspi, XTest and Xlib)");
}

}  // namespace velloquart::cli
