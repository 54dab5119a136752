#pragma once
// Virtual time for the simulated desktop: sleeping advances it at once and runs, in time order,
// every scheduled reaction that has come due. Nothing waits for real.
// Threading: now() and schedule() from any thread; reactions run on the thread that sleeps and
// must not sleep themselves.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <vector>

#include "VelloquartCore/Platform/Clock.h"

namespace velloquart::sim {

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double start = 0) : micros_(toMicros(start)) {}

    double now() const override { return static_cast<double>(micros_.load()) / 1e6; }
    void sleep(double seconds) override;

    // Runs `reaction` once the clock reaches `atTime` (at the next sleep; at once there if it is past).
    void schedule(double atTime, std::function<void()> reaction);
    void scheduleAfter(double delay, std::function<void()> reaction) { schedule(now() + delay, std::move(reaction)); }
    std::size_t pendingReactions() const;

private:
    struct Reaction {
        std::int64_t at;
        std::uint64_t order;  // keeps reactions due at one moment in scheduling order
        std::function<void()> run;
    };
    struct Later {
        bool operator()(const Reaction& a, const Reaction& b) const {
            return a.at != b.at ? a.at > b.at : a.order > b.order;
        }
    };

    static std::int64_t toMicros(double seconds);
    static std::int64_t later(std::int64_t micros, std::int64_t by);  // by ≥ 0; stops at the end of time
    void raiseTo(std::int64_t micros);

    std::atomic<std::int64_t> micros_;
    mutable std::mutex queueMutex_;
    std::priority_queue<Reaction, std::vector<Reaction>, Later> queue_;
    std::uint64_t nextOrder_ = 0;
    std::mutex firingMutex_;  // one reaction at a time, so they run in time order even with two sleepers
};

}  // namespace velloquart::sim
