#pragma once
// The main dispatch queue, which the application's run loop serves.
#include "VelloquartApp/Platform/MainQueue.h"

namespace velloquart::macos {

class MacMainQueue final : public MainQueue {
public:
    void async(Work work) override;
    void asyncAfter(double delaySeconds, std::shared_ptr<WorkItem> item) override;
    // Throws std::invalid_argument unless the interval is above 0.
    Subscription scheduleRepeating(double intervalSeconds, Work tick) override;
};

}  // namespace velloquart::macos
