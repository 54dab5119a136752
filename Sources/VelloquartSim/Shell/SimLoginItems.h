#pragma once
// The simulated login service: registered or not, and refusing when told to, with the system's words.
// Main thread only.
#include <optional>
#include <string>

#include "VelloquartApp/Platform/LoginItems.h"

namespace velloquart::sim {

class SimLoginItems final : public LoginItems {
public:
    // What the simulated service says when it refuses.
    static constexpr const char* kRefusal = "The operation couldn’t be completed. Operation not permitted";

    Status status() const override { return status_; }
    std::optional<std::string> registerItem() override { return change(Status::enabled); }
    std::optional<std::string> unregisterItem() override { return change(Status::notRegistered); }

    void setRefuses(bool refuses) { refuses_ = refuses; }

private:
    std::optional<std::string> change(Status to) {
        if (refuses_) return kRefusal;
        status_ = to;
        return std::nullopt;
    }

    Status status_ = Status::notRegistered;
    bool refuses_ = false;
};

}  // namespace velloquart::sim
