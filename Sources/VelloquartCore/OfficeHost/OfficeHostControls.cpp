// Controls, popups, menus and dialogs.
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Executor/ExecError.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"

#include <algorithm>

namespace velloquart {
namespace {

constexpr int kTabContentDepth = 8;
constexpr int kPopupDepth = 12;

std::optional<AXNode> lastTitled(const std::vector<AXNode>& popups, const std::string& title) {
    const std::string wanted = normalize(title);
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if (normalize(it->title()) == wanted) return *it;
    }
    return std::nullopt;
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

AXNode OfficeHost::findControl(const ControlRef& ref, const std::string& tab) const {
    const auto ribbon = this->ribbon();
    if (!ribbon) throw ExecError::noRibbon();
    const auto content = tabContent(*ribbon, tab);
    if (!content) throw ExecError::tabNotFound(tab);
    const auto found = find(snapshot(*content, kTabContentDepth, structuralRoles()), ref);
    if (!found) throw ExecError::controlNotFound(ref.name, tab);
    return found->node;
}

std::optional<AXNode> OfficeHost::findItem(const ControlRef& ref, const AXNode& root) const {
    const auto found = find(snapshot(root, kPopupDepth, structuralRoles()), ref);
    if (!found) return std::nullopt;
    return found->node;
}

std::vector<AXNode> OfficeHost::popupWindows() const {
    std::vector<AXNode> popups;
    for (auto& window : windows()) {
        if (window.subrole() != "AXStandardWindow") popups.push_back(std::move(window));
    }
    return popups;
}

std::optional<AXNode> OfficeHost::openPopup(const std::string& title) const {
    return lastTitled(popupWindows(), title);
}

std::optional<AXNode> OfficeHost::attachedPopup(const AXNode& control) const {
    for (auto& child : control.children()) {
        const auto role = child.role();
        if (role == "AXPopover" || role == "AXMenu") return std::move(child);
    }
    return std::nullopt;
}

std::optional<AXNode> OfficeHost::newPopup(const AXNode& control, const std::string& label,
                                           const std::vector<AXNode>& before, std::uint32_t timeoutMs) const {
    return poll(clock(), timeoutMs, kPollIntervalMs, [&]() -> std::optional<AXNode> {
        const auto popups = popupWindows();
        for (const auto& popup : popups) {
            const bool existed =
                std::any_of(before.begin(), before.end(), [&](const AXNode& old) { return old.isSameElement(popup); });
            if (!existed) return popup;
        }
        if (auto attached = attachedPopup(control)) return attached;
        return lastTitled(popups, label);
    });
}

AXNode OfficeHost::open(const AXNode& control, const std::string& label) const {
    if (auto attached = attachedPopup(control)) return *attached;
    const auto before = popupWindows();
    if (auto titled = lastTitled(before, label)) return *titled;

    const auto actions = control.actions();
    // Office's split controls that say "For more options" open only through their menu action,
    // and take longer to do it; pressing them would run their main command instead.
    const bool moreOptions = control.help().find("For more options") != std::string::npos;
    if (contains(actions, "AXShowMenu")) {
        control.showMenu();
        if (auto popup = newPopup(control, label, before, moreOptions ? kMoreOptionsPopupWaitMs : kMenuPopupWaitMs))
            return *popup;
    }
    if (!moreOptions && contains(actions, "AXPress")) {
        control.press();
        if (auto popup = newPopup(control, label, before, kPressPopupWaitMs)) return *popup;
    }
    // NOTE: Office's combo boxes (Number Format) open their list only through their own arrow
    // button, and the list then hangs below the combo box as its AXMenu child.
    if (control.role() == "AXComboBox") {
        for (const auto& child : control.children()) {
            if (child.role() != "AXButton") continue;
            child.press();
            if (auto popup = newPopup(control, label, before, kPressPopupWaitMs)) return *popup;
            break;
        }
    }
    throw ExecError::popupDidNotOpen(label);
}

std::optional<AXNode> OfficeHost::menuItem(const std::vector<std::string>& path) const {
    auto current = app_.element("AXMenuBar");
    if (!current || path.empty()) return current;
    for (std::size_t level = 0; level < path.size(); ++level) {
        std::vector<AXNode> candidates;
        if (level == 0) {
            candidates = current->children();
        } else {
            for (const auto& child : current->children()) {
                if (child.role() != "AXMenu") continue;
                for (auto& item : child.children()) candidates.push_back(std::move(item));
            }
        }
        const std::string wanted = normalize(path[level]);
        const auto match = std::find_if(candidates.begin(), candidates.end(), [&](const AXNode& item) {
            return normalize(item.title()) == wanted;
        });
        if (match == candidates.end()) return std::nullopt;
        current = *match;
    }
    return current;
}

std::optional<AXNode> OfficeHost::frontDialog() const {
    if (auto focused = focusedWindow(); focused && focused->subrole() != "AXStandardWindow") return focused;
    if (const auto main = mainWindow()) {
        for (auto& child : main->children()) {
            if (child.role() == "AXSheet") return std::move(child);
        }
    }
    auto popups = popupWindows();
    if (popups.empty()) return std::nullopt;
    return std::move(popups.back());
}

}  // namespace velloquart
