#pragma once
// Where the KeyTip badges go: for the node a session stands on, the screen rectangle of each child's
// ribbon control that can be found. Made for one overlay refresh; keeps nothing, so every call reads
// the application's tree afresh. Its reads are accessibility requests: call it on the work queue.
#include "VelloquartCore/AXKit/AXRect.h"
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/Keymap/KeyNode.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velloquart {

class AnchorFinder {
public:
    explicit AnchorFinder(OfficeHost host) : host_(std::move(host)) {}

    // Child key -> frame of the control that the child's first ribbon, open or focus step names at
    // this node's depth (the tab at the root, the tab's control inside a tab, the item of the front
    // popup window further down). Children without such a control on screen are left out.
    std::map<std::string, AXRect> anchors(const KeyNode& node) const;

private:
    // The elements the controls at `depth` are looked for among.
    std::vector<AXSnap> candidates(std::size_t depth) const;

    OfficeHost host_;
};

}  // namespace velloquart
