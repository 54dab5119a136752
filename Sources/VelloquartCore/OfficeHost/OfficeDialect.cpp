#include "VelloquartCore/OfficeHost/OfficeDialect.h"

#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartCore/Text/CaseMapping.h"

#include <set>

namespace velloquart {

std::optional<AXLevelElement> OfficeDialect::findRibbon(const AXNode& mainWindow,
                                                        std::optional<AXNode>& toolbar) const {
    // The tab group sits in the window itself or a level or two down, after the window's buttons and
    // the Quick Access Toolbar, whose insides are never looked at. Localised Office versions may
    // describe the ribbon differently: the first tab group counts when none is described "ribbon".
    static const std::set<std::string, std::less<>> leaves{"AXButton",
                                                           "AXCheckBox",
                                                           "AXImage",
                                                           "AXMenuButton",
                                                           "AXPopUpButton",
                                                           "AXRadioButton",
                                                           "AXStaticText",
                                                           "AXTabGroup",
                                                           "AXTextField",
                                                           "AXToolbar"};
    std::optional<AXLevelElement> described;
    std::optional<AXLevelElement> first;
    (void)lookLevelByLevel(mainWindow, OfficeHost::kRibbonDepth, [&](const AXLevelElement& element) {
        // The Quick Access Toolbar is passed on the way; it is kept for quickAccessButtons.
        if (element.role == "AXToolbar" && element.depth <= OfficeHost::kToolbarDepth && !toolbar) {
            toolbar = element.node;
        }
        if (element.role == "AXTabGroup") {
            if (text::lowercased(element.desc) == "ribbon") {
                described = element;
                return AXLevelVisit::stop;
            }
            if (!first) first = element;
        }
        return leaves.contains(element.role) ? AXLevelVisit::skipChildren : AXLevelVisit::descend;
    });
    return described ? described : first;
}

std::optional<AXNode> OfficeDialect::tabContent(const std::vector<AXSnap>& row, const std::string& wanted,
                                                const std::function<std::optional<std::string>()>& shown) const {
    std::vector<const AXSnap*> areas;
    for (const auto& snap : row) {
        if (snap.role != "AXScrollArea") continue;
        if (normalize(snap.desc).starts_with(wanted + " tab")) return snap.node;
        areas.push_back(&snap);
    }
    if (areas.size() != 1) return std::nullopt;
    // A single undescribed area shows whichever tab is selected, which the ribbon names in one request.
    if (const auto named = shown()) {
        return normalize(*named) == wanted ? std::optional(areas.front()->node) : std::nullopt;
    }
    for (const auto& tab : row) {
        if (tab.role == "AXRadioButton" && isSelectedTab(tab.node)) {
            return normalize(tab.title) == wanted ? std::optional(areas.front()->node) : std::nullopt;
        }
    }
    return std::nullopt;
}

int OfficeDialect::contentDepth() const { return OfficeHost::kTabContentDepth; }

}  // namespace velloquart
