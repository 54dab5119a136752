#pragma once
// Every accessibility request to one simulated application passes here: it is counted, and the
// application's faults (slow, hung, quit) and the caller's messaging time-out decide whether and when
// it is answered.
// Thread-safe.
#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

#include "VelloquartCore/Platform/AXStatus.h"
#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart::sim {

enum class SimRequest { copyAttribute, copyMultiple, actionNames, performAction, setAttribute };
inline constexpr std::size_t kSimRequestKinds = 5;

class RequestGate {
public:
    // How long a request waits when nobody set a time-out (the platform's global default).
    static constexpr double kDefaultMessagingTimeout = 6.0;

    explicit RequestGate(VirtualClock& clock) : clock_(clock) {}

    // Counts the request and lets the clock run for its latency; a status when the request fails
    // without reaching the tree: a hung application after `timeout` (the caller's messaging time-out),
    // one that quit at once.
    std::optional<AXStatus> admit(SimRequest kind, double timeout);

    std::size_t count(SimRequest kind) const { return counts_[static_cast<std::size_t>(kind)].load(); }
    std::size_t total() const;
    void resetCounts();

    void setLatency(double seconds) { latency_ = seconds; }
    void setHung(bool hung) { hung_ = hung; }
    void quit() { quit_ = true; }
    bool hasQuit() const { return quit_; }

private:
    VirtualClock& clock_;
    std::array<std::atomic<std::size_t>, kSimRequestKinds> counts_{};
    std::atomic<double> latency_{0};
    std::atomic<bool> hung_{false};
    std::atomic<bool> quit_{false};
};

}  // namespace velloquart::sim
