#include "VelloquartMacOS/App/MacDesktop.h"

#include "VelloquartMacOS/System/BundleFolders.h"

namespace velloquart::macos {

// NOTE: AppleScript runs in osascript, never in this process: NSAppleScript wants the main thread, which
// must not wait on Office, and it cannot be stopped, so a hung Office would hold the work queue for good.
// osascript reads the script from its standard input when given no file and no -e.
MacDesktop::MacDesktop() : scripts_({"/usr/bin/osascript"}), folders_(bundleFolders()) {}

AppPlatform MacDesktop::appPlatform() {
    return {eventTap_,
            keyboardLayout_,
            mainQueue_,
            screens_,
            panels_,
            appearance_,
            textMetrics_,
            defaults_,
            statusBar_,
            alerts_,
            loginItems_,
            application_};
}

}  // namespace velloquart::macos
