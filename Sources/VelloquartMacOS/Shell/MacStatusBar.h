#pragma once
// The menu-bar item on AppKit: an NSStatusItem of the system status bar whose menu is rebuilt from
// the delegate's items each time it is about to open. Main thread only.
#include "VelloquartApp/Platform/StatusItem.h"

#include <memory>
#include <string>

@class NSMenu;
@class NSStatusItem;
@class VQStatusMenuDelegate;

namespace velloquart::macos {

class MacStatusItem final : public StatusItem {
public:
    MacStatusItem();
    MacStatusItem(const MacStatusItem&) = delete;
    MacStatusItem& operator=(const MacStatusItem&) = delete;
    // Takes the item off the menu bar.
    ~MacStatusItem() override;

    bool hasButton() const override;
    void setSymbolImage(const std::string& symbolName, const std::string& accessibilityDescription) override;
    void setToolTip(const std::string& toolTip) override;
    void setMenuDelegate(MenuDelegate delegate) override;

    // The AppKit item, for tests.
    NSStatusItem* statusItem() const { return item_; }

private:
    NSStatusItem* item_;
    NSMenu* menu_;
    // The menu's delegate and its items' target; the menu holds it only weakly.
    VQStatusMenuDelegate* menuDelegate_;
};

class MacStatusBar final : public StatusBar {
public:
    std::unique_ptr<StatusItem> makeStatusItem() override { return std::make_unique<MacStatusItem>(); }
};

}  // namespace velloquart::macos
