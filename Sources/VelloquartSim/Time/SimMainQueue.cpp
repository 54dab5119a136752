#include "VelloquartSim/Time/SimMainQueue.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace velloquart::sim {

struct SimMainQueue::Timer {
    Timer(double seconds, Work work) : interval(seconds), tick(std::move(work)) {}

    double interval;
    Work tick;
    std::atomic<bool> cancelled{false};
};

void SimMainQueue::enqueue(double at, std::function<bool()> run) {
    const std::lock_guard lock(mutex_);
    entries_.push(Entry{at, nextOrder_++, std::move(run)});
}

void SimMainQueue::async(Work work) {
    enqueue(clock_.now(), [work = std::move(work)] {
        work();
        return true;
    });
}

void SimMainQueue::asyncAfter(double delaySeconds, std::shared_ptr<WorkItem> item) {
    enqueue(clock_.now() + delaySeconds, [item = std::move(item)] {
        if (item->isCancelled()) return false;
        item->perform();
        return true;
    });
}

Subscription SimMainQueue::scheduleRepeating(double intervalSeconds, Work tick) {
    if (!(intervalSeconds > 0)) throw std::invalid_argument("SimMainQueue: a timer needs an interval above 0");
    auto timer = std::make_shared<Timer>(intervalSeconds, std::move(tick));
    scheduleTick(timer, clock_.now() + intervalSeconds);
    return Subscription([weak = std::weak_ptr<Timer>(timer)] {
        if (const auto t = weak.lock()) t->cancelled = true;
    });
}

void SimMainQueue::scheduleTick(const std::shared_ptr<Timer>& timer, double at) {
    enqueue(at, [this, timer, at] {
        if (timer->cancelled) return false;
        timer->tick();
        if (!timer->cancelled) {
            // Like a run-loop timer: missed ticks are dropped, the next stays on the original beat.
            const double behind = std::floor((clock_.now() - at) / timer->interval);
            scheduleTick(timer, at + (std::max(0.0, behind) + 1) * timer->interval);
        }
        return true;
    });
}

std::size_t SimMainQueue::pump() {
    std::size_t ran = 0;
    for (;;) {
        Entry entry{};
        {
            const std::lock_guard lock(mutex_);
            if (entries_.empty() || entries_.top().at > clock_.now()) return ran;
            entry = entries_.top();
            entries_.pop();
        }
        if (entry.run()) ++ran;
    }
}

std::size_t SimMainQueue::pendingCount() const {
    const std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace velloquart::sim
