#include "VelloquartAtspi/AtspiWorkspace.h"

#include "VelloquartAtspi/AtspiDesktop.h"

namespace velloquart::atspi {
namespace {

RunningApplication running(const DesktopApplication& application) {
    RunningApplication app;
    if (!application.name.empty()) app.bundleIdentifier = application.name;
    app.processIdentifier = application.pid;
    return app;
}

}  // namespace

std::vector<RunningApplication> AtspiWorkspace::runningApplications() const {
    const Request request(0);
    std::vector<RunningApplication> result;
    if (!request.ready()) return result;
    const auto applications = desktopApplications();
    if (!applications) return result;
    for (const auto& application : *applications) result.push_back(running(application));
    return result;
}

std::optional<RunningApplication> AtspiWorkspace::frontmostApplication() const {
    const Request request(0);
    if (!request.ready()) return std::nullopt;
    const auto applications = desktopApplications();
    if (!applications) return std::nullopt;
    for (const auto& application : *applications) {
        if (hasActiveWindow(application.accessible.get())) return running(application);
    }
    return std::nullopt;
}

Subscription AtspiWorkspace::observeActivations(ActivationHandler /*handler*/) { return {}; }

bool AtspiWorkspace::openURL(const std::string& /*url*/) { return false; }

}  // namespace velloquart::atspi
