#include "VelloquartSim/System/SimScriptRunner.h"

namespace velloquart::sim {

std::optional<std::string> SimScriptRunner::run(const std::string& source, std::chrono::milliseconds limit) {
    Clock* hungOn = nullptr;
    std::optional<std::string> failure;
    {
        const std::scoped_lock guard(mutex_);
        sources_.push_back(source);
        limits_.push_back(limit);
        hungOn = hungOn_;
        failure = failure_;
    }
    if (!hungOn) return failure;
    // Outside the lock: sleeping runs the simulated applications' reactions.
    hungOn->sleep(std::chrono::duration<double>(limit).count());
    return didNotFinish(limit);
}

void SimScriptRunner::failWith(std::optional<std::string> message) {
    const std::scoped_lock guard(mutex_);
    failure_ = std::move(message);
}

void SimScriptRunner::hang(Clock& clock) {
    const std::scoped_lock guard(mutex_);
    hungOn_ = &clock;
}

std::vector<std::string> SimScriptRunner::sources() const {
    const std::scoped_lock guard(mutex_);
    return sources_;
}

std::vector<std::chrono::milliseconds> SimScriptRunner::limits() const {
    const std::scoped_lock guard(mutex_);
    return limits_;
}

}  // namespace velloquart::sim
