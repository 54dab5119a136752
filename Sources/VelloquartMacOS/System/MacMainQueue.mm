#include "VelloquartMacOS/System/MacMainQueue.h"

#include <dispatch/dispatch.h>

#include <cstdint>
#include <stdexcept>

namespace velloquart::macos {

namespace {

std::int64_t nanoseconds(double seconds) { return static_cast<std::int64_t>(seconds * NSEC_PER_SEC); }

}  // namespace

void MacMainQueue::async(Work work) {
    dispatch_async(dispatch_get_main_queue(), ^{
      work();
    });
}

void MacMainQueue::asyncAfter(double delaySeconds, std::shared_ptr<WorkItem> item) {
    // The item decides at the last moment: a cancel() before then is honoured.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, nanoseconds(delaySeconds)), dispatch_get_main_queue(), ^{
      item->perform();
    });
}

Subscription MacMainQueue::scheduleRepeating(double intervalSeconds, Work tick) {
    if (!(intervalSeconds > 0)) throw std::invalid_argument("MacMainQueue: a timer needs an interval above 0");
    // A dispatch timer rather than an NSTimer, which belongs to the run loop of the thread that schedules
    // it: any thread may start and cancel this one. Ticks it could not deliver in time are coalesced into
    // one handler call, never made up.
    dispatch_source_t timer = dispatch_source_create(DISPATCH_SOURCE_TYPE_TIMER, 0, 0, dispatch_get_main_queue());
    const std::int64_t interval = nanoseconds(intervalSeconds);
    dispatch_source_set_timer(timer,
                              dispatch_time(DISPATCH_TIME_NOW, interval),
                              static_cast<std::uint64_t>(interval),
                              static_cast<std::uint64_t>(interval / 10));
    dispatch_source_set_event_handler(timer, ^{
      tick();
    });
    dispatch_resume(timer);
    // NOTE: cancelling from inside the handler is safe: the source keeps the handler block (and `tick`)
    // until the call under way returns, and no call starts after dispatch_source_cancel.
    return Subscription([timer] { dispatch_source_cancel(timer); });
}

}  // namespace velloquart::macos
