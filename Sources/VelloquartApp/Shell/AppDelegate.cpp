#include "VelloquartApp/Shell/AppDelegate.h"

#include <set>
#include <utility>

namespace velloquart {
namespace {

constexpr const char* kCouldNotStart = "Velloquart couldn't start";
constexpr const char* kCouldNotStartDetail =
    "macOS refused the keyboard listener. Re-check Accessibility in System Settings.";
constexpr const char* kAccessibilityPane =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";
constexpr double kPermissionPoll = 1.0;

}  // namespace

const std::map<std::string, bool>& AppDelegate::settingDefaults() {
    static const std::map<std::string, bool> defaults = [] {
        // What the tap and the controller do before any setting reaches them is what a new user gets.
        const TapSettings unset;
        std::map<std::string, bool> values{{kEnabled, unset.enabled},
                                           {kTriggerTap, unset.triggerOnOptionTap},
                                           {kTriggerChord, unset.triggerOnOptionChord},
                                           {kBadges, KeyTipController::kBadgesByDefault}};
        for (const auto& entry : appEntries()) values.emplace(entry.key, true);
        return values;
    }();
    return defaults;
}

AppDelegate::AppDelegate(const CorePlatform& core, const AppPlatform& appPlatform, ScriptRunner& scripts,
                         Options options)
    : core_(core),
      appPlatform_(appPlatform),
      scripts_(scripts),
      options_(std::move(options)),
      overlay_(appPlatform, core.clock),
      controller_(std::make_unique<KeyTipController>(core_, options_.makeWorkQueue(), overlay_, scripts_)),
      interceptor_(std::make_unique<KeyInterceptor>(core_, appPlatform.eventTap, appPlatform.keyboardLayout)) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching() {
    appPlatform_.defaults.registerDefaults(settingDefaults());
    if (options_.observeLastResult) controller_->setLastResultObserver(options_.observeLastResult);
    loadKeymaps();
    setupStatusItem();
    wireInterceptor();
    if (core_.ax.isProcessTrusted()) {
        startListener(false);
    } else {
        showPermissionOnboarding();
    }
}

void AppDelegate::loadKeymaps() {
    KeyTipController::Apps apps;
    for (const auto& entry : appEntries()) {
        if (!appPlatform_.defaults.boolForKey(entry.key)) continue;
        if (auto keymap = options_.loadKeymap(entry.keymap)) {
            apps.insert_or_assign(entry.bundleID, KeyTipController::AppConfig{entry.bundleID, keymap});
        }
    }
    std::map<std::string, TapKeys> tapKeys;
    for (const auto& [bundleID, config] : apps) tapKeys.emplace(bundleID, TapKeys::of(*config.keymap));
    controller_->setApps(std::move(apps));
    interceptor_->setApplications(tapKeys);
}

void AppDelegate::setupStatusItem() {
    statusItem_ = appPlatform_.statusBar.makeStatusItem();
    statusItem_->setMenuDelegate([this] { return menuNeedsUpdate(); });
    updateStatusIcon();
}

void AppDelegate::wireInterceptor() {
    KeyTipController& controller = *controller_;
    KeyInterceptor::Callbacks callbacks{
        .onCommand = [&controller](const KeyInterceptor::Command& command) { controller.handle(command); },
        .onChord = [&controller](const std::string& combo) { controller.runChord(combo); },
        .sessions = &controller.sessions(),
    };
    interceptor_->setCallbacks(options_.filterCallbacks ? options_.filterCallbacks(std::move(callbacks))
                                                        : std::move(callbacks));
    applySettings();
}

void AppDelegate::applySettings() {
    interceptor_->setSettings({.enabled = appPlatform_.defaults.boolForKey(kEnabled),
                               .triggerOnOptionTap = appPlatform_.defaults.boolForKey(kTriggerTap),
                               .triggerOnOptionChord = appPlatform_.defaults.boolForKey(kTriggerChord)});
    controller_->badgesVisible = appPlatform_.defaults.boolForKey(kBadges);
    updateStatusIcon();
}

void AppDelegate::updateStatusIcon() {
    if (!statusItem_ || !statusItem_->hasButton()) return;
    const bool on = appPlatform_.defaults.boolForKey(kEnabled) && core_.ax.isProcessTrusted();
    statusItem_->setSymbolImage(on ? "bolt.horizontal.fill" : "bolt.horizontal", "Velloquart");
    statusItem_->setToolTip(on ? "Velloquart \u2014 on" : "Velloquart \u2014 off");
}

void AppDelegate::startListener(bool announce) {
    // Told on the tap thread; dealt with on the main thread, by a delegate that is still there.
    const auto lost = [this, alive = std::weak_ptr(alive_)] {
        appPlatform_.mainQueue.async([this, alive] {
            if (alive.lock()) listenerLost();
        });
    };
    if (!interceptor_->start(lost)) {
        overlay_.toast(kCouldNotStart, kCouldNotStartDetail);
    } else if (announce) {
        overlay_.toast("Velloquart is on",
                       "Press Option in Excel or PowerPoint, then type a Windows shortcut like H O I.");
    }
    updateStatusIcon();
}

void AppDelegate::listenerLost() {
    if (!interceptor_->listening()) return;  // stopped already
    interceptor_->stop();
    controller_->closeSession();
    if (core_.ax.isProcessTrusted()) {
        startListener(false);
        return;
    }
    updateStatusIcon();
    if (!permissionTimer_) showPermissionOnboarding();
}

void AppDelegate::showPermissionOnboarding() {
    const AlertContent alert{
        "Turn on Velloquart in Accessibility",
        "Velloquart needs macOS Accessibility access to press Excel and PowerPoint ribbon buttons for you and to "
        "read the keys you type after Option.\n\n"
        "What it does with it: it only acts while Excel or PowerPoint is in front, keeps nothing you type, and "
        "never connects to the internet.\n\n"
        "Click Open Settings, switch Velloquart on, and it starts automatically \u2014 no restart needed.",
        {"Open Settings", "Later"},
    };
    appPlatform_.application.activateIgnoringOtherApps();
    if (appPlatform_.alerts.runModal(alert) == Alerts::kFirstButton) openAccessibility();
    // Whichever the answer, the listener starts within a second of the permission being granted.
    permissionTimer_ = appPlatform_.mainQueue.scheduleRepeating(kPermissionPoll, [this] {
        if (!core_.ax.isProcessTrusted()) return;
        permissionTimer_.reset();
        startListener(true);
    });
}

void AppDelegate::openAccessibility() {
    core_.ax.isProcessTrustedWithPrompt();
    core_.workspace.openURL(kAccessibilityPane);
}

}  // namespace velloquart
