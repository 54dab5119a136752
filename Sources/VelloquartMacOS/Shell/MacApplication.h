#pragma once
// The running application on AppKit: NSApplication's activation policy, activation, about panel and
// termination, and the main bundle's version. Main thread only.
#include "VelloquartApp/Platform/Application.h"

namespace velloquart::macos {

class MacApplication final : public Application {
public:
    void setActivationPolicy(ActivationPolicy policy) override;
    void activateIgnoringOtherApps() override;
    void orderFrontStandardAboutPanel(const AboutOptions& options) override;
    void terminate() override;
    std::optional<std::string> shortVersion() const override;

    // Brings this application to the front: `activate` from macOS 14, where `activateIgnoringOtherApps:`
    // is deprecated and no longer forces activation; before it, the older call.
    static void bringToFront();
};

}  // namespace velloquart::macos
