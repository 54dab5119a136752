#include "VelloquartSim/Office/SimAccessibility.h"

#include "VelloquartSim/Office/SimElement.h"
#include "VelloquartSim/Office/SimOffice.h"

namespace velloquart::sim {

AXElementRef SimAccessibility::createApplication(std::int32_t pid) {
    if (const auto office = finder_(pid)) return office->applicationElement();
    return std::make_shared<SimElement>(pid);
}

bool SimAccessibility::isProcessTrustedWithPrompt() {
    ++prompts_;
    return trusted_;
}

}  // namespace velloquart::sim
