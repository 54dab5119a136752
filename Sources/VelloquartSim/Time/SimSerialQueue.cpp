#include "VelloquartSim/Time/SimSerialQueue.h"

#include <stdexcept>
#include <utility>

namespace velloquart::sim {

SimSerialQueue::SimSerialQueue(std::string label)
    : thread_(std::make_unique<NamedThread>(std::move(label), [this] { serve(); })) {}

SimSerialQueue::~SimSerialQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.reset();
}

void SimSerialQueue::async(Work work) {
    {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(work));
    }
    changed_.notify_all();
}

void SimSerialQueue::suspend() {
    const std::lock_guard lock(mutex_);
    ++suspensions_;
}

void SimSerialQueue::resume() {
    {
        const std::lock_guard lock(mutex_);
        if (suspensions_ == 0) throw std::logic_error("SimSerialQueue::resume without a matching suspend");
        --suspensions_;
    }
    changed_.notify_all();
}

void SimSerialQueue::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !running_ && (items_.empty() || suspensions_ > 0); });
}

void SimSerialQueue::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || (!items_.empty() && suspensions_ == 0); });
        if (stopping_) return;
        Work work = std::move(items_.front());
        items_.pop_front();
        running_ = true;
        lock.unlock();
        if (work) work();
        work = nullptr;  // whatever the work captured goes before the queue reports idle
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace velloquart::sim
