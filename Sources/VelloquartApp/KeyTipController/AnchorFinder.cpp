#include "VelloquartApp/KeyTipController/AnchorFinder.h"

#include <algorithm>
#include <cstdint>

namespace velloquart {

namespace {

// A tab's controls and a popup's items are looked for as deep as the host itself looks for them.
// The step that says where on screen the child's control is: its first ribbon, open, focus or qat
// step, alternatives in order. Later alternatives are fallbacks, never anchors, so only the first
// such step counts.
const Step* locatingStep(const KeyNode& child) {
    for (const auto& alternative : child.alternatives) {
        for (const auto& step : alternative) {
            if (step.is<Step::Ribbon>() || step.is<Step::Open>() || step.is<Step::Focus>() || step.is<Step::Qat>()) {
                return &step;
            }
        }
    }
    return nullptr;
}

const std::vector<ControlRef>& controlPath(const Step& step) {
    if (const auto* ribbon = step.as<Step::Ribbon>()) return ribbon->refs;
    if (const auto* open = step.as<Step::Open>()) return open->refs;
    return step.as<Step::Focus>()->refs;
}

Overlay::ControlKind kindAt(std::size_t depth) {
    if (depth == 0) return Overlay::ControlKind::tab;
    return depth == 1 ? Overlay::ControlKind::ribbonControl : Overlay::ControlKind::menuItem;
}

// Office hangs a menu or popover below its control in the tree rather than opening a window.
bool hangsBelowItsControl(const AXSnap& snap) { return snap.role == "AXMenu" || snap.role == "AXPopover"; }

// The frame comes with the control's snapshot: a badge costs no request of its own.
void add(AnchorFinder::Anchors& anchors, const std::string& key, const AXSnap& control, Overlay::ControlKind kind) {
    const auto& frame = control.frame;
    // Office keeps hidden and collapsed controls in the tree with a width of a point or none.
    if (!frame || frame->width <= 1) return;
    anchors.emplace(key, AnchorFinder::Anchor{*frame, kind});
}

}  // namespace

std::vector<AXSnap> AnchorFinder::tabContent(bool afresh, const PartRead& partRead) const {
    const auto ribbon = host_.ribbon();
    if (!ribbon) return {};
    const HostDialect& dialect = host_.dialect();
    std::vector<AXSnap> found;
    // What was read so far of this area, after what the areas before it held.
    const auto withEarlier = [&](const std::vector<AXSnap>& soFar) {
        auto all = found;
        all.insert(all.end(), soFar.begin(), soFar.end());
        partRead(all);
    };
    for (const auto& child : host_.ribbonRow(*ribbon)) {
        if (!dialect.holdsShownContent(child)) continue;
        auto content = afresh ? snapshot(child.node, dialect.contentDepth(), structuralRoles())
                              : host_.contentSnapshot(child.node, partRead ? PartRead(withEarlier) : PartRead());
        found.insert(found.end(), std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
    }
    return found;
}

std::vector<AXSnap> AnchorFinder::frontPopupItems() const {
    const auto windows = host_.popupWindows();
    // A menu that hangs below its control changed the content since it was remembered: read afresh.
    auto snaps = windows.empty() ? tabContent(true) : host_.popupSnapshot(windows.back());
    // Only one chain of menus is open at a time: the last in tree order hangs lowest, in front.
    const auto attached = std::find_if(snaps.rbegin(), snaps.rend(), hangsBelowItsControl);
    if (attached != snaps.rend()) return host_.popupSnapshot(attached->node);
    return windows.empty() ? std::vector<AXSnap>{} : snaps;
}

std::vector<AXSnap> AnchorFinder::candidates(std::size_t depth, const PartRead& partRead) const {
    if (depth >= 2) return frontPopupItems();
    if (depth == 1) return tabContent(false, partRead);
    const auto ribbon = host_.ribbon();
    if (!ribbon) return {};
    std::vector<AXSnap> found;
    for (auto& snap : host_.ribbonRow(*ribbon)) {
        if (snap.role == "AXRadioButton") found.push_back(std::move(snap));
    }
    return found;
}

std::vector<AXSnap> AnchorFinder::toolbarButtons() const {
    const auto window = host_.mainWindow();
    if (!window) return {};
    return host_.quickAccessButtons(*window).value_or(std::vector<AXSnap>{});
}

AnchorFinder::Anchors AnchorFinder::anchors(const KeyNode& node, const PartFound& partFound) const {
    const std::size_t depth = node.path().size();
    // The references are gathered first so that a node none of whose children names a control
    // (the File keys, a keys-only group) costs no request at all.
    std::vector<std::pair<std::string, const ControlRef*>> controls;
    std::vector<std::pair<std::string, std::int64_t>> positions;
    for (const auto& child : node.orderedChildren()) {
        const Step* step = locatingStep(*child);
        if (!step) continue;
        if (const auto* qat = step->as<Step::Qat>()) {
            positions.emplace_back(child->key(), qat->position);
        } else if (const auto& refs = controlPath(*step); refs.size() > depth) {
            controls.emplace_back(child->key(), &refs[depth]);
        }
    }
    // A control found in part of a snapshot is the one found in the whole: the parts come in order.
    const auto controlsIn = [&](const std::vector<AXSnap>& snaps) {
        Anchors found;
        for (const auto& [key, ref] : controls) {
            if (const auto control = find(snaps, *ref)) add(found, key, *control, kindAt(depth));
        }
        return found;
    };
    Anchors result;
    if (!controls.empty()) {
        const auto partRead = [&](const std::vector<AXSnap>& soFar) { partFound(controlsIn(soFar)); };
        result = controlsIn(candidates(depth, partFound ? PartRead(partRead) : PartRead()));
    }
    if (!positions.empty()) {
        const auto buttons = toolbarButtons();
        for (const auto& [key, position] : positions) {
            if (position < 1 || position > static_cast<std::int64_t>(buttons.size())) continue;
            add(result, key, buttons[static_cast<std::size_t>(position - 1)], Overlay::ControlKind::titleBarButton);
        }
    }
    return result;
}

}  // namespace velloquart
