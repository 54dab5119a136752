#pragma once
// The work queues "Velloquart.work" that the application makes: one for its KeyTip controller, none
// once it has quit. The newest is the one the keys reach; settling waits for every queue still alive.
// Main thread only; a queue may go on any thread.
#include <cstddef>
#include <memory>
#include <mutex>
#include <set>

#include "VelloquartApp/Platform/SerialQueue.h"
#include "VelloquartSim/Time/SimSerialQueue.h"

namespace velloquart::session {

class WorkQueues {
public:
    WorkQueues() = default;
    WorkQueues(const WorkQueues&) = delete;
    WorkQueues& operator=(const WorkQueues&) = delete;

    // A new queue; it leaves the set when it is destroyed. The set must outlive it.
    std::unique_ptr<SerialQueue> make();
    // The newest queue alive, or null.
    SerialQueue* newest();
    // Returns when no queue alive runs an item or could start one.
    void waitUntilIdle();
    std::size_t alive();

private:
    class Tracked;

    std::mutex mutex_;
    std::set<Tracked*> alive_;
    Tracked* newest_ = nullptr;
};

}  // namespace velloquart::session
