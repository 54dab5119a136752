#pragma once
// Office on the Mac: the ribbon is a tab group a level or two below the main window, described
// "ribbon", and each tab's controls are in a scroll area beside the tabs.
#include "VelloquartCore/OfficeHost/HostDialect.h"

namespace velloquart {

class OfficeDialect final : public HostDialect {
public:
    std::optional<AXLevelElement> findRibbon(const AXNode& mainWindow, std::optional<AXNode>& toolbar) const override;
    std::optional<AXNode> tabContent(const std::vector<AXSnap>& row, const std::string& wanted,
                                     const std::function<std::optional<std::string>()>& shown) const override;
    bool holdsShownContent(const AXSnap& rowChild) const override { return rowChild.role == "AXScrollArea"; }
    int contentDepth() const override;
    bool opensPopupsFromKeyboard() const override { return false; }
};

}  // namespace velloquart
