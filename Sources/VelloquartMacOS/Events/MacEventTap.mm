#include "VelloquartMacOS/Events/MacEventTap.h"

#include <ApplicationServices/ApplicationServices.h>
#import <Foundation/Foundation.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "VelloquartMacOS/Support/CFRef.h"
#include "VelloquartMacOS/Support/Strings.h"

namespace velloquart::macos {
namespace {

// Mouse events keep key code 0 in their record.
bool carriesKeyCode(std::uint32_t type) {
    return type == kEventKeyDown || type == kEventKeyUp || type == kEventFlagsChanged;
}

// NOTE: the two "disabled" reports are not input; their event holds nothing worth reading.
bool isDisabledReport(std::uint32_t type) {
    return type == kEventTapDisabledByTimeout || type == kEventTapDisabledByUserInput;
}

// The system's callback: the event as a plain record for the port's callback, then let through or dropped.
// The tap's thread has no autorelease pool of its own, and the port's callback reaches AppKit (the workspace).
CGEventRef handleTapEvent(CGEventTapProxy /*proxy*/, CGEventType type, CGEventRef event, void* context) {
    @autoreleasepool {
        const auto& callback = *static_cast<const EventTap::Callback*>(context);
        TapEvent record{.type = static_cast<std::uint32_t>(type)};
        if (!isDisabledReport(record.type) && event) {
            if (carriesKeyCode(record.type)) {
                record.keyCode = CGEventGetIntegerValueField(event, kCGKeyboardEventKeycode);
            }
            record.flags = CGEventGetFlags(event);
            record.userData = CGEventGetIntegerValueField(event, kCGEventSourceUserData);
        }
        return callback(record) == TapDecision::pass ? event : nullptr;
    }
}

// The tap's Mach port: switched off and invalidated when it goes, so that the system drops the tap.
class TapMachPort {
public:
    explicit TapMachPort(CFRef<CFMachPortRef> port) : port_(std::move(port)) {}
    TapMachPort(const TapMachPort&) = delete;
    TapMachPort& operator=(const TapMachPort&) = delete;
    ~TapMachPort() {
        CGEventTapEnable(port_.get(), false);
        CFMachPortInvalidate(port_.get());
    }

    CFMachPortRef get() const { return port_.get(); }

private:
    CFRef<CFMachPortRef> port_;
};

// A source added to a run loop for as long as it lives.
class RunLoopSourceAdded {
public:
    RunLoopSourceAdded(CFRunLoopRef loop, CFRunLoopSourceRef source) : loop_(loop), source_(source) {
        CFRunLoopAddSource(loop_, source_, kCFRunLoopCommonModes);
    }
    RunLoopSourceAdded(const RunLoopSourceAdded&) = delete;
    RunLoopSourceAdded& operator=(const RunLoopSourceAdded&) = delete;
    ~RunLoopSourceAdded() { CFRunLoopRemoveSource(loop_, source_, kCFRunLoopCommonModes); }

private:
    CFRunLoopRef loop_;
    CFRunLoopSourceRef source_;
};

// What the tap's thread and the port's owner share.
struct TapThreadState {
    std::mutex mutex;
    std::condition_variable changed;
    // The thread's run loop once the tap is on; it lives as long as the thread, so until `finished`.
    CFRunLoopRef loop = nullptr;
    bool stopping = false;
    bool finished = false;
};

class MacEventTapPort final : public EventTapPort {
public:
    MacEventTapPort(std::unique_ptr<EventTap::Callback> callback, CFRef<CFMachPortRef> port)
        : callback_(std::move(callback)),
          port_(std::move(port)),
          source_(
              CFRef<CFRunLoopSourceRef>::adopt(CFMachPortCreateRunLoopSource(kCFAllocatorDefault, port_.get(), 0))) {}
    MacEventTapPort(const MacEventTapPort&) = delete;
    MacEventTapPort& operator=(const MacEventTapPort&) = delete;

