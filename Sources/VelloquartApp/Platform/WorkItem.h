#pragma once
// Work that can be called off until it starts (DispatchWorkItem). Thread-safe.
#include <atomic>
#include <functional>
#include <utility>

namespace velloquart {

class WorkItem {
public:
    explicit WorkItem(std::function<void()> work) : work_(std::move(work)) {}

    // The work does not start after this; a run already under way finishes.
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    // Runs the work unless it was cancelled.
    void perform();

private:
    std::function<void()> work_;
    std::atomic<bool> cancelled_{false};
};

}  // namespace velloquart
