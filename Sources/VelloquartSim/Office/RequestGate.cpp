#include "VelloquartSim/Office/RequestGate.h"

namespace velloquart::sim {

std::optional<AXStatus> RequestGate::admit(SimRequest kind, double timeout) {
    ++counts_[static_cast<std::size_t>(kind)];
    if (quit_) return AXStatus::invalidUIElement;
    if (hung_) {
        clock_.sleep(timeout);
        return AXStatus::cannotComplete;
    }
    if (const double latency = latency_; latency > 0) clock_.sleep(latency);
    return std::nullopt;
}

std::size_t RequestGate::total() const {
    std::size_t sum = 0;
    for (const auto& count : counts_) sum += count.load();
    return sum;
}

void RequestGate::resetCounts() {
    for (auto& count : counts_) count = 0;
}

}  // namespace velloquart::sim
