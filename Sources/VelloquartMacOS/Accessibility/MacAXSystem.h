#pragma once
// Application elements and the accessibility permission, over HIServices. Thread-safe.
#include "VelloquartCore/Platform/AXSystem.h"

namespace velloquart::macos {

class MacAXSystem final : public AXSystem {
public:
    AXElementRef createApplication(std::int32_t pid) override;
    bool isProcessTrusted() const override;
    bool isProcessTrustedWithPrompt() override;
};

}  // namespace velloquart::macos
