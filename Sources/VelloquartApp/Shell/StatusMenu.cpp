// The status item's menu and its actions.
#include "VelloquartApp/Shell/AppDelegate.h"

namespace velloquart {
namespace {

// The product's page, the about panel's last credits line.
constexpr const char* kWebAddress = "https://velloquart.app";

struct Switch {
    const char* title;
    const char* key;
};

constexpr Switch kSwitches[] = {
    {"Enabled", AppDelegate::kEnabled},
    {"Show KeyTip badges", AppDelegate::kBadges},
    {"Start with an Option tap", AppDelegate::kTriggerTap},
    {"Start with Option + letter", AppDelegate::kTriggerChord},
};

MenuItem heading(std::string title) {
    MenuItem item;
    item.title = std::move(title);
    item.enabled = false;
    return item;
}

}  // namespace

std::vector<MenuItem> AppDelegate::menuNeedsUpdate() {
    const auto action = [this](std::string title, void (AppDelegate::*perform)()) {
        MenuItem item;
        item.title = std::move(title);
        item.action = [this, perform](const MenuItem&) { (this->*perform)(); };
        return item;
    };
    const auto settingSwitch = [this](std::string title, const std::string& key) {
        MenuItem item;
        item.title = std::move(title);
        item.action = [this](const MenuItem& chosen) { toggleSetting(chosen); };
        item.representedObject = key;
        item.checked = appPlatform_.defaults.boolForKey(key);
        return item;
    };

    std::vector<MenuItem> items;
    items.push_back(heading("Velloquart for Excel on Mac"));
    if (!core_.ax.isProcessTrusted()) {
        items.push_back(action("\u26A0\uFE0E Turn on Accessibility access\u2026", &AppDelegate::openAccessibility));
    }
    items.push_back(MenuItem::separatorItem());
    for (const auto& each : kSwitches) items.push_back(settingSwitch(each.title, each.key));
    items.push_back(MenuItem::separatorItem());
    for (const auto& entry : appEntries()) items.push_back(settingSwitch("Use in " + entry.name, entry.key));
    items.push_back(MenuItem::separatorItem());
    items.push_back(action("Shortcut search & cheat sheet\u2026", &AppDelegate::showCheatSheet));
    if (std::string last = controller_->lastResult(); !last.empty()) {
        items.push_back(heading(last.insert(0, "Last: ")));
    }
    auto login = action("Open at login", &AppDelegate::toggleLogin);
    login.checked = appPlatform_.loginItems.status() == LoginItems::Status::enabled;
    items.push_back(std::move(login));
    items.push_back(MenuItem::separatorItem());
    items.push_back(action("About Velloquart", &AppDelegate::about));
    auto quitItem = action("Quit Velloquart", &AppDelegate::quit);
    quitItem.keyEquivalent = "q";
    items.push_back(std::move(quitItem));
    return items;
}

void AppDelegate::toggleSetting(const MenuItem& item) {
    if (!item.representedObject) return;
    const std::string& key = *item.representedObject;
    appPlatform_.defaults.setBool(key, !appPlatform_.defaults.boolForKey(key));
    if (key.starts_with("enable.")) {
        // The session under way ends; the next one reads the new keymaps.
        loadKeymaps();
        controller_->closeSession();
    }
    applySettings();
    if (key == kEnabled && !appPlatform_.defaults.boolForKey(kEnabled)) controller_->closeSession();
}

void AppDelegate::showCheatSheet() {
    if (!cheatSheet_) {
        // What the keymaps are now; later changes do not reach the window.
        cheatSheet_ = options_.makeCheatSheetWindow(
            CheatSheet(CheatSheet::makeRows(CheatSheet::loadKeymaps(options_.loadKeymap))));
    }
    appPlatform_.application.activateIgnoringOtherApps();
    cheatSheet_->show();
}

void AppDelegate::toggleLogin() {
    const bool enabled = appPlatform_.loginItems.status() == LoginItems::Status::enabled;
    const auto failure = enabled ? appPlatform_.loginItems.unregisterItem() : appPlatform_.loginItems.registerItem();
    if (failure) overlay_.toast("Couldn't change login item", *failure);
}

void AppDelegate::about() {
    appPlatform_.application.activateIgnoringOtherApps();
    appPlatform_.application.orderFrontStandardAboutPanel({
        "Velloquart for Excel on Mac",
        appPlatform_.application.shortVersion().value_or("dev"),
        {"Windows Alt-key shortcuts for Excel and PowerPoint on Mac.",
         "No account, no tracking, works offline.",
         kWebAddress},
    });
}

void AppDelegate::quit() {
    interceptor_->stop();
    permissionTimer_.reset();
    if (!controller_->sessionActive()) {
        appPlatform_.application.terminate();
        return;
    }
    // Terminating goes last, once the popups the session opened are closed.
    controller_->closeSession([&mainQueue = appPlatform_.mainQueue, &application = appPlatform_.application] {
        mainQueue.async([&application] { application.terminate(); });
    });
}

}  // namespace velloquart
