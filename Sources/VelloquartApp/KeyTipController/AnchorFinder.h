#pragma once
// Where the KeyTip badges go: for the node a session stands on, the screen rectangle of each child's
// control that can be found, and what kind of control it is. Made for one overlay refresh; keeps
// nothing, so every call reads the application's tree afresh. Its reads are accessibility requests:
// call it on the work queue. The frames come with the snapshots it searches, so a badge costs no
// request of its own.
#include "VelloquartApp/Overlay/Overlay.h"
#include "VelloquartCore/AXKit/AXRect.h"
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/Keymap/KeyNode.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velloquart {

class AnchorFinder {
public:
    struct Anchor {
        AXRect frame;
        Overlay::ControlKind kind = Overlay::ControlKind::ribbonControl;

        bool operator==(const Anchor&) const = default;
    };
    using Anchors = std::map<std::string, Anchor>;
    // What has been found so far, while a tab's content is read group by group.
    using PartFound = std::function<void(const Anchors& soFar)>;

    explicit AnchorFinder(OfficeHost host) : host_(std::move(host)) {}

    // Child key -> the control that the child's first ribbon, open or focus step names at this
    // node's depth (the tab at the root, the tab's control inside a tab, the item of the front popup
    // further down), or the Quick Access Toolbar button that its first `qat` step presses, whichever
    // comes first. Children without such a control on screen are left out. Where a tab's content is
    // read now, `partFound` (when given) has the anchors found so far after each of its groups.
    Anchors anchors(const KeyNode& node, const PartFound& partFound = {}) const;

private:
    using PartRead = std::function<void(const std::vector<AXSnap>&)>;
    // The elements the controls at `depth` are looked for among; `partRead` as for tabContent.
    std::vector<AXSnap> candidates(std::size_t depth, const PartRead& partRead) const;
    // The showing tab's controls, as the host remembers them or, `afresh`, as they are now. While
    // they are read, `partRead` (when given) has what was read so far after each group.
    std::vector<AXSnap> tabContent(bool afresh, const PartRead& partRead = {}) const;
    // The items of the popup in front: a menu or popover hanging below its control (in the front
    // popup window, else in the ribbon), else the front popup window's.
    std::vector<AXSnap> frontPopupItems() const;
    // The toolbar's buttons when the main window has them.
    std::vector<AXSnap> toolbarButtons() const;

    OfficeHost host_;
};

}  // namespace velloquart
