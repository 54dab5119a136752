#include "VelloquartAtspi/AtspiSystem.h"

#include <memory>

#include "VelloquartAtspi/AtspiDesktop.h"
#include "VelloquartAtspi/AtspiElement.h"

namespace velloquart::atspi {

AXElementRef AtspiSystem::createApplication(std::int32_t pid) {
    const Request request(0);
    if (!request.ready()) return nullptr;
    auto applications = desktopApplications();
    if (!applications) return nullptr;
    for (auto& application : *applications) {
        if (application.pid != pid) continue;
        return std::make_shared<AtspiElement>(
            std::move(application.accessible), std::make_shared<AtspiTimeoutScope>(), true);
    }
    return nullptr;
}

bool AtspiSystem::isProcessTrusted() const {
    const Request request(0);
    return request.ready() && desktopApplications().has_value();
}

bool AtspiSystem::isProcessTrustedWithPrompt() { return isProcessTrusted(); }

}  // namespace velloquart::atspi
