#pragma once
// Real time from the monotonic system clock. Thread-safe.
#include "VelloquartCore/Platform/Clock.h"

namespace velloquart {

class SteadyClock final : public Clock {
public:
    double now() const override;
    void sleep(double seconds) override;
};

}  // namespace velloquart
