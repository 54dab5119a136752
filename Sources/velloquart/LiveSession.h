#pragma once
// A session on an application that already runs on this machine, as `--live NAME` drives it. Made
// where the platform has the seams for it (AT-SPI on Linux); elsewhere asking for one is a usage error.
#include "LiveApplications.h"
#include "TypingSession.h"
#include "VelloquartCanvas/PngImage.h"

#include <memory>

namespace velloquart::cli {

class LiveSession : public TypingSession {
public:
    // No command log: the application keeps none that could be read back.
    std::vector<std::string> commandLog() const override { return {}; }
    // Leaves the application as the session found it: the popups still open closed, the tab it
    // showed shown again. Throws ExecError when the tab cannot be shown again.
    virtual void restore() = 0;
    // The whole screen the application is on, as it is now. Throws when it cannot be read.
    virtual std::unique_ptr<PngImage> captureScreen() = 0;
};

// The session on the running application the keymap names (its first @bundle). Throws UsageError
// when there is none to be had: no live sessions in this build, no accessibility bus, no such
// application running.
std::unique_ptr<LiveSession> openLiveSession(const LiveApplication& application, const Keymap& keymap, bool dryRun);

}  // namespace velloquart::cli
