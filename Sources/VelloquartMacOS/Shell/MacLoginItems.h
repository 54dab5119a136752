#pragma once
// Opening at login through the main application's login service (SMAppService). Main thread only.
#include "VelloquartApp/Platform/LoginItems.h"

namespace velloquart::macos {

class MacLoginItems final : public LoginItems {
public:
    Status status() const override;
    std::optional<std::string> registerItem() override;
    std::optional<std::string> unregisterItem() override;
};

}  // namespace velloquart::macos
