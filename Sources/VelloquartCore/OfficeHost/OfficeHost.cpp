// Windows, ribbon and tabs.
#include "VelloquartCore/OfficeHost/OfficeHost.h"

#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/OfficeHost/DialectTable.h"
#include "VelloquartCore/OfficeHost/ExecError.h"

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
      dialect_(dialectFor(bundleID)),
      pid_(pid),
      app_(platform.ax.createApplication(pid)),
      bundleID_(std::move(bundleID)) {
    if (app_.el()) (void)app_.el()->setMessagingTimeout(timeouts_.request);
}

std::vector<AXNode> OfficeHost::windows() const { return app_.elements("AXWindows"); }

OfficeHost::MainWindowLookup OfficeHost::lookUpMainWindow() const {
    if (cache_->silent) return {std::nullopt, false};
    if (cache_->window) return {cache_->window, true};
    if (!app_.el()) return {};
    const auto main = app_.el()->copyAttributeValue("AXMainWindow");
    // A hung application answers no other request either: until the next step's check it is not asked
    // again, so that a step costs one time-out, not one per look.
    if (didNotAnswer(main.status)) {
        cache_->silent = true;
        return {std::nullopt, false};
    }
    if (const auto* el = main.value ? std::get_if<AXElementRef>(&*main.value) : nullptr; el && *el) {
        cache_->window = AXNode(*el);
        return {cache_->window, true};
    }
    for (const auto& window : windows()) {
        if (window.subrole() == "AXStandardWindow") {
            cache_->window = window;
            return {window, true};
        }
    }
    return {};
}

namespace {

enum WindowEntry : std::size_t { kWindowRole, kWindowMain, kWindowPosition, kWindowSize };
enum RibbonEntry : std::size_t { kRibbonRole, kRibbonChildren, kRibbonValueDescription, kRibbonValue };

// The tab a ribbon's value names (its description of the value, else the value); empty when it says
// nothing.
std::string shownIn(const std::vector<AXAttributeResult>& entries, std::size_t description, std::size_t value) {
    for (const std::size_t entry : {description, value}) {
        if (auto text = textOf(entries[entry].value); !text.empty()) return text;
    }
    return {};
}

bool sameElements(const std::vector<AXElementRef>& now, const std::vector<AXSnap>& before) {
    return now.size() == before.size() && std::ranges::equal(now, before, [](const auto& el, const AXSnap& snap) {
               return el && snap.node.el() && el->isEqual(*snap.node.el());
           });
}

}  // namespace

bool OfficeHost::checkRemembered() const {
    TreeCache& cache = *cache_;
    cache.silent = false;
    cache.unchanged = true;
    cache.forgetCurrent();
    if (!cache.window || !cache.window->el()) return false;
    static const std::vector<std::string> windowAttributes{"AXRole", "AXMain", "AXPosition", "AXSize"};
    const auto window = cache.window->el()->copyMultipleAttributeValues(windowAttributes);
    const auto& w = window.entries;
    const bool windowHolds = window.status == AXStatus::success && w.size() == windowAttributes.size() &&
                             textOf(w[kWindowRole].value) == "AXWindow" &&
                             // Another window of the application in front: everything read was of the old one.
                             !(w[kWindowMain].value && *w[kWindowMain].value == AXValue(false));
    if (!windowHolds) {
        cache.silent = didNotAnswer(window.status);
        cache.forgetAll();
        return true;
    }
    const bool moved = cache.windowPosition &&
                       (w[kWindowPosition].value != cache.windowPosition || w[kWindowSize].value != cache.windowSize);
    cache.windowPosition = w[kWindowPosition].value;
    cache.windowSize = w[kWindowSize].value;
    // The labels hold wherever the window is; the frames do not.
    if (moved) cache.forgetRow();
    if (!cache.ribbon || !cache.ribbon->el()) return moved;
    static const std::vector<std::string> ribbonAttributes{"AXRole", "AXChildren", "AXValueDescription", "AXValue"};
    const auto ribbon = cache.ribbon->el()->copyMultipleAttributeValues(ribbonAttributes);
    const auto& r = ribbon.entries;
    if (ribbon.status != AXStatus::success || r.size() != ribbonAttributes.size() ||
        textOf(r[kRibbonRole].value) != "AXTabGroup") {
        cache.silent = didNotAnswer(ribbon.status);
        cache.forgetRibbon();
        return moved;
    }
    const auto* children =
        r[kRibbonChildren].value ? std::get_if<std::vector<AXElementRef>>(&*r[kRibbonChildren].value) : nullptr;
    if (!children || !sameElements(*children, cache.row)) cache.forgetRow();
    if (children && !children->empty()) {
        cache.children.emplace(children->begin(), children->end());
        cache.shownTab = shownIn(r, kRibbonValueDescription, kRibbonValue);
    }
    return moved;
}

