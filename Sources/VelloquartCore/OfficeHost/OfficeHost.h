#pragma once
// The adapter to one running Office application: windows, ribbon, tabs, controls, popups, menus,
// dialogs and synthetic keys. The main window, the ribbon, its row of tabs and the snapshots of tab
// contents are remembered between operations (`TreeCache`, shared by copies of a host) and checked at
// the start of each step (`checkRemembered`); everything else is read afresh.
// Operations block the calling thread (a worker, never the main or tap thread); a host and its copies
// are used by one thread at a time.
#include "VelloquartCore/AXKit/AXNode.h"
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/Keymap/ControlRef.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartCore/OfficeHost/HostDialect.h"
#include "VelloquartCore/OfficeHost/TreeCache.h"
#include "VelloquartCore/Platform/CorePlatform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velloquart {

class ExecError;

class OfficeHost {
public:
    // How long, in seconds, a request waits for the application's answer.
    struct Timeouts {
        // Any request: no single request to a hung application blocks longer.
        double request = 1.0;
        // An action that opens a popup. Office answers the action that opens a pop-up menu only once
        // the menu has closed again, so that answer is not waited for; the popup wait that follows
        // decides, and lasts as much longer as the action was not waited for.
        double popupAction = 0.1;
    };

    // The first running application with that bundle identifier; nothing when none runs.
    static std::optional<OfficeHost> forBundle(const CorePlatform& platform, const std::string& bundleID);
    OfficeHost(const CorePlatform& platform, std::int32_t pid, std::string bundleID);
    OfficeHost(const CorePlatform& platform, std::int32_t pid, std::string bundleID, Timeouts timeouts);

    std::int32_t pid() const { return pid_; }
    const AXNode& app() const { return app_; }
    const std::string& bundleID() const { return bundleID_; }
    Clock& clock() const { return platform_.clock; }

    // --- What is remembered
    // Checks what was read before against the application, in a batched request for the window and
    // one for the ribbon, and forgets what no longer holds: a window gone, no longer main or no longer
    // answering drops everything; a ribbon gone drops the ribbon, its row and the contents; a row of
    // other elements, or a window moved or resized, drops the row and the contents. A row found the
    // same is used without reading it again until the host next performs an action. Returns whether
    // the window moved or changed size (frames read before are then out of date).
    bool checkRemembered() const;
    // Forgets everything read before: an element met during a step had gone stale.
    void forgetRemembered() const { cache_->forgetAll(); }

    // --- Windows, ribbon and tabs
    std::vector<AXNode> windows() const;
    // The main window; a hung application costs one request's time-out, not one per fallback.
    std::optional<AXNode> mainWindow() const;
    // The same, or throws notResponding when the application did not answer and noRibbon when it
    // has no main window.
    AXNode requireMainWindow() const;
    std::optional<AXNode> focusedWindow() const;
    // The main window's frame as the last check found it; read (one request) when not known yet.
    std::optional<AXRect> windowFrame() const;
    std::optional<AXNode> ribbon() const;
    // The same, or throws notResponding or noRibbon.
    AXNode requireRibbon() const;
    std::vector<AXNode> tabs() const;
    std::optional<std::string> selectedTabName() const;
    std::optional<AXNode> tab(const std::string& name) const;
    std::optional<AXNode> tabContent(const AXNode& ribbon, const std::string& name) const;
    // Where this application's tree differs from Office's: which row elements hold the shown tab's
    // controls and how deep.
    const HostDialect& dialect() const { return *dialect_; }
    // The ribbon's children with their labels: one request, and one more for each element not seen
    // in the row before; none while the row checked at this step's start is current.
    std::vector<AXSnap> ribbonRow(const AXNode& ribbon) const;
    // A tab content area's controls down to kTabContentDepth, read once while the area stays in the
    // remembered row. While it is read, `partRead` (when given) has what was read so far after each
    // of the area's children (its groups).
    std::vector<AXSnap> contentSnapshot(const AXNode& area,
                                        const std::function<void(const std::vector<AXSnap>&)>& partRead = {}) const;
    // Reads and remembers the shown tab's content while the user thinks; gives up, keeping nothing of
    // that area, as soon as `stop` says so (asked before each request).
    void readAhead(const std::function<bool()>& stop) const;
    // The tab the ribbon says it shows (its value); nothing while it is collapsed or says nothing.
    std::optional<std::string> shownTab(const AXNode& ribbon) const;
    // Selects the tab and waits up to 0.8 s for its content. Throws noRibbon, notResponding or
    // tabNotFound.
    AXNode selectTab(const std::string& name) const;

