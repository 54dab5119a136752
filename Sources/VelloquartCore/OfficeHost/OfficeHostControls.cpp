// Controls, popups, menus and dialogs.
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/OfficeHost/ExecError.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartCore/OfficeHost/QuickAccessToolbar.h"

#include <algorithm>
#include <cmath>

namespace velloquart {
namespace {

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

[[noreturn]] void throwDidNotOpen(const AXNode& control, const std::string& label) {
    // A control that went stale reads as one without actions or children.
    const auto error = ExecError::popupDidNotOpen(label);
    throw control.isGone() ? error.becauseGone() : error;
}

}  // namespace

AXSnap OfficeHost::controlSnap(const ControlRef& ref, const std::string& tab) const {
    const auto ribbon = requireRibbon();
    const auto content = tabContent(ribbon, tab);
    if (!content) {
        // Content that a second look finds was missed because the tab group went stale while read.
        const auto error = ExecError::tabNotFound(tab);
        throw tabContent(ribbon, tab) ? error.becauseGone() : error;
    }
    if (auto found = find(contentSnapshot(*content), ref)) return std::move(*found);
    const auto error = ExecError::controlNotFound(ref.name, tab);
    throw content->isGone() ? error.becauseGone() : error;
}

std::optional<AXNode> OfficeHost::findItem(const ControlRef& ref, const AXNode& root) const {
    auto found = itemSnap(ref, root);
    if (!found) return std::nullopt;
    return std::move(found->node);
}

std::optional<AXSnap> OfficeHost::itemSnap(const ControlRef& ref, const AXNode& root) const {
    // An item met in a remembered snapshot is an element that was there; should it have gone since,
    // pressing it fails and the walk is made again with nothing remembered.
    for (const auto& popup : cache_->popups) {
        if (!popup.area.isSameElement(root)) continue;
        if (auto found = find(popup.snaps, ref)) return found;
    }
    return find(popupSnapshot(root), ref);
}

std::vector<AXSnap> OfficeHost::popupSnapshot(const AXNode& popup) const {
    auto snaps = snapshot(popup, kPopupDepth, structuralRoles());
    auto& popups = cache_->popups;
    std::erase_if(popups, [&](const TreeCache::Content& known) { return known.area.isSameElement(popup); });
    if (popups.size() == TreeCache::kPopupsKept) popups.erase(popups.begin());
    popups.push_back({popup, snaps});
    return snaps;
}

std::vector<AXNode> OfficeHost::popupWindows() const {
    std::vector<AXNode> popups;
    // Only the windows listed now are remembered, so the list never outgrows the application's windows.
    std::vector<std::pair<AXNode, std::string>> subroles;
    for (auto& window : windows()) {
        const auto known = std::ranges::find_if(
            cache_->subroles, [&](const auto& remembered) { return remembered.first.isSameElement(window); });
        std::string subrole = known != cache_->subroles.end() ? known->second : window.subrole();
        if (subrole != "AXStandardWindow") popups.push_back(window);
        // A window that did not answer is asked again next time.
        if (!subrole.empty()) subroles.emplace_back(std::move(window), std::move(subrole));
    }
    cache_->subroles = std::move(subroles);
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

std::optional<AXNode> OfficeHost::openWith(const AXNode& target, std::string_view action, const AXNode& control,
                                           const std::string& label, const std::vector<AXNode>& before,
                                           std::uint32_t waitMs) const {
    // "Cannot complete" is what a pop-up menu's action answers while its menu is open: no failure.
    // A slow application gets the time the action was not waited for added to the popup wait.
    acted();
    const AXStatus status = target.performWithin(action, timeouts_.popupAction);
    if (status == AXStatus::invalidUIElement) throw ExecError::popupDidNotOpen(label).becauseGone();
    if (status == AXStatus::cannotComplete) {
        waitMs +=
            static_cast<std::uint32_t>(std::lround(std::max(0.0, timeouts_.request - timeouts_.popupAction) * 1000));
    }
    return newPopup(control, label, before, waitMs);
}

AXNode OfficeHost::open(const AXNode& control, const std::string& label) const {
    if (auto attached = attachedPopup(control)) return *attached;
    const auto before = popupWindows();
    if (auto titled = lastTitled(before, label)) return *titled;
    if (dialect_->opensPopupsFromKeyboard()) {
        if (auto popup = openFromKeyboard(control, label, before)) return *popup;
        throwDidNotOpen(control, label);
    }

    const auto actions = control.actions();
    // Office's split controls that say "For more options" open only through their menu action,
    // and take longer to do it; pressing them would run their main command instead.
    const bool moreOptions = control.help().find("For more options") != std::string::npos;
    if (contains(actions, "AXShowMenu")) {
        const auto waitMs = moreOptions ? kMoreOptionsPopupWaitMs : kMenuPopupWaitMs;
        if (auto popup = openWith(control, "AXShowMenu", control, label, before, waitMs)) return *popup;
    }
    if (!moreOptions && contains(actions, "AXPress")) {
        if (auto popup = openWith(control, "AXPress", control, label, before, kPressPopupWaitMs)) return *popup;
    }
    // NOTE: Office's combo boxes (Number Format) open their list only through their own arrow
    // button, and the list then hangs below the combo box as its AXMenu child.
    if (control.role() == "AXComboBox") {
        for (const auto& child : control.children()) {
            if (child.role() != "AXButton") continue;
            if (auto popup = openWith(child, "AXPress", control, label, before, kPressPopupWaitMs)) return *popup;
            break;
        }
    }
    throwDidNotOpen(control, label);
}

std::optional<AXNode> OfficeHost::openFromKeyboard(const AXNode& control, const std::string& label,
                                                   const std::vector<AXNode>& before) const {
    setAttribute(control, "AXFocused", AXValue(true));
    postKeys("return");
    return newPopup(control, label, before, kKeyboardPopupWaitMs);
}

bool OfficeHost::press(const AXNode& element) const {
    acted();
    return element.press();
}

void OfficeHost::setAttribute(const AXNode& element, std::string_view attribute, const AXValue& value) const {
    acted();
    element.setAttribute(attribute, value);
}

std::optional<std::vector<AXSnap>> OfficeHost::quickAccessButtons(const AXNode& mainWindow) const {
    TreeCache& cache = *cache_;
    const auto lookUp = [&] {
        (void)ribbonIn(mainWindow);  // the look for the ribbon keeps the toolbar it passes
        if (!cache.toolbar) {
            cache.toolbar =
                mainWindow.first(kToolbarDepth, [](const AXNode& node) { return node.role() == "AXToolbar"; });
        }
    };
    if (!cache.toolbar) lookUp();
    if (!cache.toolbar) return std::nullopt;
    auto children = cache.toolbar->children();
    if (children.empty() && cache.toolbar->isGone()) {
        cache.toolbar.reset();
        lookUp();
        if (!cache.toolbar) return std::nullopt;
        children = cache.toolbar->children();
    }
    const bool same = !cache.toolbarButtons.empty() &&
                      std::ranges::equal(children, cache.toolbarChildren, [](const AXNode& a, const AXNode& b) {
                          return a.isSameElement(b);
                      });
    if (same) return cache.toolbarButtons;
    cache.toolbarButtons = velloquart::quickAccessButtons(children);
    cache.toolbarChildren = std::move(children);
    return cache.toolbarButtons;
}

std::optional<AXNode> OfficeHost::menuItem(const std::vector<std::string>& path) const {
    auto current = app_.element("AXMenuBar");
    if (!current || path.empty()) return current;
    for (std::size_t level = 0; level < path.size(); ++level) {
        std::vector<AXNode> candidates;
        // A menu of the bar that is itself the menu (AT-SPI's menus) lists its items; a Mac menu bar
        // item or menu item lists the menu that does.
        if (level == 0 || current->role() == "AXMenu") {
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
