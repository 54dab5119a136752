#include "VelloquartMac/KeyTipController/AnchorFinder.h"

#include <optional>

namespace velloquart {

namespace {

// The tab row sits right under the ribbon; a tab's controls and a popup's items are looked for as
// deep as the host itself looks for them.
constexpr int kTabRowDepth = 1;

// The control references of the first ribbon, open or focus step, alternatives in order: the steps
// that say where on screen the child's control is. Later alternatives are fallbacks, never anchors,
// so only the first such step counts.
const std::vector<ControlRef>* controlPath(const KeyNode& child) {
    for (const auto& alternative : child.alternatives) {
        for (const auto& step : alternative) {
            if (const auto* ribbon = step.as<Step::Ribbon>()) return &ribbon->refs;
            if (const auto* open = step.as<Step::Open>()) return &open->refs;
            if (const auto* focus = step.as<Step::Focus>()) return &focus->refs;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<AXSnap> AnchorFinder::candidates(std::size_t depth) const {
    if (depth >= 2) {
        const auto popups = host_.popupWindows();
        if (popups.empty()) return {};
        return snapshot(popups.back(), OfficeHost::kPopupDepth, structuralRoles());
    }
    const auto ribbon = host_.ribbon();
    if (!ribbon) return {};
    std::vector<AXSnap> found;
    if (depth == 0) {
        for (auto& snap : snapshot(*ribbon, kTabRowDepth, structuralRoles())) {
            if (snap.role == "AXRadioButton") found.push_back(std::move(snap));
        }
        return found;
    }
    for (const auto& child : ribbon->children()) {
        if (child.role() != "AXScrollArea") continue;
        auto content = snapshot(child, OfficeHost::kTabContentDepth, structuralRoles());
        found.insert(found.end(), std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
    }
    return found;
}

std::map<std::string, AXRect> AnchorFinder::anchors(const KeyNode& node) const {
    const std::size_t depth = node.path().size();
    // The references are gathered first so that a node none of whose children names a control
    // (the File keys, a keys-only group) costs no request at all.
    std::vector<std::pair<std::string, const ControlRef*>> wanted;
    for (const auto& child : node.orderedChildren()) {
        const auto* refs = controlPath(*child);
        if (refs && refs->size() > depth) wanted.emplace_back(child->key(), &(*refs)[depth]);
    }
    std::map<std::string, AXRect> result;
    if (wanted.empty()) return result;
    const auto snaps = candidates(depth);
    if (snaps.empty()) return result;
    for (const auto& [key, ref] : wanted) {
        const auto control = find(snaps, *ref);
        if (!control) continue;
        const auto frame = control->node.frame();
        // Office keeps hidden and collapsed controls in the tree with a width of a point or none.
        if (!frame || frame->width <= 1) continue;
        result.emplace(key, *frame);
    }
    return result;
}

}  // namespace velloquart
