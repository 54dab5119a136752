#include "VelloquartSim/System/SimScriptRunner.h"

namespace velloquart::sim {

std::optional<std::string> SimScriptRunner::run(const std::string& source) {
    const std::scoped_lock guard(mutex_);
    sources_.push_back(source);
    return failure_;
}

void SimScriptRunner::failWith(std::optional<std::string> message) {
    const std::scoped_lock guard(mutex_);
    failure_ = std::move(message);
}

std::vector<std::string> SimScriptRunner::sources() const {
    const std::scoped_lock guard(mutex_);
    return sources_;
}

}  // namespace velloquart::sim
