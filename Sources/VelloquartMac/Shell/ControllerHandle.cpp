#include "VelloquartMac/Shell/ControllerHandle.h"

#include <algorithm>
#include <utility>

namespace velloquart {

std::shared_ptr<ControllerHandle> ControllerHandle::make(MainQueue& mainQueue) {
    return std::shared_ptr<ControllerHandle>(new ControllerHandle(mainQueue));
}

ControllerHandle::Use::~Use() { handle_.callEnded(std::move(controller_)); }

ControllerHandle::Use ControllerHandle::use() {
    const std::lock_guard lock(mutex_);
    ++callsUnderWay_;
    return Use(*this, current_);
}

std::shared_ptr<KeyTipController> ControllerHandle::current() const {
    const std::lock_guard lock(mutex_);
    return current_;
}

void ControllerHandle::replace(std::shared_ptr<KeyTipController> controller) {
    std::shared_ptr<KeyTipController> replaced;
    {
        const std::lock_guard lock(mutex_);
        replaced = std::exchange(current_, std::move(controller));
        if (replaced) retired_.push_back({replaced});
    }
    if (!replaced) return;
    // Told on the replaced controller's work queue, which must not hold the handle: it may be what
    // destroys that queue.
    replaced->retire([&mainQueue = mainQueue_, ended = later([raw = replaced.get()](ControllerHandle& handle) {
                                                   handle.sessionEnded(raw);
                                               })] { mainQueue.async(ended); });
}

void ControllerHandle::callEnded(std::shared_ptr<KeyTipController> controller) {
    bool letGoNow = false;
    {
        const std::lock_guard lock(mutex_);
        // Never the last reference: the controller is current, or retired and kept while a call is under way.
        controller.reset();
        letGoNow = --callsUnderWay_ == 0 && std::ranges::any_of(retired_, &Retired::sessionEnded);
    }
    // Perhaps on the tap thread: the letting go waits for the main thread.
    if (letGoNow) mainQueue_.async(later([](ControllerHandle& handle) { handle.letGo(); }));
}

MainQueue::Work ControllerHandle::later(std::function<void(ControllerHandle&)> work) {
    return [weak = weak_from_this(), work = std::move(work)] {
        if (const auto handle = weak.lock()) work(*handle);
    };
}

void ControllerHandle::sessionEnded(const KeyTipController* controller) {
    {
        const std::lock_guard lock(mutex_);
        for (auto& each : retired_) each.sessionEnded = each.sessionEnded || each.controller.get() == controller;
    }
    letGo();
}

void ControllerHandle::letGo() {
    std::vector<std::shared_ptr<KeyTipController>> going;
    {
        const std::lock_guard lock(mutex_);
        if (callsUnderWay_ > 0) return;  // the last call's end comes back here
        for (auto each = retired_.begin(); each != retired_.end();) {
            if (each->sessionEnded) {
                going.push_back(std::move(each->controller));
                each = retired_.erase(each);
            } else {
                ++each;
            }
        }
    }
    // They go here, outside the lock, each once its queue's step under way has finished.
}

}  // namespace velloquart
