#pragma once
// A whole simulated desktop in a few lines: the virtual clock, the workspace, key posting, the
// accessibility permission, the running Office applications, and for the application module the
// event tap, the keyboard layout, the main queue, the screens, panels and appearance, and the shell's
// defaults, status bar, alerts, login service and application object.
//   SimDesktop desk;
//   auto& excel = desk.launch(ModelLoader::excel());
//   desk.activate(excel);
// Element handles must not be used after their desktop is gone.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "VelloquartApp/Platform/AppPlatform.h"
#include "VelloquartCore/Platform/CorePlatform.h"
#include "VelloquartSim/Display/FixedTextMetrics.h"
#include "VelloquartSim/Display/SimAppearance.h"
#include "VelloquartSim/Display/SimPanel.h"
#include "VelloquartSim/Display/SimScreens.h"
#include "VelloquartSim/Office/OfficeModel.h"
#include "VelloquartSim/Office/SimAccessibility.h"
#include "VelloquartSim/Office/SimOffice.h"
#include "VelloquartSim/Shell/SimAlerts.h"
#include "VelloquartSim/Shell/SimApplication.h"
#include "VelloquartSim/Shell/SimDefaults.h"
#include "VelloquartSim/Shell/SimLoginItems.h"
#include "VelloquartSim/Shell/SimStatusBar.h"
#include "VelloquartSim/System/SimEventTap.h"
#include "VelloquartSim/System/SimKeyPoster.h"
#include "VelloquartSim/System/SimKeyboardLayout.h"
#include "VelloquartSim/System/SimWorkspace.h"
#include "VelloquartSim/Time/SimMainQueue.h"
#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart::sim {

class SimDesktop {
public:
    // `textMetrics`: the fonts' metrics the views size themselves with; none: the fixed ones. It
    // must outlive the desktop.
    explicit SimDesktop(const TextMetrics* textMetrics = nullptr);
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    VirtualClock& clock() { return clock_; }
    SimWorkspace& workspace() { return workspace_; }
    SimKeyPoster& keyPoster() { return keyPoster_; }
    SimAccessibility& accessibility() { return accessibility_; }
    // The core's services on this desktop, ready to hand to an Office host.
    CorePlatform corePlatform() { return {accessibility_, workspace_, keyPoster_, clock_}; }
    SimEventTap& eventTap() { return eventTap_; }
    SimKeyboardLayout& keyboardLayout() { return keyboardLayout_; }
    SimMainQueue& mainQueue() { return mainQueue_; }
    SimScreens& screens() { return screens_; }
    SimPanels& panels() { return panels_; }
    SimAppearance& appearance() { return appearance_; }
    SimDefaults& defaults() { return defaults_; }
    SimStatusBar& statusBar() { return statusBar_; }
    SimAlerts& alerts() { return alerts_; }
    SimLoginItems& loginItems() { return loginItems_; }
    SimApplication& application() { return application_; }
    // The fonts' metrics: the fixed ones unless a real canvas will draw what the views size.
    void setTextMetrics(const TextMetrics& metrics) { textMetrics_ = &metrics; }
    // The application module's services on this desktop.
    AppPlatform appPlatform() {
        return {eventTap_,
                keyboardLayout_,
                mainQueue_,
                screens_,
                panels_,
                appearance_,
                *textMetrics_,
                defaults_,
                statusBar_,
                alerts_,
                loginItems_,
                application_};
    }

    // Starts the application; it runs but is not in front.
    SimOffice& launch(OfficeModel model);
    // A running application that is not simulated (Finder, Safari …); answers its pid.
    std::int32_t launchOther(std::optional<std::string> bundleIdentifier);
    void activate(const SimOffice& office) { workspace_.activate(office.pid()); }
    // The application quits: it leaves the workspace and every element of it goes stale.
    void terminate(SimOffice& office);
    // The simulated application of that pid, also after it quit; null for any other pid.
    std::shared_ptr<SimOffice> office(std::int32_t pid) const;

private:
    VirtualClock clock_;
    SimWorkspace workspace_;
    SimKeyPoster keyPoster_;
    SimAccessibility accessibility_;
    SimEventTap eventTap_{[this] { return accessibility_.isProcessTrusted(); }};
    SimKeyboardLayout keyboardLayout_;
    SimMainQueue mainQueue_{clock_};
    SimScreens screens_;
    SimPanels panels_;
    SimAppearance appearance_;
    SimDefaults defaults_;
    SimStatusBar statusBar_;
    SimAlerts alerts_;
    SimLoginItems loginItems_;
    SimApplication application_;
    FixedTextMetrics fixedMetrics_;
    const TextMetrics* textMetrics_ = &fixedMetrics_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<SimOffice>> offices_;
    std::int32_t nextPid_ = 1001;
};

}  // namespace velloquart::sim
