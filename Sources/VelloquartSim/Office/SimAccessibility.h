#pragma once
// The simulated desktop's accessibility permission and application elements. Thread-safe.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "VelloquartCore/Platform/AXSystem.h"

namespace velloquart::sim {

class SimOffice;

class SimAccessibility final : public AXSystem {
public:
    using Finder = std::function<std::shared_ptr<SimOffice>(std::int32_t pid)>;

    explicit SimAccessibility(Finder finder) : finder_(std::move(finder)) {}

    AXElementRef createApplication(std::int32_t pid) override;
    bool isProcessTrusted() const override { return trusted_; }
    bool isProcessTrustedWithPrompt() override;

    void setTrusted(bool trusted) { trusted_ = trusted; }
    int promptCount() const { return prompts_; }

private:
    Finder finder_;
    std::atomic<bool> trusted_{true};
    std::atomic<int> prompts_{0};
};

}  // namespace velloquart::sim
