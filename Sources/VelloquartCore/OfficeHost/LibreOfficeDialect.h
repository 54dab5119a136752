#pragma once
// LibreOffice's tabbed interface over AT-SPI: the bar is not below the frame the application lists
// but beside its root pane in a second frame (VCL's own), which only the root pane's parent leads to;
// the bar's tab strip lists the tabs, and the selected tab alone has children, its controls.
#include "VelloquartCore/OfficeHost/HostDialect.h"

namespace velloquart {

class LibreOfficeDialect final : public HostDialect {
public:
    // How deep below the main window the element whose parent is the other frame is looked for, and
    // how deep below that frame the tab strip is.
    static constexpr int kRootPaneDepth = 4;
    static constexpr int kBarDepth = 4;
    // A tab's controls lie deeper than Office's: tab, sections, groups, tool bars, and the fields'
    // own panels.
    static constexpr int kContentDepth = 12;

    std::optional<AXLevelElement> findRibbon(const AXNode& mainWindow, std::optional<AXNode>& toolbar) const override;
    std::optional<AXNode> tabContent(const std::vector<AXSnap>& row, const std::string& wanted,
                                     const std::function<std::optional<std::string>()>& shown) const override;
    bool holdsShownContent(const AXSnap& rowChild) const override;
    int contentDepth() const override { return kContentDepth; }
    // NOTE: a drop-down button of the bar has one action, "press", which runs its command; only
    // Return on the focused button opens its drop-down, as a window of the application's own.
    bool opensPopupsFromKeyboard() const override { return true; }
};

}  // namespace velloquart