    // After the event in hand, the thread's run loop stops; once the thread is done, the port and the
    // callback can go.
    ~MacEventTapPort() override {
        stopping_ = true;
        CGEventTapEnable(port_.get(), false);
        std::unique_lock lock(state_->mutex);
        state_->stopping = true;
        if (const CFRunLoopRef loop = state_->loop; loop && !state_->finished) {
            // NOTE: a block queued on the loop stops it even when it has not yet entered CFRunLoopRun.
            CFRunLoopPerformBlock(loop, kCFRunLoopCommonModes, ^{
              CFRunLoopStop(CFRunLoopGetCurrent());
            });
            CFRunLoopWakeUp(loop);
        }
        if (started_) state_->changed.wait(lock, [&] { return state_->finished; });
    }

    // Returns once the tap is on, so that the next event reaches it.
    void run(const std::string& threadName) override {
        const std::shared_ptr<TapThreadState> state = state_;
        const CFMachPortRef port = port_.get();
        const CFRunLoopSourceRef source = source_.get();
        const EventTap::Callback* callback = callback_.get();
        NSThread* thread = [[NSThread alloc] initWithBlock:^{
          serve(*state, port, source, *callback);
        }];
        thread.name = toNSString(threadName);
        thread.qualityOfService = NSQualityOfServiceUserInteractive;
        started_ = true;
        [thread start];
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [&] { return state_->loop != nullptr || state_->finished; });
    }

    // NOTE: once the Accessibility permission is taken away, switching an active tap on again is reported
    // to freeze the keyboard and mouse of the whole session; the tap stays off and its owner starts over.
    bool enable() override {
        if (stopping_ || !AXIsProcessTrusted()) return false;
        CGEventTapEnable(port_.get(), true);
        return true;
    }

private:
    // The callback outlives the thread: the port's destructor waits for it before its members go.
    static void serve(TapThreadState& state, CFMachPortRef port, CFRunLoopSourceRef source,
                      const EventTap::Callback& callback) {
        const CFRunLoopRef loop = CFRunLoopGetCurrent();
        {
            const RunLoopSourceAdded added(loop, source);
            bool running = false;
            {
                const std::lock_guard lock(state.mutex);
                if (!state.stopping) {
                    CGEventTapEnable(port, true);
                    state.loop = loop;
                    running = true;
                }
            }
            state.changed.notify_all();
            if (running) CFRunLoopRun();
        }
        // The loop also returns, with no one asking, when the system invalidates the port and so takes the
        // tap's source away: the owner hears of it as the tap's last event.
        bool asked = false;
        {
            const std::lock_guard lock(state.mutex);
            asked = state.stopping;
        }
        if (!asked) {
            @autoreleasepool {
                callback(TapEvent{.type = kEventTapEnded});
            }
        }
        const std::lock_guard lock(state.mutex);
        state.finished = true;
        state.changed.notify_all();
    }

    std::unique_ptr<EventTap::Callback> callback_;  // the tap's context: at a fixed address
    TapMachPort port_;
    CFRef<CFRunLoopSourceRef> source_;
    std::shared_ptr<TapThreadState> state_ = std::make_shared<TapThreadState>();
    std::atomic<bool> stopping_{false};
    bool started_ = false;
};

}  // namespace

std::unique_ptr<EventTapPort> MacEventTap::create(std::uint64_t eventMask, Callback callback) {
    auto context = std::make_unique<Callback>(std::move(callback));
    auto port = CFRef<CFMachPortRef>::adopt(CGEventTapCreate(
        kCGSessionEventTap, kCGHeadInsertEventTap, kCGEventTapOptionDefault, eventMask, handleTapEvent, context.get()));
    if (!port) return nullptr;
    // NOTE: a new tap is on at once; until its thread serves it, the events it holds up would wait on it.
    CGEventTapEnable(port.get(), false);
    return std::make_unique<MacEventTapPort>(std::move(context), std::move(port));
}

}  // namespace velloquart::macos
