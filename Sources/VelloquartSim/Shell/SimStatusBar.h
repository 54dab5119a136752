#pragma once
// The simulated menu bar: its one status item keeps its image and tooltip, and opening its menu asks
// the delegate for the items, as the system does just before showing them. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VelloquartApp/Platform/StatusItem.h"

namespace velloquart::sim {

class SimStatusBar;

class SimStatusItem final : public StatusItem {
public:
    explicit SimStatusItem(SimStatusBar& bar) : bar_(bar) {}
    SimStatusItem(const SimStatusItem&) = delete;
    SimStatusItem& operator=(const SimStatusItem&) = delete;
    ~SimStatusItem() override;

    // The system symbols the simulated menu bar knows; any other name gives no image.
    static bool knowsSymbol(const std::string& name);

    bool hasButton() const override { return true; }
    void setSymbolImage(const std::string& symbolName, const std::string& accessibilityDescription) override;
    void setToolTip(const std::string& toolTip) override { toolTip_ = toolTip; }
    void setMenuDelegate(MenuDelegate delegate) override { delegate_ = std::move(delegate); }

    // The symbol shown, none without an image.
    const std::optional<std::string>& image() const { return image_; }
    const std::string& accessibilityDescription() const { return description_; }
    const std::string& toolTip() const { return toolTip_; }
    // The items as the delegate builds them now; empty without a delegate.
    std::vector<MenuItem> openMenu() const { return delegate_ ? delegate_() : std::vector<MenuItem>{}; }

private:
    SimStatusBar& bar_;
    std::optional<std::string> image_;
    std::string description_;
    std::string toolTip_;
    MenuDelegate delegate_;
};

class SimStatusBar final : public StatusBar {
public:
    std::unique_ptr<StatusItem> makeStatusItem() override;

    // The item made last, while it lives; null otherwise.
    SimStatusItem* item() const { return item_; }

private:
    friend class SimStatusItem;
    SimStatusItem* item_ = nullptr;
};

}  // namespace velloquart::sim
