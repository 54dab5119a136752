#pragma once
// The main thread's queue: everything that draws or touches the shell runs there, in call order.
// Every operation may be called from any thread; the work itself runs on the main thread.
#include <functional>
#include <memory>

#include "VelloquartApp/Platform/WorkItem.h"
#include "VelloquartCore/Platform/Subscription.h"

namespace velloquart {

class MainQueue {
public:
    using Work = std::function<void()>;

    virtual ~MainQueue() = default;

    virtual void async(Work work) = 0;
    // Performs `item` `delaySeconds` from now unless it is cancelled before then.
    virtual void asyncAfter(double delaySeconds, std::shared_ptr<WorkItem> item) = 0;
    // Calls `tick` every `intervalSeconds` (> 0), the first time one interval from now, until the
    // subscription ends; a tick may end its own timer. Missed ticks are not made up.
    [[nodiscard]] virtual Subscription scheduleRepeating(double intervalSeconds, Work tick) = 0;
};

}  // namespace velloquart
