#pragma once
// Application elements and the reachability of the accessibility bus, over libatspi. Thread-safe.
#include "VelloquartCore/Platform/AXSystem.h"

namespace velloquart::atspi {

class AtspiSystem final : public AXSystem {
public:
    // The application under the AT-SPI desktop whose process is `pid`; nothing when none is
    // registered on the accessibility bus (yet).
    AXElementRef createApplication(std::int32_t pid) override;
    // Whether the accessibility bus answers: AT-SPI asks no permission of its clients.
    bool isProcessTrusted() const override;
    // There is no prompt to show: the same answer.
    bool isProcessTrustedWithPrompt() override;
};

}  // namespace velloquart::atspi
