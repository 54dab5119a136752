// Windows, ribbon and tabs.
#include "VelloquartCore/OfficeHost/OfficeHost.h"

#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Executor/ExecError.h"
#include "VelloquartCore/Text/CaseMapping.h"

#include <algorithm>

namespace velloquart {

std::optional<OfficeHost> OfficeHost::forBundle(const CorePlatform& platform, const std::string& bundleID) {
    for (const auto& running : platform.workspace.runningApplications()) {
        if (running.bundleIdentifier == bundleID) return OfficeHost(platform, running.processIdentifier, bundleID);
    }
    return std::nullopt;
}

OfficeHost::OfficeHost(const CorePlatform& platform, std::int32_t pid, std::string bundleID)
    : OfficeHost(platform, pid, std::move(bundleID), Timeouts{}) {}

OfficeHost::OfficeHost(const CorePlatform& platform, std::int32_t pid, std::string bundleID, Timeouts timeouts)
    : platform_(platform),
      timeouts_(timeouts),
      pid_(pid),
      app_(platform.ax.createApplication(pid)),
      bundleID_(std::move(bundleID)) {
    if (app_.el()) (void)app_.el()->setMessagingTimeout(timeouts_.request);
}

std::vector<AXNode> OfficeHost::windows() const { return app_.elements("AXWindows"); }

OfficeHost::MainWindowLookup OfficeHost::lookUpMainWindow() const {
    if (!app_.el()) return {};
    const auto main = app_.el()->copyAttributeValue("AXMainWindow");
    // A hung application answers no other request either.
    if (didNotAnswer(main.status)) return {std::nullopt, false};
    if (const auto* el = main.value ? std::get_if<AXElementRef>(&*main.value) : nullptr; el && *el) {
        return {AXNode(*el), true};
    }
    for (const auto& window : windows()) {
        if (window.subrole() == "AXStandardWindow") return {window, true};
    }
    return {};
}

std::optional<AXNode> OfficeHost::mainWindow() const { return lookUpMainWindow().window; }

AXNode OfficeHost::requireMainWindow() const {
    auto lookup = lookUpMainWindow();
    if (!lookup.answered) throw ExecError::notResponding();
    if (!lookup.window) throw ExecError::noRibbon();
    return std::move(*lookup.window);
}

std::optional<AXNode> OfficeHost::focusedWindow() const { return app_.element("AXFocusedWindow"); }

std::optional<AXNode> OfficeHost::ribbonIn(const AXNode& main) const {
    const auto described = main.first(
        3, [](const AXNode& node) { return node.role() == "AXTabGroup" && text::lowercased(node.desc()) == "ribbon"; });
    if (described) return described;
    // Localised Office versions may describe the ribbon differently.
    return main.first(3, [](const AXNode& node) { return node.role() == "AXTabGroup"; });
}

std::optional<AXNode> OfficeHost::ribbon() const {
    const auto main = mainWindow();
    return main ? ribbonIn(*main) : std::nullopt;
}

AXNode OfficeHost::requireRibbon() const {
    auto ribbon = ribbonIn(requireMainWindow());
    if (!ribbon) throw ExecError::noRibbon();
    return std::move(*ribbon);
}

namespace {

std::vector<AXNode> childrenWithRole(const AXNode& parent, std::string_view role) {
    std::vector<AXNode> out;
    for (auto& child : parent.children()) {
        if (child.role() == role) out.push_back(std::move(child));
    }
    return out;
}

bool isSelected(const AXNode& tab) { return tab.intValue() == 1; }

bool titleMatches(const AXNode& node, const std::string& normalizedName) {
    return normalize(node.title()) == normalizedName;
}

}  // namespace

std::vector<AXNode> OfficeHost::tabs() const {
    const auto ribbon = this->ribbon();
    return ribbon ? childrenWithRole(*ribbon, "AXRadioButton") : std::vector<AXNode>{};
}

std::optional<std::string> OfficeHost::selectedTabName() const {
    for (const auto& tab : tabs()) {
        if (isSelected(tab)) return tab.title();
    }
    return std::nullopt;
}

std::optional<AXNode> OfficeHost::tab(const std::string& name) const {
    const std::string wanted = normalize(name);
    for (const auto& tab : tabs()) {
        if (titleMatches(tab, wanted)) return tab;
    }
    return std::nullopt;
}

std::optional<AXNode> OfficeHost::tabContent(const AXNode& ribbon, const std::string& name) const {
    const std::string wanted = normalize(name);
    const auto areas = childrenWithRole(ribbon, "AXScrollArea");
    for (const auto& area : areas) {
        if (normalize(area.desc()).starts_with(wanted + " tab")) return area;
    }
    if (areas.size() != 1) return std::nullopt;
    // A single undescribed area shows whichever tab is selected.
    for (const auto& tab : childrenWithRole(ribbon, "AXRadioButton")) {
        if (isSelected(tab)) return titleMatches(tab, wanted) ? std::optional(areas.front()) : std::nullopt;
    }
    return std::nullopt;
}

AXNode OfficeHost::selectTab(const std::string& name) const {
    const auto ribbon = requireRibbon();
    const std::string wanted = normalize(name);
    const auto row = ribbon.children();
    std::optional<AXNode> tab;
    for (const auto& candidate : row) {
        if (candidate.role() == "AXRadioButton" && titleMatches(candidate, wanted)) {
            tab = candidate;
            break;
        }
    }
    if (!tab) {
        try {
            return selectOverflowTab(ribbon, name);
        } catch (const ExecError& error) {
            // A row that went stale while it was read hides every tab.
            if (std::ranges::any_of(row, [](const AXNode& node) { return node.isGone(); })) throw error.becauseGone();
            throw;
        }
    }
    // NOTE: pressing the selected tab collapses Office's ribbon, so a tab already showing is left alone.
    if (isSelected(*tab) && tabContent(ribbon, name)) return *tab;
    if (!tab->press() && tab->isGone()) throw ExecError::tabNotFound(name).becauseGone();
    (void)poll(clock(), kTabContentWaitMs, kPollIntervalMs, [&] { return tabContent(ribbon, name); });
    return *tab;
}

AXNode OfficeHost::selectOverflowTab(const AXNode& ribbon, const std::string& name) const {
    // NOTE: tabs that do not fit in the window are items of a menu button in the tab group.
    for (const auto& more : childrenWithRole(ribbon, "AXMenuButton")) {
        if (tabContent(ribbon, name)) return more;
        std::optional<AXNode> menu;
        try {
            menu = open(more, more.name());
        } catch (const ExecError&) {
            continue;
        }
        const auto item = findItem(ControlRef{name, std::nullopt, 1, false}, *menu);
        if (!item) {
            escape();
            continue;
        }
        item->press();
        (void)poll(clock(), kTabContentWaitMs, kPollIntervalMs, [&] { return tabContent(ribbon, name); });
        return more;  // the item went with its menu
    }
    throw ExecError::tabNotFound(name);
}

}  // namespace velloquart
