#pragma once
// The services the application module reaches the platform through, beside the core's.
#include "VelloquartMac/Platform/Alerts.h"
#include "VelloquartMac/Platform/Appearance.h"
#include "VelloquartMac/Platform/Application.h"
#include "VelloquartMac/Platform/Defaults.h"
#include "VelloquartMac/Platform/EventTap.h"
#include "VelloquartMac/Platform/KeyboardLayout.h"
#include "VelloquartMac/Platform/LoginItems.h"
#include "VelloquartMac/Platform/MainQueue.h"
#include "VelloquartMac/Platform/Panel.h"
#include "VelloquartMac/Platform/Screens.h"
#include "VelloquartMac/Platform/StatusItem.h"
#include "VelloquartMac/Platform/TextMetrics.h"

namespace velloquart {

struct MacPlatform {
    EventTap& eventTap;
    KeyboardLayout& keyboardLayout;
    MainQueue& mainQueue;
    Screens& screens;
    Panels& panels;
    Appearance& appearance;
    // The system fonts' metrics, for views that size themselves before they draw.
    const TextMetrics& textMetrics;
    Defaults& defaults;
    StatusBar& statusBar;
    Alerts& alerts;
    LoginItems& loginItems;
    Application& application;
};

}  // namespace velloquart
