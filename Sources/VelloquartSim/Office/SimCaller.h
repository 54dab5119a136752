#pragma once
// Who sends a request to a simulated application: the handle's messaging time-out, and the time-out
// scope that handles handed back in the answer inherit.
#include <atomic>
#include <memory>

namespace velloquart::sim {

// The time-out set on one application handle (0: none), shared by the handles obtained through it.
using SimTimeoutScope = std::shared_ptr<std::atomic<double>>;

struct SimCaller {
    double timeout = 0;
    SimTimeoutScope scope;
};

}  // namespace velloquart::sim
