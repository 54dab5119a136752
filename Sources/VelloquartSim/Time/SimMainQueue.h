#pragma once
// The simulated main queue: a run loop that runs only when pumped, on the pumping thread (the test's
// or the program's "main thread"). Delays and timers follow the virtual clock, so a toast's 2.5 s
// hide is a matter of advancing the clock and pumping.
// Threading: async, asyncAfter and timers from any thread; pump() from one thread at a time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <vector>

#include "VelloquartApp/Platform/MainQueue.h"
#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart::sim {

class SimMainQueue final : public MainQueue {
public:
    explicit SimMainQueue(VirtualClock& clock) : clock_(clock) {}

    void async(Work work) override;
    void asyncAfter(double delaySeconds, std::shared_ptr<WorkItem> item) override;
    Subscription scheduleRepeating(double intervalSeconds, Work tick) override;

    // Runs, in time order and then in the order given, all work due at the clock's current time,
    // including work that it enqueues for now. Answers how many items ran (cancelled ones not counted).
    std::size_t pump();
    // Work and timer ticks waiting, due or not; called-off ones count until their time comes.
    std::size_t pendingCount() const;

private:
    struct Timer;
    struct Entry {
        double at;
        std::uint64_t order;
        std::function<bool()> run;  // false when it turned out to be called off
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const { return a.at != b.at ? a.at > b.at : a.order > b.order; }
    };

    void enqueue(double at, std::function<bool()> run);
    void scheduleTick(const std::shared_ptr<Timer>& timer, double at);

    VirtualClock& clock_;
    mutable std::mutex mutex_;
    std::priority_queue<Entry, std::vector<Entry>, Later> entries_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace velloquart::sim