    // --- Actions
    // Every action goes through the host, which afterwards reads the ribbon's row afresh rather than
    // trusting the step's check: a press may change it. Press returns false when the action failed.
    bool press(const AXNode& element) const;
    void setAttribute(const AXNode& element, std::string_view attribute, const AXValue& value) const;

    // --- Controls, popups, menus and dialogs
    // How deep a search for a control looks below Office's tab content area (other applications'
    // dialects say theirs), and for an item below a popup.
    static constexpr int kTabContentDepth = 8;
    // How deep below the main window the ribbon is looked for.
    static constexpr int kRibbonDepth = 3;
    // How deep below the main window the Quick Access Toolbar is looked for.
    static constexpr int kToolbarDepth = 2;
    static constexpr int kPopupDepth = 12;

    // Throws noRibbon, notResponding, tabNotFound or controlNotFound.
    AXNode findControl(const ControlRef& ref, const std::string& tab) const { return controlSnap(ref, tab).node; }
    // The same with the labels, state and frame the tab's snapshot read for it.
    AXSnap controlSnap(const ControlRef& ref, const std::string& tab) const;
    // The item in the popup `root`: from the popup's remembered snapshot when it is there, else from a
    // snapshot read now.
    std::optional<AXNode> findItem(const ControlRef& ref, const AXNode& root) const;
    // The same with the labels, state and frame the popup's snapshot read for it.
    std::optional<AXSnap> itemSnap(const ControlRef& ref, const AXNode& root) const;
    // A popup's items down to kPopupDepth, read now and remembered for findItem.
    std::vector<AXSnap> popupSnapshot(const AXNode& popup) const;
    std::vector<AXNode> popupWindows() const;
    std::optional<AXNode> openPopup(const std::string& title) const;
    // The popup that belongs to the control, opening it when needed. Throws popupDidNotOpen.
    AXNode open(const AXNode& control, const std::string& label) const;
    std::optional<AXNode> menuItem(const std::vector<std::string>& path) const;
    std::optional<AXNode> frontDialog() const;
    // The Quick Access Toolbar's buttons (see QuickAccessToolbar.h): remembered while the toolbar's
    // children are the same elements, which one request checks. Nothing when the window has none.
    std::optional<std::vector<AXSnap>> quickAccessButtons(const AXNode& mainWindow) const;

    // --- Synthetic keyboard input
    // Throws badKeys when the combination does not parse.
    void postKeys(const std::string& combo) const;
    // One key, down then up, with those modifier flags.
    void postKey(std::uint16_t keyCode, std::uint64_t flags) const;
    void typeText(const std::string& text) const;
    void escape() const;
    // The text of Excel's status-bar mode field ("Ready", "Enter", "Edit" …), when there is one.
    std::optional<std::string> excelCellMode() const;
    // Excel's status-bar mode field (the status bar's first static text) and what it showed when found.
    struct CellModeField {
        AXNode text;
        std::string mode;
    };
    std::optional<CellModeField> excelCellModeField() const;

private:
    struct MainWindowLookup {
        std::optional<AXNode> window;
        bool answered = true;
    };
    MainWindowLookup lookUpMainWindow() const;
    std::optional<AXNode> ribbonIn(const AXNode& mainWindow) const;
    const std::vector<AXSnap>* rememberedContent(const AXNode& area) const;
    void rememberContent(const AXNode& area, const std::vector<AXSnap>& snaps) const;

    void acted() const {
        cache_->unchanged = false;
        cache_->forgetCurrent();
    }
    std::optional<AXNode> attachedPopup(const AXNode& control) const;
    // A tab that is not among the tab group's radio buttons, chosen from its overflow menu; returns
    // that menu's button.
    AXNode selectOverflowTab(const AXNode& ribbon, const std::string& name) const;
    std::optional<AXNode> newPopup(const AXNode& control, const std::string& label, const std::vector<AXNode>& before,
                                   std::uint32_t timeoutMs) const;
    // Focuses the control and posts Return, then waits for its popup.
    std::optional<AXNode> openFromKeyboard(const AXNode& control, const std::string& label,
                                           const std::vector<AXNode>& before) const;
    // Performs an action that may open `control`'s popup, then waits up to `waitMs` for the popup.
    std::optional<AXNode> openWith(const AXNode& target, std::string_view action, const AXNode& control,
                                   const std::string& label, const std::vector<AXNode>& before,
                                   std::uint32_t waitMs) const;
    void post(const std::optional<KeyEvent>& event) const;

    CorePlatform platform_;
    Timeouts timeouts_;
    // Where this application's tree differs from the others' (DialectTable.h).
    std::shared_ptr<const HostDialect> dialect_;
    std::shared_ptr<TreeCache> cache_ = std::make_shared<TreeCache>();
    std::int32_t pid_;
    AXNode app_;
    std::string bundleID_;
};

}  // namespace velloquart
