#pragma once
// The keyboard side of the application in one piece: the key interceptor and the KeyTip controller it
// drives, wired together as the application runs them. The application delegate owns one for the
// run; the simulated desktop's tools make their own the same way.
// Threading: everything here belongs to the main thread; the interceptor and the controller hand
// their work to the tap thread and the work queue themselves.
#include <functional>
#include <memory>
#include <vector>

#include "VelloquartCore/Executor/CycleState.h"
#include "VelloquartCore/Platform/CorePlatform.h"
#include "VelloquartCore/Platform/ScriptRunner.h"
#include "VelloquartMac/KeyInterceptor/KeyInterceptor.h"
#include "VelloquartMac/KeyTipController/KeyTipController.h"
#include "VelloquartMac/Overlay/Overlay.h"
#include "VelloquartMac/Platform/MacPlatform.h"
#include "VelloquartMac/Platform/SerialQueue.h"

namespace velloquart {

class KeyboardSessions {
public:
    // Makes the controller's work queue "Velloquart.work"; only the platform knows which kind.
    using WorkQueueFactory = std::function<std::unique_ptr<SerialQueue>()>;
    // Sees each set of callbacks before the interceptor gets it, and may wrap them (a tool records
    // the commands); by default they go in as the controller made them.
    using CallbacksFilter = std::function<KeyInterceptor::Callbacks(KeyInterceptor::Callbacks)>;

    struct Options {
        WorkQueueFactory makeWorkQueue;
        CallbacksFilter filterCallbacks;
    };

    // A controller for `apps`, wired to an interceptor that watches activations at once but installs
    // no tap until start().
    KeyboardSessions(const CorePlatform& core, const MacPlatform& mac, Overlay& overlay, ScriptRunner& scripts,
                     std::vector<KeyTipController::AppConfig> apps, const Options& options,
                     CycleState& cycles = CycleState::shared());
    KeyboardSessions(const KeyboardSessions&) = delete;
    KeyboardSessions& operator=(const KeyboardSessions&) = delete;

    // Installs the tap; false when the system refuses it (without Accessibility permission), and a
    // later call tries again.
    bool start() { return interceptor_->start(); }

    KeyInterceptor& interceptor() { return *interceptor_; }
    KeyTipController& controller() { return *controller_; }

private:
    std::unique_ptr<KeyTipController> controller_;
    // After the controller: it goes first, and with it the tap thread and the activation observer
    // that call into the controller.
    std::unique_ptr<KeyInterceptor> interceptor_;
};

}  // namespace velloquart
