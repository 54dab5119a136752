#pragma once
// A serial work queue on a real thread of its own, named with the queue's label ("Velloquart.work").
// Beside what a dispatch queue offers, a test can wait until the queue has nothing it could run.
// Thread-safe. Destroying it waits for the running item and drops the rest.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "VelloquartApp/Platform/SerialQueue.h"
#include "VelloquartSim/Time/NamedThread.h"

namespace velloquart::sim {

class SimSerialQueue final : public SerialQueue {
public:
    explicit SimSerialQueue(std::string label);
    SimSerialQueue(const SimSerialQueue&) = delete;
    SimSerialQueue& operator=(const SimSerialQueue&) = delete;
    ~SimSerialQueue() override;

    void async(Work work) override;
    void suspend() override;
    // Throws std::logic_error without a matching suspend(), as a dispatch queue traps.
    void resume() override;

    // Returns when no item runs and none can start: the queue is empty, or suspended. Not from the
    // queue's own thread.
    void waitUntilIdle();

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Work> items_;
    int suspensions_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::unique_ptr<NamedThread> thread_;  // last: it starts once the rest is ready
};

}  // namespace velloquart::sim
