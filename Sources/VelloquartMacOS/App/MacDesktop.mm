#include "VelloquartMacOS/App/MacDesktop.h"

#include "VelloquartMacOS/System/BundleFolders.h"

namespace velloquart::macos {

MacDesktop::MacDesktop() : folders_(bundleFolders()) {}

MacPlatform MacDesktop::macPlatform() {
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
