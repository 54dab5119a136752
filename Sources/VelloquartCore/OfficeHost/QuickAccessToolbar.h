#pragma once
// The Quick Access Toolbar in Office's title bar, whose buttons `qat N` presses by position.
#include "VelloquartCore/AXKit/AXNode.h"
#include "VelloquartCore/AXKit/AXSnap.h"

#include <vector>

namespace velloquart {

// The toolbar's buttons, read from its children and below, position 1 first, its Customize menu left
// out, each with its labels and frame.
std::vector<AXSnap> quickAccessButtons(const std::vector<AXNode>& toolbarChildren);

}  // namespace velloquart
