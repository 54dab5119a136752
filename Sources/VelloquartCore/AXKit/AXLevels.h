#pragma once
// A look below an element level by level, each element read with one batched request (its role,
// title, description and children): what hangs high in a wide tree, such as the ribbon or the status bar, is
// found before the search walks into the buttons and toolbars beside it.
#include <functional>
#include <string>
#include <vector>

#include "VelloquartCore/AXKit/AXNode.h"

namespace velloquart {

struct AXLevelElement {
    AXNode node;
    int depth = 1;  // the root's children are at 1
    std::string role;
    std::string title;
    std::string desc;
    std::vector<AXNode> children;
};

enum class AXLevelVisit { descend, skipChildren, stop };

// Visits the elements below `root` down to `maxDepth`, level by level, in tree order within a level.
// An element that cannot be read is left out with its subtree. False when the application stopped
// answering, which ends the look.
bool lookLevelByLevel(const AXNode& root, int maxDepth,
                      const std::function<AXLevelVisit(const AXLevelElement& element)>& visit);
// The same from elements already in hand (children read before), which are at depth 1.
bool lookLevelByLevel(std::vector<AXNode> level, int maxDepth,
                      const std::function<AXLevelVisit(const AXLevelElement& element)>& visit);

}  // namespace velloquart
