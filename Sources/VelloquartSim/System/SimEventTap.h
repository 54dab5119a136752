#pragma once
// The simulated session event tap. `post` plays the system: it hands the event to each running tap
// on that tap's own thread (named as the tap's owner asked, "Velloquart.KeyTap") and returns the
// decision to the caller, so an event script is a plain sequence of calls. Thread-safe.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "VelloquartApp/Platform/EventTap.h"

namespace velloquart::sim {

class SimEventTap final : public EventTap {
public:
    // `trusted`: whether the process has the Accessibility permission now; a port, like the Mac's,
    // refuses to be switched on again without it.
    explicit SimEventTap(std::function<bool()> trusted = [] { return true; });

    std::unique_ptr<EventTapPort> create(std::uint64_t eventMask, Callback callback) override;

    // The event as the system delivers it: to every running, switched-on tap whose mask holds its type,
    // newest first, until one swallows it. Blocks until the taps have decided.
    TapDecision post(const TapEvent& event);
    // The system switches every running tap off and tells it with an event of type `reason`
    // (kEventTapDisabledByTimeout or kEventTapDisabledByUserInput); until a tap enables itself
    // again, events pass it by.
    void disable(std::uint32_t reason);
    // The system invalidates every running tap's port: each tap's thread reports kEventTapEnded and
    // ends (this returns once they have); later events pass them by.
    void invalidate();

    // While true, create() is refused, as without Accessibility permission.
    void refuseCreation(bool refuse);
    // Taps made so far (refusals not counted).
    std::size_t createdCount() const;
    // Whether some tap is running and switched on.
    bool anyEnabled() const;

    struct Port;

private:
    std::vector<std::shared_ptr<Port>> livePorts() const;

    const std::function<bool()> trusted_;
    mutable std::mutex mutex_;
    bool refuse_ = false;
    std::size_t created_ = 0;
    std::vector<std::weak_ptr<Port>> ports_;  // in creation order
};

}  // namespace velloquart::sim
