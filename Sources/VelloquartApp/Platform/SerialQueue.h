#pragma once
// A serial work queue (a dispatch queue with its own label): work runs one item at a time, in the
// order it was enqueued, on the queue's thread. Thread-safe.
#include <functional>

namespace velloquart {

class SerialQueue {
public:
    using Work = std::function<void()>;

    virtual ~SerialQueue() = default;

    // Enqueues `work` and returns at once.
    virtual void async(Work work) = 0;
    // As a dispatch queue: no further item starts until each suspend() is matched by a resume();
    // the item already running finishes.
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

}  // namespace velloquart
