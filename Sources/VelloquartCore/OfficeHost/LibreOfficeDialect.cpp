#include "VelloquartCore/OfficeHost/LibreOfficeDialect.h"

#include "VelloquartCore/AXKit/Normalize.h"

namespace velloquart {

namespace {

// The root pane of `mainWindow`, when its parent is another frame than the main window.
// NOTE: only the root pane's parent leads there: the root pane is the one element below the main
// window whose parent is another window. Hidden popups below the frame name other parents, which are
// no windows.
struct RootPane {
    AXNode pane;
    AXNode frame;
};

std::optional<RootPane> rootPaneIn(const AXNode& mainWindow) {
    std::optional<RootPane> found;
    (void)lookLevelByLevel(mainWindow, LibreOfficeDialect::kRootPaneDepth, [&](const AXLevelElement& element) {
        auto parent = element.node.parent();
        if (!parent || parent->role() != "AXWindow" || parent->isSameElement(mainWindow)) {
            return AXLevelVisit::descend;
        }
        found = RootPane{element.node, std::move(*parent)};
        return AXLevelVisit::stop;
    });
    return found;
}

}  // namespace

std::optional<AXLevelElement> LibreOfficeDialect::findRibbon(const AXNode& mainWindow,
                                                             std::optional<AXNode>& /*toolbar*/) const {
    const auto root = rootPaneIn(mainWindow);
    if (!root) return std::nullopt;
    std::optional<AXLevelElement> strip;
    // The bar is beside the root pane, whose tab groups (the sidebar's) are the main window's.
    (void)lookLevelByLevel(root->frame, kBarDepth, [&](const AXLevelElement& element) {
        if (element.node.isSameElement(root->pane)) return AXLevelVisit::skipChildren;
        if (element.role != "AXTabGroup") return AXLevelVisit::descend;
        strip = element;
        return AXLevelVisit::stop;
    });
    return strip;
}

std::optional<AXNode> LibreOfficeDialect::tabContent(const std::vector<AXSnap>& row, const std::string& wanted,
                                                     const std::function<std::optional<std::string>()>& shown) const {
    const auto named = shown();
    for (const auto& tab : row) {
        if (tab.role != "AXRadioButton" || normalize(tab.title) != wanted) continue;
        // Only the tab shown has its controls below it.
        const bool showing = named ? normalize(*named) == wanted : isSelectedTab(tab.node);
        return showing ? std::optional(tab.node) : std::nullopt;
    }
    return std::nullopt;
}

bool LibreOfficeDialect::holdsShownContent(const AXSnap& rowChild) const {
    return rowChild.role == "AXRadioButton" && isSelectedTab(rowChild.node);
}

}  // namespace velloquart
