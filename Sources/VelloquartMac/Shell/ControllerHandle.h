#pragma once
// The KeyTip controller that the key interceptor's callbacks reach, swapped as a whole under a lock,
// and the controllers it replaced on their way out. A replaced controller ends its session and is let
// go on the main thread as soon as that is done and no call that may have reached it is under way, so
// that switching applications on and off leaves one controller, and one work queue, behind.
// Threading: `use` from any thread (the tap thread above all); everything else on the main thread.
// The last reference to a controller is always dropped on the main thread: destroying one waits for
// the step its work queue is running.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "VelloquartMac/KeyTipController/KeyTipController.h"
#include "VelloquartMac/Platform/MainQueue.h"

namespace velloquart {

class ControllerHandle : public std::enable_shared_from_this<ControllerHandle> {
public:
    // One call into the current controller: keeps it for as long as the call lasts.
    class Use {
    public:
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use();

        // False before the first controller is made.
        explicit operator bool() const { return controller_ != nullptr; }
        KeyTipController& operator*() const { return *controller_; }

    private:
        friend class ControllerHandle;
        Use(ControllerHandle& handle, std::shared_ptr<KeyTipController> controller)
            : handle_(handle), controller_(std::move(controller)) {}

        ControllerHandle& handle_;
        std::shared_ptr<KeyTipController> controller_;
    };

    // Made shared: queued work finds it through a weak reference.
    static std::shared_ptr<ControllerHandle> make(MainQueue& mainQueue);
    ControllerHandle(const ControllerHandle&) = delete;
    ControllerHandle& operator=(const ControllerHandle&) = delete;

    Use use();
    std::shared_ptr<KeyTipController> current() const;
    // Makes `controller` the one calls reach; the one it replaces is retired.
    void replace(std::shared_ptr<KeyTipController> controller);

private:
    struct Retired {
        std::shared_ptr<KeyTipController> controller;
        bool sessionEnded = false;
    };

    explicit ControllerHandle(MainQueue& mainQueue) : mainQueue_(mainQueue) {}
    void callEnded(std::shared_ptr<KeyTipController> controller);
    // Work for the main queue, done if the handle is still there then.
    MainQueue::Work later(std::function<void(ControllerHandle&)> work);
    void sessionEnded(const KeyTipController* controller);
    // Lets go of every retired controller whose session has ended, unless a call is under way.
    void letGo();

    MainQueue& mainQueue_;
    mutable std::mutex mutex_;
    std::shared_ptr<KeyTipController> current_;  // guarded by mutex_
    std::vector<Retired> retired_;               // guarded by mutex_
    int callsUnderWay_ = 0;                      // guarded by mutex_
};

}  // namespace velloquart
