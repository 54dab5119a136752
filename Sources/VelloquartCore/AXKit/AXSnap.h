#pragma once
// Control matching, and snapshots: a subtree read with one batched request per element and then
// searched in memory.
#include "VelloquartCore/AXKit/AXNode.h"
#include "VelloquartCore/Keymap/ControlRef.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velloquart {

struct AXSnap {
    AXNode node;
    std::string role;
    std::string title;
    std::string desc;  // as read, trailing colon included
    std::string help;
    bool enabled = true;
    // Read in the same request as the labels; nothing when the element has no position or size.
    std::optional<AXRect> frame;

    std::string name() const { return labelOf(title, desc, help); }
    bool matches(const ControlRef& ref) const;
};

// Layout containers that snapshots walk through without listing them.
const std::set<std::string, std::less<>>& structuralRoles();

// The attributes every snapshot reads from each element, in this order.
const std::vector<std::string>& snapAttrs();

// The subtree of `root` down to `maxDepth` levels, in pre-order, without the elements whose role is
// in `skipRoles` (their content is kept). An element that cannot be read is left out with its subtree.
std::vector<AXSnap> snapshot(const AXNode& root, int maxDepth, const std::set<std::string, std::less<>>& skipRoles);

// The same, calling `partRead` with everything read so far each time one of the root's children has
// been read with its subtree: a ribbon tab's badges can be drawn group by group.
std::vector<AXSnap> snapshotInParts(const AXNode& root, int maxDepth,
                                    const std::set<std::string, std::less<>>& skipRoles,
                                    const std::function<void(const std::vector<AXSnap>&)>& partRead);

// The same as snapshot, asking `stop` before each element's request: nothing once it says so (work that must give
// way to the user's next key).
std::optional<std::vector<AXSnap>> snapshotUnless(const AXNode& root, int maxDepth,
                                                  const std::set<std::string, std::less<>>& skipRoles,
                                                  const std::function<bool()>& stop);

// The `ref.occurrence`-th snapshot that matches `ref`, counting from 1.
std::optional<AXSnap> find(const std::vector<AXSnap>& snaps, const ControlRef& ref);

// Whether an element with these labels is the control `ref` names (role checked by the caller).
bool labelsMatch(const ControlRef& ref, const std::string& title, const std::string& desc, const std::string& help);

}  // namespace velloquart
