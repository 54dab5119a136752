#pragma once
// The application itself: makes the overlay, the key interceptor and the KeyTip controller, keeps the
// settings, loads a keymap per enabled application, shows the status item and its menu, and starts
// the keyboard listener once Accessibility permission is there, asking for it when it is not.
// Threading: everything here belongs to the main thread. The interceptor's callbacks run on the tap
// thread and reach the one KeyTip controller, which lives as long as the delegate; the keymaps reach
// it as a snapshot swapped whole. The main thread never waits for the controller's work queue.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VelloquartApp/KeyInterceptor/KeyInterceptor.h"
#include "VelloquartApp/KeyTipController/KeyTipController.h"
#include "VelloquartApp/Overlay/OverlayController.h"
#include "VelloquartApp/Platform/AppPlatform.h"
#include "VelloquartApp/Platform/SerialQueue.h"
#include "VelloquartApp/Shell/AppEntry.h"
#include "VelloquartApp/Shell/CheatSheetWindow.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Platform/CorePlatform.h"
#include "VelloquartCore/Platform/ScriptRunner.h"
#include "VelloquartCore/Platform/Subscription.h"

namespace velloquart {

class AppDelegate {
public:
    // The settings' keys; every one is true until the user changes it.
    static constexpr const char* kEnabled = "enabled";
    static constexpr const char* kTriggerTap = "trigger.tap";
    static constexpr const char* kTriggerChord = "trigger.chord";
    static constexpr const char* kBadges = "badges";
    static const std::map<std::string, bool>& settingDefaults();

    struct Options {
        // The application's keymap of that name ("excel"), as the application loads it; null when it
        // cannot be loaded.
        std::function<Keymap::Ptr(const std::string& name)> loadKeymap;
        // Makes the controller's work queue "Velloquart.work"; only the platform knows which kind.
        std::function<std::unique_ptr<SerialQueue>()> makeWorkQueue;
        // Sees the interceptor's callbacks before it gets them and may wrap them (a tool records them).
        std::function<KeyInterceptor::Callbacks(KeyInterceptor::Callbacks)> filterCallbacks;
        // Told each new last result of the controller (on its work queue).
        std::function<void(const std::string&)> observeLastResult;
        // Makes the shortcut window, on its first opening.
        CheatSheetWindow::Factory makeCheatSheetWindow;
    };

    // The platform's services must outlive the delegate. Nothing starts before launch.
    AppDelegate(const CorePlatform& core, const AppPlatform& appPlatform, ScriptRunner& scripts, Options options);
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate();

    // The start-up sequence: settings, keymaps, status item, interceptor wiring, then the listener or
    // the permission onboarding.
    void applicationDidFinishLaunching();
    // Asks for the permission and opens the Accessibility list in System Settings.
    void openAccessibility();

    // --- The status menu
    // Its items, built afresh each time it is about to open.
    std::vector<MenuItem> menuNeedsUpdate();
    // Flips the setting named by the item's represented object; the per-application ones hand the
    // controller and the interceptor new keymaps and end the session under way.
    void toggleSetting(const MenuItem& item);
    // The shortcut window, made with every supported application's keymap the first time.
    void showCheatSheet();
    void toggleLogin();
    void about();
    // Removes the keyboard listener and ends an open session on screen, then terminates.
    void quit();

    OverlayController& overlay() { return overlay_; }
    KeyInterceptor& interceptor() { return *interceptor_; }
    // The one controller the interceptor's callbacks reach.
    KeyTipController& controller() { return *controller_; }

private:
    // The keymaps of the applications switched on, handed to the controller and the interceptor.
    void loadKeymaps();
    void setupStatusItem();
    void wireInterceptor();
    void applySettings();
    void updateStatusIcon();
    void showPermissionOnboarding();
    // Starts the keyboard listener; `announce`: says so in a toast when it starts.
    void startListener(bool announce);
    // The listener's tap is gone: a new one while the permission holds, else back to onboarding.
    void listenerLost();

    const CorePlatform core_;
    const AppPlatform appPlatform_;
    ScriptRunner& scripts_;
    const Options options_;

    OverlayController overlay_;
    std::unique_ptr<StatusItem> statusItem_;
    std::optional<Subscription> permissionTimer_;
    std::unique_ptr<CheatSheetWindow> cheatSheet_;
    std::unique_ptr<KeyTipController> controller_;
    // Work queued for the main thread finds the delegate gone through a weak reference to this.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    // Last: goes first, and with it the tap thread that calls into the controller.
    std::unique_ptr<KeyInterceptor> interceptor_;
};

}  // namespace velloquart
