#include "VelloquartCore/AXKit/AXSnap.h"

#include <functional>

#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/Text/Canonical.h"

#include <cstddef>

namespace velloquart {

const std::set<std::string, std::less<>>& structuralRoles() {
    static const std::set<std::string, std::less<>> roles = {
        "AXGroup",
        "AXScrollArea",
        "AXWindow",
        "AXStaticText",
        "AXImage",
        "AXScrollBar",
        "AXSplitter",
        "AXLayoutArea",
    };
    return roles;
}

namespace {

// Where each attribute's answer stands in a snapshot's batched read.
enum SnapEntry : std::size_t { kRole, kTitle, kDescription, kHelp, kEnabled, kPosition, kSize, kChildren };

}  // namespace

const std::vector<std::string>& snapAttrs() {
    static const std::vector<std::string> attributes = {
        "AXRole", "AXTitle", "AXDescription", "AXHelp", "AXEnabled", "AXPosition", "AXSize", "AXChildren"};
    return attributes;
}

bool labelsMatch(const ControlRef& ref, const std::string& title, const std::string& desc, const std::string& help) {
    const std::string wanted = normalize(ref.name);
    for (const std::string_view candidate :
         {std::string_view(title), withoutTrailingColon(desc), std::string_view(help)}) {
        if (candidate.empty()) continue;
        const std::string label = normalize(candidate);
        if (ref.prefix ? text::hasCharacterPrefix(label, wanted) : label == wanted) return true;
    }
    return false;
}

bool AXSnap::matches(const ControlRef& ref) const {
    if (ref.role && role != *ref.role) return false;
    return labelsMatch(ref, title, desc, help);
}

bool AXNode::matches(const ControlRef& ref) const {
    if (ref.role && role() != *ref.role) return false;
    return labelsMatch(ref, title(), desc(), help());
}

namespace {

struct WalkHooks {
    // Asked before each element's request: the walk ends once it says so.
    std::function<bool()> stop;
    // Called with everything read so far after each of the root's children has been read.
    std::function<void(const std::vector<AXSnap>&)> partRead;
};

// False once `stop` said so: the walk ends there.
bool walk(const AXNode& node, int depth, int maxDepth, const std::set<std::string, std::less<>>& skipRoles,
          const WalkHooks& hooks, std::vector<AXSnap>& out) {
    if (hooks.stop && hooks.stop()) return false;
    if (!node.el()) return true;
    auto result = node.el()->copyMultipleAttributeValues(snapAttrs());
    if (result.status != AXStatus::success || result.entries.size() != snapAttrs().size()) return true;
    const auto& entries = result.entries;
    std::string role = textOf(entries[kRole].value);
    if (!skipRoles.contains(role)) {
        const auto& enabledEntry = entries[kEnabled].value;
        const auto* enabled = enabledEntry ? std::get_if<bool>(&*enabledEntry) : nullptr;
        out.push_back(AXSnap{node,
                             std::move(role),
                             textOf(entries[kTitle].value),
                             textOf(entries[kDescription].value),
                             textOf(entries[kHelp].value),
                             enabled ? *enabled : true,
                             frameOf(entries[kPosition].value, entries[kSize].value)});
    }
    if (depth >= maxDepth) return true;
    const auto& childrenEntry = entries[kChildren].value;
    const auto* children = childrenEntry ? std::get_if<std::vector<AXElementRef>>(&*childrenEntry) : nullptr;
    if (!children) return true;
    for (const auto& child : *children) {
        if (!walk(AXNode(child), depth + 1, maxDepth, skipRoles, hooks, out)) return false;
        if (depth == 0 && hooks.partRead) hooks.partRead(out);
    }
    return true;
}

}  // namespace

std::vector<AXSnap> snapshot(const AXNode& root, int maxDepth, const std::set<std::string, std::less<>>& skipRoles) {
    return snapshotInParts(root, maxDepth, skipRoles, {});
}

std::vector<AXSnap> snapshotInParts(const AXNode& root, int maxDepth,
                                    const std::set<std::string, std::less<>>& skipRoles,
                                    const std::function<void(const std::vector<AXSnap>&)>& partRead) {
    std::vector<AXSnap> out;
    walk(root, 0, maxDepth, skipRoles, {{}, partRead}, out);
    return out;
}

std::optional<std::vector<AXSnap>> snapshotUnless(const AXNode& root, int maxDepth,
                                                  const std::set<std::string, std::less<>>& skipRoles,
                                                  const std::function<bool()>& stop) {
    std::vector<AXSnap> out;
    if (!walk(root, 0, maxDepth, skipRoles, {stop, {}}, out)) return std::nullopt;
    return out;
}

std::optional<AXSnap> find(const std::vector<AXSnap>& snaps, const ControlRef& ref) {
    // Positions count from 1; an occurrence of 0 or below names no control.
    std::int64_t remaining = ref.occurrence;
    if (remaining < 1) return std::nullopt;
    for (const auto& snap : snaps) {
        if (snap.matches(ref) && --remaining == 0) return snap;
    }
    return std::nullopt;
}

}  // namespace velloquart
