#include "VelloquartSim/Time/VirtualClock.h"

#include <cmath>
#include <limits>

namespace velloquart::sim {

using Limits = std::numeric_limits<std::int64_t>;

// Time ends at the largest count of microseconds: anything later is scheduled there, never wraps round.
std::int64_t VirtualClock::toMicros(double seconds) {
    const double micros = seconds * 1e6;
    if (std::isnan(micros)) return 0;
    // NOTE: 2^63 is the first double past Limits::max(); llround is undefined from there on.
    if (micros >= 0x1p63) return Limits::max();
    if (micros <= -0x1p63) return Limits::min();
    return std::llround(micros);
}

std::int64_t VirtualClock::later(std::int64_t micros, std::int64_t by) {
    return micros > 0 && by > Limits::max() - micros ? Limits::max() : micros + by;
}

void VirtualClock::raiseTo(std::int64_t micros) {
    std::int64_t current = micros_.load();
    while (current < micros && !micros_.compare_exchange_weak(current, micros)) {
    }
}

void VirtualClock::sleep(double seconds) {
    const std::int64_t target = later(micros_.load(), std::max<std::int64_t>(0, toMicros(seconds)));
    for (;;) {
        std::lock_guard firing(firingMutex_);
        Reaction due;
        {
            std::lock_guard lock(queueMutex_);
            if (queue_.empty() || queue_.top().at > target) {
                raiseTo(target);
                return;
            }
            due = queue_.top();
            queue_.pop();
        }
        raiseTo(due.at);
        due.run();
    }
}

void VirtualClock::schedule(double atTime, std::function<void()> reaction) {
    std::lock_guard lock(queueMutex_);
    queue_.push(Reaction{toMicros(atTime), nextOrder_++, std::move(reaction)});
}

std::size_t VirtualClock::pendingReactions() const {
    std::lock_guard lock(queueMutex_);
    return queue_.size();
}

}  // namespace velloquart::sim
