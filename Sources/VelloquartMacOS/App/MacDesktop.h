#pragma once
// Every platform service of the real Mac, made once at launch and kept for the run, with the two
// bundles the program reaches them through. Main thread: made and destroyed there.
#include "VelloquartApp/Platform/AppPlatform.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartCore/Local/ProcessScriptRunner.h"
#include "VelloquartCore/Local/SteadyClock.h"
#include "VelloquartCore/Platform/CorePlatform.h"
#include "VelloquartMacOS/Accessibility/MacAXSystem.h"
#include "VelloquartMacOS/Display/CoreTextMetrics.h"
#include "VelloquartMacOS/Display/MacAppearance.h"
#include "VelloquartMacOS/Display/MacPanels.h"
#include "VelloquartMacOS/Display/MacScreens.h"
#include "VelloquartMacOS/Events/MacEventTap.h"
#include "VelloquartMacOS/Events/MacKeyEventPoster.h"
#include "VelloquartMacOS/Events/MacKeyboardLayout.h"
#include "VelloquartMacOS/Shell/MacAlerts.h"
#include "VelloquartMacOS/Shell/MacApplication.h"
#include "VelloquartMacOS/Shell/MacLoginItems.h"
#include "VelloquartMacOS/Shell/MacStatusBar.h"
#include "VelloquartMacOS/System/MacDefaults.h"
#include "VelloquartMacOS/System/MacMainQueue.h"
#include "VelloquartMacOS/System/MacWorkspace.h"

namespace velloquart::macos {

class MacDesktop {
public:
    MacDesktop();
    MacDesktop(const MacDesktop&) = delete;
    MacDesktop& operator=(const MacDesktop&) = delete;

    CorePlatform corePlatform() { return {ax_, workspace_, keys_, clock_}; }
    AppPlatform appPlatform();
    ScriptRunner& scripts() { return scripts_; }
    const Folders& folders() const { return folders_; }

private:
    MacAXSystem ax_;
    MacWorkspace workspace_;
    MacKeyEventPoster keys_;
    SteadyClock clock_;
    ProcessScriptRunner scripts_;
    FileSystemFolders folders_;
    MacEventTap eventTap_;
    MacKeyboardLayout keyboardLayout_;
    MacMainQueue mainQueue_;
    MacScreens screens_;
    MacPanels panels_;
    MacAppearance appearance_;
    CoreTextMetrics textMetrics_;
    MacDefaults defaults_;
    MacStatusBar statusBar_;
    MacAlerts alerts_;
    MacLoginItems loginItems_;
    MacApplication application_;
};

}  // namespace velloquart::macos
