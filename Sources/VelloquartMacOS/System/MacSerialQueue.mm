#include "VelloquartMacOS/System/MacSerialQueue.h"

#import <Foundation/Foundation.h>

#include <stdexcept>
#include <utility>

namespace velloquart::macos {

namespace {

// Tags the queue with its state, so the destructor knows when it runs on the queue itself.
const char kStateKey = 0;

}  // namespace

MacSerialQueue::MacSerialQueue(std::string label) : state_(std::make_shared<State>()) {
    // NOTE: the label's characters live in the state the queued blocks share, so they last as long as
    // the queue can run, whether or not libdispatch copies them.
    state_->label = std::move(label);
    queue_ = dispatch_queue_create(
        state_->label.c_str(),
        dispatch_queue_attr_make_with_qos_class(DISPATCH_QUEUE_SERIAL, QOS_CLASS_USER_INTERACTIVE, 0));
    dispatch_queue_set_specific(queue_, &kStateKey, state_.get(), nullptr);
}

MacSerialQueue::~MacSerialQueue() {
    state_->closed = true;
    // NOTE: libdispatch traps when a suspended queue is released; the blocks it then runs are dropped.
    for (; suspensions_ > 0; --suspensions_) dispatch_resume(queue_);
    if (dispatch_get_specific(&kStateKey) != state_.get()) {
        // Waits behind the item under way; the items after it are skipped on the way.
        dispatch_sync(queue_, ^{/* nothing but its turn */});
    }
}

void MacSerialQueue::async(Work work) {
    const std::shared_ptr<State> state = state_;
    dispatch_async(queue_, ^{
      if (state->closed) return;
      // A queue made this way sets up no autorelease pool per item; without one, a step's objects pile up.
      @autoreleasepool {
          work();
      }
    });
}

void MacSerialQueue::suspend() {
    const std::lock_guard lock(mutex_);
    ++suspensions_;
    dispatch_suspend(queue_);
}

void MacSerialQueue::resume() {
    const std::lock_guard lock(mutex_);
    if (suspensions_ == 0) throw std::logic_error("MacSerialQueue::resume without a matching suspend");
    --suspensions_;
    dispatch_resume(queue_);
}

}  // namespace velloquart::macos
