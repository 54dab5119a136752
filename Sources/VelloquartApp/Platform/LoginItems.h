#pragma once
// Opening the application at login (the main application's login service). Main thread only.
#include <optional>
#include <string>

namespace velloquart {

class LoginItems {
public:
    // The service's status values; only `enabled` means the item opens at login.
    enum class Status { notRegistered = 0, enabled = 1, requiresApproval = 2, notFound = 3 };

    virtual ~LoginItems() = default;

    virtual Status status() const = 0;
    // Why it failed, as the system words it; none when it worked.
    virtual std::optional<std::string> registerItem() = 0;
    virtual std::optional<std::string> unregisterItem() = 0;
};

}  // namespace velloquart
