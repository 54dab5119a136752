#pragma once
// The services the application module reaches the platform through, beside the core's.
#include "VelloquartMac/Platform/EventTap.h"
#include "VelloquartMac/Platform/KeyboardLayout.h"
#include "VelloquartMac/Platform/MainQueue.h"

namespace velloquart {

struct MacPlatform {
    EventTap& eventTap;
    KeyboardLayout& keyboardLayout;
    MainQueue& mainQueue;
};

}  // namespace velloquart
