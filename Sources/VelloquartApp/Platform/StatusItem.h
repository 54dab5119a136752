#pragma once
// The menu-bar item and its menu, rebuilt by a delegate each time it is about to open. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velloquart {

struct MenuItem {
    std::string title;
    // What choosing it does; none: it has no action.
    std::function<void(const MenuItem&)> action;
    bool enabled = true;
    // The check mark of a switch: on or off; none: the item is not a switch.
    std::optional<bool> checked;
    std::optional<std::string> representedObject;
    std::string keyEquivalent;  // with Command; empty: none
    bool separator = false;

    static MenuItem separatorItem() {
        MenuItem item;
        item.separator = true;
        return item;
    }
};

class StatusItem {
public:
    // Called just before the menu opens; answers its items in order.
    using MenuDelegate = std::function<std::vector<MenuItem>()>;

    virtual ~StatusItem() = default;

    // Whether the item has a button to show an image and a tooltip on.
    virtual bool hasButton() const = 0;
    // The named system symbol as a template image (tinted by the menu bar); no image when the system
    // has no such symbol.
    virtual void setSymbolImage(const std::string& symbolName, const std::string& accessibilityDescription) = 0;
    virtual void setToolTip(const std::string& toolTip) = 0;
    virtual void setMenuDelegate(MenuDelegate delegate) = 0;
};

class StatusBar {
public:
    virtual ~StatusBar() = default;

    // An item as wide as its content.
    virtual std::unique_ptr<StatusItem> makeStatusItem() = 0;
};

}  // namespace velloquart
