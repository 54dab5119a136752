#pragma once
// A serial dispatch queue at user-interactive quality of service.
#include <dispatch/dispatch.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "VelloquartApp/Platform/SerialQueue.h"

namespace velloquart::macos {

class MacSerialQueue final : public SerialQueue {
public:
    explicit MacSerialQueue(std::string label);
    MacSerialQueue(const MacSerialQueue&) = delete;
    MacSerialQueue& operator=(const MacSerialQueue&) = delete;
    // Waits for the item under way and drops the rest: none of them starts after this, so they may use
    // what their owner destroys next. Called from the queue's own work it cannot wait (that work is the
    // item under way); the rest is dropped all the same.
    ~MacSerialQueue() override;

    void async(Work work) override;
    void suspend() override;
    // Throws std::logic_error without a matching suspend(), where a dispatch queue would trap.
    void resume() override;

private:
    // Shared with the enqueued blocks, which outlive the queue object when it ends from its own work.
    struct State {
        std::string label;
        std::atomic<bool> closed{false};
    };

    std::shared_ptr<State> state_;
    std::mutex mutex_;
    int suspensions_ = 0;  // guarded by mutex_
    dispatch_queue_t queue_;
};

}  // namespace velloquart::macos
