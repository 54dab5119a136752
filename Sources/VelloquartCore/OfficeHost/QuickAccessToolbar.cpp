#include "VelloquartCore/OfficeHost/QuickAccessToolbar.h"

namespace velloquart {

std::optional<std::vector<AXNode>> quickAccessButtons(const AXNode& mainWindow) {
    const auto toolbar = mainWindow.first(2, [](const AXNode& node) { return node.role() == "AXToolbar"; });
    if (!toolbar) return std::nullopt;
    return toolbar->all(3, [](const AXNode& node) {
        const auto role = node.role();
        if (role != "AXButton" && role != "AXMenuButton" && role != "AXCheckBox") return false;
        const auto name = node.name();
        return !name.empty() && name != "Customize Quick Access Toolbar";
    });
}

}  // namespace velloquart
