#pragma once
// The session event tap over CGEventTapCreate, each on a thread of its own running the tap's run loop.
#include "VelloquartApp/Platform/EventTap.h"

namespace velloquart::macos {

class MacEventTap final : public EventTap {
public:
    std::unique_ptr<EventTapPort> create(std::uint64_t eventMask, Callback callback) override;
};

}  // namespace velloquart::macos
