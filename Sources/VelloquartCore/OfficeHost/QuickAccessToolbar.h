#pragma once
// The Quick Access Toolbar in Office's title bar, whose buttons `qat N` presses by position.
#include "VelloquartCore/AXKit/AXNode.h"

#include <optional>
#include <vector>

namespace velloquart {

// The toolbar's buttons in the main window, position 1 first, its Customize menu left out; nothing
// when the window has no toolbar.
std::optional<std::vector<AXNode>> quickAccessButtons(const AXNode& mainWindow);

}  // namespace velloquart
