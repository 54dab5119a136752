#pragma once
// The login session's applications from NSWorkspace.
#include "VelloquartCore/Platform/Workspace.h"

namespace velloquart::macos {

class MacWorkspace final : public Workspace {
public:
    std::vector<RunningApplication> runningApplications() const override;
    std::optional<RunningApplication> frontmostApplication() const override;
    // The handler runs where the workspace posts its notification: the main thread.
    Subscription observeActivations(ActivationHandler handler) override;
    bool openURL(const std::string& url) override;
};

}  // namespace velloquart::macos
