#pragma once
// The Quick Access Toolbar in Office's title bar, whose buttons `qat N` presses by position.
#include "VelloquartCore/AXKit/AXNode.h"
#include "VelloquartCore/AXKit/AXSnap.h"

#include <optional>
#include <vector>

namespace velloquart {

// The toolbar's buttons in the main window, position 1 first, its Customize menu left out, each
// with its labels and frame; nothing when the window has no toolbar.
std::optional<std::vector<AXSnap>> quickAccessButtons(const AXNode& mainWindow);

}  // namespace velloquart
