#pragma once
// The simulated user defaults: what the user stored wins over what the program registered.
// Main thread only.
#include <map>
#include <string>

#include "VelloquartApp/Platform/Defaults.h"

namespace velloquart::sim {

class SimDefaults final : public Defaults {
public:
    void registerDefaults(const std::map<std::string, bool>& values) override;
    bool boolForKey(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override { stored_[key] = value; }

    // What the user stored, without the registered defaults.
    const std::map<std::string, bool>& stored() const { return stored_; }

private:
    std::map<std::string, bool> registered_;
    std::map<std::string, bool> stored_;
};

}  // namespace velloquart::sim