std::optional<AXNode> OfficeHost::mainWindow() const { return lookUpMainWindow().window; }

AXNode OfficeHost::requireMainWindow() const {
    auto lookup = lookUpMainWindow();
    if (!lookup.answered) throw ExecError::notResponding();
    if (!lookup.window) throw ExecError::noRibbon();
    return std::move(*lookup.window);
}

std::optional<AXRect> OfficeHost::windowFrame() const {
    if (!cache_->windowPosition || !cache_->windowSize) {
        const auto main = mainWindow();
        if (!main || !main->el()) return std::nullopt;
        static const std::vector<std::string> attributes{"AXPosition", "AXSize"};
        const auto read = main->el()->copyMultipleAttributeValues(attributes);
        if (read.status != AXStatus::success || read.entries.size() != attributes.size()) return std::nullopt;
        cache_->windowPosition = read.entries[0].value;
        cache_->windowSize = read.entries[1].value;
    }
    return frameOf(cache_->windowPosition, cache_->windowSize);
}

std::optional<AXNode> OfficeHost::focusedWindow() const { return app_.element("AXFocusedWindow"); }

std::optional<AXNode> OfficeHost::ribbonIn(const AXNode& main) const {
    if (cache_->ribbon) return cache_->ribbon;
    const auto found = dialect_->findRibbon(main, cache_->toolbar);
    if (!found) return std::nullopt;
    cache_->ribbon = found->node;
    // The look read the ribbon's children: the row needs no second read of them.
    if (cache_->unchanged && !found->children.empty()) cache_->children = found->children;
    return cache_->ribbon;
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

std::vector<AXSnap> OfficeHost::ribbonRow(const AXNode& ribbon) const {
    const bool remembered = cache_->ribbon && cache_->ribbon->isSameElement(ribbon);
    std::vector<AXNode> children;
    if (remembered && cache_->children) {
        children = *cache_->children;
    } else {
        children = ribbon.children();
        if (remembered && cache_->unchanged && !children.empty()) cache_->children = children;
    }
    std::vector<AXSnap> row;
    for (auto& child : children) {
        const auto known = !remembered ? cache_->row.end() : std::ranges::find_if(cache_->row, [&](const AXSnap& snap) {
            return snap.node.isSameElement(child);
        });
        if (known != cache_->row.end()) {
            row.push_back(*known);
        } else if (auto snap = snapshot(child, 0, {}); !snap.empty()) {
            row.push_back(std::move(snap.front()));
        }
    }
    if (remembered) cache_->row = row;
    return row;
}

std::vector<AXSnap> OfficeHost::contentSnapshot(const AXNode& area,
                                                const std::function<void(const std::vector<AXSnap>&)>& partRead) const {
    if (const auto* known = rememberedContent(area)) return *known;
    auto snaps = snapshotInParts(area, dialect_->contentDepth(), structuralRoles(), partRead);
    rememberContent(area, snaps);
    return snaps;
}

void OfficeHost::readAhead(const std::function<bool()>& stop) const {
    const auto ribbon = this->ribbon();
    if (!ribbon) return;
    for (const auto& child : ribbonRow(*ribbon)) {
        if (!dialect_->holdsShownContent(child) || rememberedContent(child.node)) continue;
        const auto snaps = snapshotUnless(child.node, dialect_->contentDepth(), structuralRoles(), stop);
        if (!snaps) return;
        rememberContent(child.node, *snaps);
    }
}

const std::vector<AXSnap>* OfficeHost::rememberedContent(const AXNode& area) const {
    for (const auto& content : cache_->contents) {
        if (content.area.isSameElement(area)) return &content.snaps;
    }
    return nullptr;
}

void OfficeHost::rememberContent(const AXNode& area, const std::vector<AXSnap>& snaps) const {
    // Only an area of the remembered row is kept: the row's check stands for it.
    const bool inRow =
        std::ranges::any_of(cache_->row, [&](const AXSnap& snap) { return snap.node.isSameElement(area); });
    if (inRow) cache_->contents.push_back({area, snaps});
}

std::optional<std::string> OfficeHost::shownTab(const AXNode& ribbon) const {
    const bool checked = cache_->shownTab && cache_->ribbon && cache_->ribbon->isSameElement(ribbon);
    std::string shown;
    if (checked) {
        shown = *cache_->shownTab;
    } else {
        static const std::vector<std::string> attributes{"AXValueDescription", "AXValue"};
        if (!ribbon.el()) return std::nullopt;
        const auto read = ribbon.el()->copyMultipleAttributeValues(attributes);
        if (read.status != AXStatus::success || read.entries.size() != attributes.size()) return std::nullopt;
        shown = shownIn(read.entries, 0, 1);
    }
    if (shown.empty()) return std::nullopt;
    return shown;
}

namespace {

std::vector<AXNode> childrenWithRole(const AXNode& parent, std::string_view role) {
    std::vector<AXNode> out;
    for (auto& child : parent.children()) {
        if (child.role() == role) out.push_back(std::move(child));
    }
    return out;
}

}  // namespace

std::vector<AXNode> OfficeHost::tabs() const {
    const auto ribbon = this->ribbon();
    if (!ribbon) return {};
    std::vector<AXNode> tabs;
    for (auto& snap : ribbonRow(*ribbon)) {
        if (snap.role == "AXRadioButton") tabs.push_back(std::move(snap.node));
    }
    return tabs;
}

std::optional<std::string> OfficeHost::selectedTabName() const {
    for (const auto& tab : tabs()) {
        if (isSelectedTab(tab)) return tab.title();
    }
    return std::nullopt;
}

std::optional<AXNode> OfficeHost::tab(const std::string& name) const {
    const auto ribbon = this->ribbon();
    if (!ribbon) return std::nullopt;
    const std::string wanted = normalize(name);
    for (auto& snap : ribbonRow(*ribbon)) {
        if (snap.role == "AXRadioButton" && normalize(snap.title) == wanted) return std::move(snap.node);
    }
    return std::nullopt;
}

std::optional<AXNode> OfficeHost::tabContent(const AXNode& ribbon, const std::string& name) const {
    return dialect_->tabContent(ribbonRow(ribbon), normalize(name), [&] { return shownTab(ribbon); });
}

AXNode OfficeHost::selectTab(const std::string& name) const {
    const auto ribbon = requireRibbon();
    const std::string wanted = normalize(name);
    const auto row = ribbonRow(ribbon);
    const auto found = std::ranges::find_if(
        row, [&](const AXSnap& snap) { return snap.role == "AXRadioButton" && normalize(snap.title) == wanted; });
    if (found == row.end()) {
        try {
            return selectOverflowTab(ribbon, name);
        } catch (const ExecError& error) {
            // A row that went stale while it was read hides every tab.
            if (std::ranges::any_of(row, [](const AXSnap& snap) { return snap.node.isGone(); })) {
                throw error.becauseGone();
            }
            throw;
        }
    }
    const AXNode& tab = found->node;
    // NOTE: pressing the selected tab collapses Office's ribbon, so a tab already showing is left alone.
    const auto shown = shownTab(ribbon);
    const bool showing = shown ? normalize(*shown) == wanted : isSelectedTab(tab);
    if (showing && tabContent(ribbon, name)) return tab;
    if (!press(tab) && tab.isGone()) throw ExecError::tabNotFound(name).becauseGone();
    // The ribbon names the tab it shows in one request: the content is looked for once it says so.
    (void)poll(clock(), kTabContentWaitMs, kPollIntervalMs, [&]() -> std::optional<AXNode> {
        const auto now = shownTab(ribbon);
        if (now && normalize(*now) != wanted) return std::nullopt;
        return tabContent(ribbon, name);
    });
    return tab;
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
        press(*item);
        (void)poll(clock(), kTabContentWaitMs, kPollIntervalMs, [&] { return tabContent(ribbon, name); });
        return more;  // the item went with its menu
    }
    throw ExecError::tabNotFound(name);
}

}  // namespace velloquart
