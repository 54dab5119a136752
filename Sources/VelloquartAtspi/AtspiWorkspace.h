#pragma once
// The applications registered on the accessibility bus, as a Workspace. Thread-safe.
//
// An application's bundle identifier is its AT-SPI name ("soffice" for LibreOffice): Linux has no
// bundle identifiers, and that name is what the application calls itself on the bus. The frontmost
// application is the one with an active window. Activations are not observed: nothing here learns
// of them without polling, and the command line that uses this layer does not need them.
#include "VelloquartCore/Platform/Workspace.h"

namespace velloquart::atspi {

class AtspiWorkspace final : public Workspace {
public:
    std::vector<RunningApplication> runningApplications() const override;
    std::optional<RunningApplication> frontmostApplication() const override;
    // Never calls the handler; the subscription is inactive.
    Subscription observeActivations(ActivationHandler handler) override;
    // Hands no URL over: opening one is not this layer's business.
    bool openURL(const std::string& url) override;
};

}  // namespace velloquart::atspi
