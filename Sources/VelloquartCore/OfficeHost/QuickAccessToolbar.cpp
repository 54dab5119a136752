#include "VelloquartCore/OfficeHost/QuickAccessToolbar.h"

#include <iterator>

namespace velloquart {

namespace {

bool isButton(const AXSnap& snap) {
    if (snap.role != "AXButton" && snap.role != "AXMenuButton" && snap.role != "AXCheckBox") return false;
    const auto name = snap.name();
    return !name.empty() && name != "Customize Quick Access Toolbar";
}

}  // namespace

std::vector<AXSnap> quickAccessButtons(const std::vector<AXNode>& toolbarChildren) {
    // The toolbar is read whole, one batched request an element, rather than label by label.
    std::vector<AXSnap> buttons;
    for (const auto& child : toolbarChildren) {
        auto snaps = snapshot(child, 2, {});
        buttons.insert(buttons.end(), std::make_move_iterator(snaps.begin()), std::make_move_iterator(snaps.end()));
    }
    std::erase_if(buttons, [](const AXSnap& snap) { return !isButton(snap); });
    return buttons;
}

}  // namespace velloquart
