#include "VelloquartCore/OfficeHost/QuickAccessToolbar.h"

namespace velloquart {

namespace {

bool isButton(const AXSnap& snap) {
    if (snap.role != "AXButton" && snap.role != "AXMenuButton" && snap.role != "AXCheckBox") return false;
    const auto name = snap.name();
    return !name.empty() && name != "Customize Quick Access Toolbar";
}

}  // namespace

std::vector<AXSnap> quickAccessButtons(const AXNode& toolbar) {
    // The toolbar is read whole, one batched request an element, rather than label by label.
    auto buttons = snapshot(toolbar, 3, {});
    std::erase_if(buttons, [](const AXSnap& snap) { return !isButton(snap); });
    return buttons;
}

}  // namespace velloquart
