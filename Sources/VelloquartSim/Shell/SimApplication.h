#pragma once
// The simulated application object: keeps its activation policy, how often it was brought to the
// front, the about panel's options and whether it was told to quit. Main thread only.
#include <optional>
#include <string>

#include "VelloquartApp/Platform/Application.h"

namespace velloquart::sim {

class SimApplication final : public Application {
public:
    void setActivationPolicy(ActivationPolicy policy) override { policy_ = policy; }
    void activateIgnoringOtherApps() override { ++activations_; }
    void orderFrontStandardAboutPanel(const AboutOptions& options) override {
        about_ = options;
        ++aboutPanels_;
    }
    void terminate() override { terminated_ = true; }
    std::optional<std::string> shortVersion() const override { return version_; }

    void setShortVersion(std::optional<std::string> version) { version_ = std::move(version); }
    std::optional<ActivationPolicy> activationPolicy() const { return policy_; }
    int activations() const { return activations_; }
    const std::optional<AboutOptions>& aboutPanel() const { return about_; }
    // How often the about panel was shown.
    int aboutPanels() const { return aboutPanels_; }
    bool terminated() const { return terminated_; }

private:
    std::optional<ActivationPolicy> policy_;
    int activations_ = 0;
    std::optional<AboutOptions> about_;
    int aboutPanels_ = 0;
    bool terminated_ = false;
    std::optional<std::string> version_;
};

}  // namespace velloquart::sim
