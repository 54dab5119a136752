#pragma once
// The services the application module reaches the platform through, beside the core's.
#include "VelloquartApp/Platform/Alerts.h"
#include "VelloquartApp/Platform/Appearance.h"
#include "VelloquartApp/Platform/Application.h"
#include "VelloquartApp/Platform/Defaults.h"
#include "VelloquartApp/Platform/EventTap.h"
#include "VelloquartApp/Platform/KeyboardLayout.h"
#include "VelloquartApp/Platform/LoginItems.h"
#include "VelloquartApp/Platform/MainQueue.h"
#include "VelloquartApp/Platform/Panel.h"
#include "VelloquartApp/Platform/Screens.h"
#include "VelloquartApp/Platform/StatusItem.h"
#include "VelloquartApp/Platform/TextMetrics.h"

namespace velloquart {

struct AppPlatform {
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
