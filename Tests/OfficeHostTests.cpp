// The Office host on the simulated desktop: windows, the ribbon and its tabs, controls, popups,
// menus, dialogs, synthetic keys and the cell mode. Waits are checked exactly on the virtual clock.
// Tests/Fixtures/Sim/host-office.json: tab 100 ms, popup 50 ms, dialog 80 ms.
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SimTesting.h"
#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/Keys/KeyCombo.h"
#include "VelloquartCore/OfficeHost/ExecError.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartSim/Office/ModelLoader.h"

namespace velloquart {
namespace {

using namespace velloquart::testing;
using sim::SimRequest;

sim::OfficeModel hostModel() { return sim::ModelLoader::load(fixturePath("host-office.json")); }

// One simulated application and a host for it.
struct HostDesk {
    explicit HostDesk(sim::OfficeModel model = hostModel()) : office(desk.launch(std::move(model))) {}

    sim::SimDesktop desk;
    sim::SimOffice& office;
    CorePlatform platform = desk.corePlatform();
    OfficeHost host{platform, office.pid(), office.model().bundleIdentifier};

    AXNode control(std::string_view path, std::string_view role = {}) { return AXNode(office.element(path, role)); }
    void wait(double seconds) { desk.clock().sleep(seconds); }
    // Virtual milliseconds that `action` takes.
    std::int64_t msTaken(const std::function<void()>& action) {
        const double start = desk.clock().now();
        action();
        return std::llround((desk.clock().now() - start) * 1000);
    }
    void showTab(std::string_view title) {
        control(title, "AXRadioButton").press();
        wait(0.2);
    }
    void openFormatMenu() {
        control("Home > Format", "AXMenuButton").showMenu();
        wait(0.05);
    }
};

class OfficeHostTest : public ::testing::Test, protected HostDesk {};

// What an operation gave: the element ("AXButton 'Borders' #borders-2"), "none", or the error's message.
std::string shown(const std::optional<AXNode>& node) {
    if (!node) return "none";
    const std::string id = node->identifier();
    return node->description() + (id.empty() ? "" : " #" + id);
}

std::string outcome(const std::function<std::optional<AXNode>()>& operation) {
    try {
        return shown(operation());
    } catch (const ExecError& error) {
        return error.description();
    }
}

// --- Making a host; windows

TEST(OfficeHostMaking, TakesTheFirstRunningApplicationWithExactlyThatIdentifier) {
    sim::SimDesktop desk;
    CorePlatform platform = desk.corePlatform();
    desk.launchOther(std::nullopt);
    desk.launchOther("com.example.Other");
    const auto& first = desk.launch(hostModel());
    desk.launch(hostModel());

    const auto host = OfficeHost::forBundle(platform, "com.example.HostOffice");
    ASSERT_TRUE(host);
    EXPECT_EQ(host->pid(), first.pid());
    EXPECT_EQ(host->bundleID(), "com.example.HostOffice");
    EXPECT_EQ(host->mainWindow()->title(), "Book1");
    EXPECT_FALSE(OfficeHost::forBundle(platform, "com.example.hostoffice"));
    EXPECT_FALSE(OfficeHost::forBundle(platform, "com.example.Missing"));
}

TEST(OfficeHostMaking, NoRequestToAHungApplicationBlocksLongerThanOneSecond) {
    HostDesk d;
    d.office.requests().setHung(true);
    EXPECT_EQ(d.msTaken([&] { EXPECT_TRUE(d.host.windows().empty()); }), 1000);
    // "AXMainWindow" goes unanswered, so the fallback through "AXWindows" is not tried, and the
    // failure says the application is not answering rather than that it has no ribbon. Each step asks
    // once; within the step the application is not asked again.
    for (const auto& operation : std::vector<std::pair<std::string, std::function<std::string()>>>{
             {"selectTab", [&] { return outcome([&] { return d.host.selectTab("Home"); }); }},
             {"findControl",
              [&] { return outcome([&] { return d.host.findControl(ControlRef::parse("Bold"), "Home"); }); }},
         }) {
        (void)d.host.checkRemembered();  // a new step
        for (const int ms : {1000, 0}) {
            std::string result;
            EXPECT_EQ(d.msTaken([&] { result = operation.second(); }), ms) << operation.first;
            EXPECT_EQ(result, "The application isn't responding.") << operation.first;
        }
    }
    EXPECT_EQ(d.msTaken([&] { EXPECT_FALSE(d.host.mainWindow()); }), 0);
    d.office.requests().setHung(false);
    (void)d.host.checkRemembered();
    EXPECT_EQ(outcome([&] { return d.host.selectTab("NoSuchTab"); }), "Ribbon tab 'NoSuchTab' not found.");
}

TEST_F(OfficeHostTest, WindowsListTheMainWindowThenPopupsAndDialogs) {
    EXPECT_EQ(shown(host.mainWindow()), "AXWindow 'Book1'");
    EXPECT_TRUE(host.focusedWindow()->isSameElement(*host.mainWindow()));
    openFormatMenu();
    host.postKeys("cmd+1");
    wait(0.08);
    std::vector<std::string> titles;
    for (const auto& window : host.windows()) titles.push_back(window.title());
    EXPECT_EQ(titles, (std::vector<std::string>{"Book1", "Format", "Format Cells"}));
    EXPECT_EQ(shown(host.focusedWindow()), "AXWindow 'Format Cells'");
    EXPECT_EQ(shown(host.mainWindow()), "AXWindow 'Book1'");
}

TEST(OfficeHostWindows, WithoutAMainWindowAttributeTheFirstStandardWindowIsMain) {
    auto model = hostModel();
    model.window.mainWindowAttribute = false;
    HostDesk d(std::move(model));
    ASSERT_FALSE(d.host.app().attr("AXMainWindow"));
    d.host.postKeys("cmd+1");
    d.wait(0.08);
    EXPECT_EQ(shown(d.host.focusedWindow()), "AXWindow 'Format Cells'") << "a focused dialog is not the main window";
    EXPECT_EQ(shown(d.host.mainWindow()), "AXWindow 'Book1'");
    EXPECT_EQ(d.host.mainWindow()->subrole(), "AXStandardWindow");

    d.desk.terminate(d.office);
    EXPECT_TRUE(d.host.windows().empty());
    EXPECT_TRUE(d.host.checkRemembered()) << "the window is gone";
    EXPECT_FALSE(d.host.mainWindow());
    EXPECT_FALSE(d.host.focusedWindow());
}

// --- Ribbon and tabs

// Level by level below the main window, never inside a toolbar.
TEST(OfficeHostRibbon, PrefersTheTabGroupDescribedRibbonElseTakesTheFirstWithinThreeLevels) {
    struct Case {
        std::string description;
        int nesting;
        bool toolbarTabGroups;  // the Quick Access Toolbar's tab groups come first in pre-order
        std::string found;      // the ribbon's description, or "none"
    };
    const std::vector<Case> cases = {
        {"ribbon", 0, true, "ribbon"},
        {"Ribbon", 0, true, "Ribbon"},
        {"RIBBON", 2, true, "RIBBON"},  // three levels below the window
        {"Ruban", 0, false, "Ruban"},   // localised: the only tab group
        {"Ruban", 0, true, "Ruban"},    // the toolbar's insides are never looked at
        {"", 0, false, ""},
        {"ribbon bar", 0, true, "ribbon bar"},
        {"ribbon", 3, true, "none"},  // four levels down is out of reach
        {"ribbon", 3, false, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description + " nested " + std::to_string(c.nesting));
        auto model = hostModel();
        model.ribbon.description = c.description;
        model.ribbon.nesting = c.nesting;
        if (!c.toolbarTabGroups) model.quickAccessToolbar.clear();
        HostDesk d(std::move(model));
        const auto ribbon = d.host.ribbon();
        EXPECT_EQ(ribbon ? ribbon->desc() : "none", c.found);
        EXPECT_EQ(d.host.tabs().size(), c.found == "none" ? 0u : 5u);
    }
}

TEST_F(OfficeHostTest, TabsAreTheRibbonsRadioButtonsAndMatchByNormalisedTitle) {
    std::vector<std::string> titles;
    for (const auto& tab : host.tabs()) titles.push_back(tab.title());
    EXPECT_EQ(titles, (std::vector<std::string>{"Home", "Insert", "Draw…", "Page\u00A0Layout", "Data"}));
    EXPECT_EQ(host.selectedTabName(), "Home");
    showTab("Data");
    EXPECT_EQ(host.selectedTabName(), "Data");

    const std::pair<std::string, std::string> cases[] = {
        {"page layout", "AXRadioButton 'Page\u00A0Layout'"},
        {"Page Layout", "AXRadioButton 'Page\u00A0Layout'"},
        {"Draw", "AXRadioButton 'Draw…'"},
        {"draw...", "AXRadioButton 'Draw…'"},
        {" home\t", "AXRadioButton 'Home'"},
        {"Hom", "none"},
        {"Home tab", "none"},
    };
    for (const auto& [name, tab] : cases) EXPECT_EQ(shown(host.tab(name)), tab) << name;
}

TEST_F(OfficeHostTest, TabContentByDescriptionElseTheOnlyAreaWhileItsTabIsSelected) {
    struct Case {
        std::string showing;  // the selected tab
        std::string ribbon;   // "" for the ribbon, else the description of a toolbar tab group
        std::string name;
        bool found;
    };
    const std::vector<Case> cases = {
        {"Home", "", "Home", true},
        {"Home", "", "HOME", true},
        {"Home", "", "Hom", false},  // the name must be followed by " tab"
        {"Home", "", "Insert", false},
        {"Insert", "", "Home", true},    // Insert's area is described "Home tab"
        {"Insert", "", "Insert", true},  // and is the only one, shown for the selected tab
        {"Draw…", "", "Draw", true},
        {"Data", "", "Data", true},  // undescribed
        {"Data", "", "Home", false},
        {"Home", "One area", "Home", true},
        {"Home", "Two areas", "Home", false},
        {"Home", "None selected", "Home", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showing + " / " + c.ribbon + " / " + c.name);
        if (host.selectedTabName() != c.showing) showTab(c.showing);
        const auto ribbon = c.ribbon.empty() ? host.ribbon() : host.mainWindow()->first(3, [&](const AXNode& n) {
            return n.role() == "AXTabGroup" && n.desc() == c.ribbon;
        });
        ASSERT_TRUE(ribbon);
        const auto content = host.tabContent(*ribbon, c.name);
        EXPECT_EQ(content.has_value(), c.found);
        if (content) {
            EXPECT_EQ(content->role(), "AXScrollArea");
        }
    }
}

TEST(OfficeHostSelectTab, PressesAndWaitsForTheContentAtMostAboutEightHundredMilliseconds) {
    struct Case {
        std::string name;
        double tabDelay;
        bool collapsed;
        std::int64_t ms;  // virtual time selectTab takes
        std::size_t presses;
        std::string selected;  // what the application shows a while later
    };
    const std::vector<Case> cases = {
        {"Data", 0.1, false, 100, 1, "Data"},
        {"data", 0.13, false, 140, 1, "Data"},  // polled every 20 ms
        {"page layout", 0.1, false, 100, 1, "Page\u00A0Layout"},
        {"Home", 0.1, false, 0, 0, "Home"},    // showing: pressing would collapse it
        {"Home", 0.1, true, 100, 1, "Home"},   // selected but collapsed: pressed
        {"Data", 5.0, false, 800, 1, "Data"},  // content too late: the tab anyway
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (c.collapsed ? " collapsed" : ""));
        auto model = hostModel();
        model.ribbon.collapsed = c.collapsed;
        HostDesk d(std::move(model));
        d.office.setTabSwitchDelay(c.tabDelay);
        d.office.requests().resetCounts();
        std::optional<AXNode> tab;
        EXPECT_EQ(d.msTaken([&] { tab = d.host.selectTab(c.name); }), c.ms);
        EXPECT_EQ(d.office.requests().count(SimRequest::performAction), c.presses);
        EXPECT_EQ(normalize(tab->title()), normalize(c.name));
        d.wait(6);
        EXPECT_EQ(d.office.selectedTab(), c.selected);
        EXPECT_FALSE(d.office.ribbonCollapsed());
    }
}

TEST(OfficeHostSelectTab, ATabThatDoesNotFitIsChosenFromTheTabGroupsOverflowMenu) {
    auto model = hostModel();
    model.window.size.width = 260;  // Home, Insert and Draw… fit; Page Layout and Data overflow
    HostDesk d(std::move(model));
    ASSERT_FALSE(d.host.tab("Page Layout"));
    std::optional<AXNode> chosen;
    // The menu opens at 50 ms, its action comes back at 100 ms; the content comes 100 ms after the press.
    EXPECT_EQ(d.msTaken([&] { chosen = d.host.selectTab("page layout"); }), 200);
    EXPECT_EQ(shown(chosen), "AXMenuButton 'More Tabs'");
    EXPECT_EQ(d.office.selectedTab(), "Page\u00A0Layout");
    EXPECT_EQ(d.office.openPopupCount(), 0u);

    d.office.requests().resetCounts();
    EXPECT_EQ(d.msTaken([&] { d.host.selectTab("Page Layout"); }), 0) << "showing already: the menu is not opened";
    EXPECT_EQ(d.office.requests().count(SimRequest::performAction), 0u);
    EXPECT_EQ(outcome([&] { return d.host.selectTab("Review"); }), "Ribbon tab 'Review' not found.");
    EXPECT_EQ(d.office.openPopupCount(), 0u) << "the menu that did not hold it is closed again";
}

TEST(OfficeHostSelectTab, FindControlAndSelectTabReportTheFirstMissingLevel) {
    struct Case {
        std::function<void(sim::OfficeModel&)> change;
        std::string selectHome, selectReview, findBorders;
    };
    const std::vector<Case> cases = {
        {[](sim::OfficeModel&) {},
         "AXRadioButton 'Home'",
         "Ribbon tab ' Review ' not found.",
         "AXButton 'Borders' #borders-1"},
        {[](sim::OfficeModel& m) {
             m.ribbon.nesting = 3;
             m.quickAccessToolbar.clear();
         },
         "The ribbon isn't visible.",
         "The ribbon isn't visible.",
         "The ribbon isn't visible."},
        // The tab is there but shows nothing.
        {[](sim::OfficeModel& m) { m.ribbon.collapsed = true; },
         "AXRadioButton 'Home'",
         "Ribbon tab ' Review ' not found.",
         "Ribbon tab 'Home' not found."},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        auto model = hostModel();
        cases[i].change(model);
        HostDesk d(std::move(model));
        const ControlRef borders{"Borders", std::nullopt, 1, false};
        // Before selecting: a collapsed ribbon has no content for the control search.
        EXPECT_EQ(outcome([&] { return d.host.findControl(borders, "Home"); }), cases[i].findBorders);
        EXPECT_EQ(outcome([&] { return d.host.selectTab(" Review "); }), cases[i].selectReview);
        EXPECT_EQ(outcome([&] { return d.host.selectTab("Home"); }), cases[i].selectHome);
    }
    HostDesk quit;
    quit.desk.terminate(quit.office);
    EXPECT_EQ(outcome([&] { return quit.host.selectTab("Home"); }), "The ribbon isn't visible.");
}

// --- Controls and items

TEST_F(OfficeHostTest, FindControlSearchesTheShowingTabsContentThroughItsContainers) {
    const auto named = [](std::string name, std::int64_t occurrence = 1) {
        return ControlRef{std::move(name), std::nullopt, occurrence, false};
    };
    struct Case {
        ControlRef ref;
        std::string tab, result;
    };
    const std::vector<Case> cases = {
        {named("format"), "Home", "AXMenuButton 'Format'"},
        {named("Fill Color"), "home", "AXMenuButton 'Fill Color'"},
        {named("Borders"), "Home", "AXButton 'Borders' #borders-1"},
        {named("Borders", 2), "Home", "AXButton 'Borders' #borders-2"},  // inside a group of the same name
        {named("Borders", 3), "Home", "'Borders' not found on the Home tab."},
        {named("Cells"), "Home", "'Cells' not found on the Home tab."},  // a group is never a control
        {ControlRef{"Form", std::nullopt, 1, true}, "Home", "AXMenuButton 'Format'"},
        {ControlRef{"Format", "AXButton", 1, false}, "HOME", "'Format' not found on the HOME tab."},
        {named("Depth Eight"), "Home", "AXButton 'Depth Eight'"},
        {named("Depth Nine"), "Home", "'Depth Nine' not found on the Home tab."},
        {named("Sort"), "Data", "Ribbon tab 'Data' not found."},  // not selected
        {named("Sort"), "Review", "Ribbon tab 'Review' not found."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome([&] { return host.findControl(c.ref, c.tab); }), c.result)
            << c.ref.description() << " in " << c.tab;
    }
}

TEST_F(OfficeHostTest, FindControlReadsTheContentWithOneBatchedRequestPerElement) {
    ASSERT_TRUE(host.tab("Home"));  // the ribbon's row, read once and remembered
    office.requests().resetCounts();
    EXPECT_EQ(outcome([&] {
                  return host.findControl({"Nothing", std::nullopt, 1, false}, "Home");
              }),
              "'Nothing' not found on the Home tab.");
    // The area, 5 groups, 4 + 3 + 5 + 1 controls and containers, the combo box's button, and the 8
    // elements of the deep chain down to depth 8: Depth Nine, one level further, is never read.
    EXPECT_EQ(office.requests().count(SimRequest::copyMultiple), 28u);
}

// Read ahead while the user thinks: the shown tab's content is remembered for the next key, unless the
// next key came first, in which case nothing half-read is kept.
TEST_F(OfficeHostTest, ReadingAheadRemembersTheShownContentUnlessAKeyComesFirst) {
    const auto contentCost = [&] {
        const auto area = host.tabContent(host.requireRibbon(), "Home");
        EXPECT_TRUE(area);
        office.requests().resetCounts();
        if (area) (void)host.contentSnapshot(*area);
        return office.requests().count(SimRequest::copyMultiple);
    };
    for (const int requestsBeforeTheKey : {0, 5, 1000}) {
        SCOPED_TRACE(requestsBeforeTheKey);
        host.forgetRemembered();
        int asked = 0;
        host.readAhead([&] { return ++asked > requestsBeforeTheKey; });
        if (requestsBeforeTheKey < 1000) {
            EXPECT_EQ(asked, requestsBeforeTheKey + 1) << "it stopped as soon as the key came";
            EXPECT_EQ(contentCost(), 28u) << "and kept nothing half-read";
        } else {
            EXPECT_EQ(contentCost(), 0u) << "the content was remembered";
        }
    }
}

TEST_F(OfficeHostTest, FindItemSearchesAPopupAtOnceThroughItsGroups) {
    openFormatMenu();
    const auto popup = host.openPopup("Format");
    ASSERT_TRUE(popup);
    const auto item = [&](std::string name) {
        std::optional<AXNode> found;
        EXPECT_EQ(msTaken([&] { found = host.findItem({std::move(name), std::nullopt, 1, false}, *popup); }), 0);
        return shown(found);
    };
    EXPECT_EQ(item("column width"), "AXMenuItem 'Column Width…'");
    EXPECT_EQ(item("Format Cells"), "AXMenuItem 'Format Cells…'");
    EXPECT_EQ(item("Cell Size"), "none");
    EXPECT_EQ(item("Hide Rows"), "none") << "the submenu is not open";
}

// --- Popups

TEST_F(OfficeHostTest, PopupWindowsAreTheNonStandardWindowsAndOpenPopupTakesTheLastTitledOne) {
    EXPECT_TRUE(host.popupWindows().empty());
    openFormatMenu();
    control("Home > Format > Hide & Unhide").press();
    wait(0.05);
    std::vector<std::string> titles;
    for (const auto& popup : host.popupWindows()) titles.push_back(popup.title());
    EXPECT_EQ(titles, (std::vector<std::string>{"Format", ""}));

    EXPECT_EQ(shown(host.openPopup("FORMAT…")), "AXWindow 'Format'");
    EXPECT_EQ(host.openPopup("")->children().size(), 1u) << "a window without a title is titled \"\"";
    EXPECT_EQ(shown(host.openPopup("Hide & Unhide")), "none");
}

TEST(OfficeHostOpen, ShowsTheMenuThenPressesWaitingForTheNewPopup) {
    struct Case {
        std::string name;
        std::string result;
        std::int64_t ms;
        std::size_t actions;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        // Ribbon menus: open at 50 ms, seen once the action comes back "cannot complete" at 100 ms.
        {"Format", "AXWindow 'Format'", 100, 1, {}},
        {"Paste", "AXMenu ''", 100, 1, {}},  // attached; "For more options": never pressed
        {"Fill Color", "AXPopover ''", 60, 1, {}},
        // The menu action does nothing: 450 ms (last pass at 460), then the press, open at 960 (the
        // press came back at 560, and the wait gave a slow application the 900 ms not waited for).
        {"Insert", "AXWindow ''", 960, 2, {}},
        {"Dud", "'Dud' didn't open.", 460 + 700, 2, {"Home > Dud"}},
        {"Split", "'Split' didn't open.", 900, 1, {}},                      // more options: 900 ms, never pressed
        {"Lone", "'Lone' didn't open.", 0, 0, {}},                          // more options without the menu action
        {"Lower", "'Lower' didn't open.", 460 + 700, 2, {"Home > Lower"}},  // the marker is case-sensitive
        {"Inert", "'Inert' didn't open.", 0, 0, {}},
        {"Number Format", "AXMenu ''", 60, 1, {}},  // no action of its own: its button child is pressed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostDesk d;
        const AXNode control = d.host.findControl({c.name, std::nullopt, 1, false}, "Home");
        d.office.requests().resetCounts();
        std::string result;
        EXPECT_EQ(d.msTaken([&] { result = outcome([&] { return d.host.open(control, control.name()); }); }), c.ms);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(d.office.requests().count(SimRequest::performAction), c.actions);
        EXPECT_EQ(d.office.commandLog(), c.log);
    }
}

TEST(OfficeHostOpen, AHungApplicationFailsAsSoonWhateverThePopupActionsTimeOut) {
    // Against a hung application every request waits the 1 s time-out: the popup, the control's
    // children, actions, help and role, and whether it is gone. With no actions to read none is sent,
    // so the popup actions' short time-out and the longer popup waits it brings change nothing.
    std::map<bool, std::int64_t> ms;
    for (const bool shortTimeout : {false, true}) {
        SCOPED_TRACE(shortTimeout);
        HostDesk d;
        OfficeHost::Timeouts timeouts;
        if (!shortTimeout) timeouts.popupAction = timeouts.request;
        const OfficeHost host(d.platform, d.office.pid(), d.office.model().bundleIdentifier, timeouts);
        const AXNode format = host.findControl({"Format", std::nullopt, 1, false}, "Home");
        d.office.requests().setHung(true);
        std::string result;
        ms[shortTimeout] = d.msTaken([&] { result = outcome([&] { return host.open(format, "Format"); }); });
        EXPECT_EQ(result, "'Format' didn't open.");
    }
    EXPECT_EQ(ms[false], 6000);
    EXPECT_EQ(ms[true], 6000);
}

TEST_F(OfficeHostTest, OpenReturnsAPopupAlreadyThereWithoutAnyAction) {
    control("Home > Fill Color").showMenu();
    wait(0.05);
    office.requests().resetCounts();
    const AXNode fill = control("Home > Fill Color");
    EXPECT_EQ(msTaken([&] { EXPECT_EQ(shown(host.open(fill, "Fill Color")), "AXPopover ''"); }), 0);
    EXPECT_EQ(office.requests().count(SimRequest::performAction), 0u);

    openFormatMenu();
    office.requests().resetCounts();
    const AXNode format = control("Home > Format", "AXMenuButton");
    EXPECT_EQ(msTaken([&] { EXPECT_EQ(shown(host.open(format, "Format")), "AXWindow 'Format'"); }), 0);
    // A window titled like the label counts, whichever control opened it.
    EXPECT_EQ(shown(host.open(control("Home > Dud"), "format")), "AXWindow 'Format'");
    EXPECT_EQ(office.requests().count(SimRequest::performAction), 0u);
}

TEST_F(OfficeHostTest, APopupOpenBeforeTheActionIsNotTakenForTheNewOne) {
    openFormatMenu();
    const AXNode insert = control("Home > Insert");
    AXNode popup(nullptr);
    EXPECT_EQ(msTaken([&] { popup = host.open(insert, "Insert"); }), 960);
    EXPECT_EQ(popup.title(), "");
    EXPECT_EQ(shown(host.findItem({"Insert Sheet", std::nullopt, 1, false}, popup)), "AXMenuItem 'Insert Sheet'");
}

// --- Menus and dialogs

TEST_F(OfficeHostTest, MenuItemWalksTheMenuBarByNormalisedTitles) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "AXMenuBar ''"},
        {{"Edit"}, "AXMenuBarItem 'Edit'"},
        {{"edit", "find", "find"}, "AXMenuItem 'Find…'"},
        {{"Edit", "Find", "Replace"}, "AXMenuItem 'Replace…'"},
        {{"format", "cells"}, "AXMenuItem 'Cells…'"},
        {{"Format…", "Row", "Height"}, "AXMenuItem 'Height…'"},
        {{"View"}, "none"},
        {{"Find"}, "none"},                  // not a menu-bar title
        {{"Edit", "Cells"}, "none"},         // in another menu
        {{"Edit", "Undo", "More"}, "none"},  // no submenu
    };
    for (const auto& [path, item] : cases) {
        std::string joined;
        for (const auto& title : path) joined += title + ">";
        EXPECT_EQ(shown(host.menuItem(path)), item) << joined;
    }
    desk.terminate(office);
    EXPECT_EQ(shown(host.menuItem({})), "none");
}

TEST_F(OfficeHostTest, FrontDialogIsTheFocusedDialogElseASheetElseTheLastPopup) {
    EXPECT_EQ(shown(host.frontDialog()), "none");
    openFormatMenu();
    EXPECT_EQ(shown(host.frontDialog()), "AXWindow 'Format'");

    control("Home > Format > Column Width…").press();
    wait(0.08);
    openFormatMenu();
    ASSERT_EQ(host.popupWindows().size(), 1u);
    EXPECT_EQ(shown(host.frontDialog()), "AXSheet 'Column Width'") << "the main window has the focus";

    host.postKeys("cmd+1");
    wait(0.08);
    EXPECT_EQ(shown(host.frontDialog()), "AXWindow 'Format Cells'");
}

// --- Keys

TEST_F(OfficeHostTest, PostKeysSendsDownAndUpWithTheFlagsAndOurMarker) {
    const auto event = [&](std::uint16_t code, bool down, std::uint64_t flags) {
        return sim::PostedKeyEvent{office.pid(), KeyEvent{code, down, flags, u"", kSyntheticEventMarker}};
    };
    const auto cmdShift = kFlagCommand | kFlagShift;
    EXPECT_EQ(msTaken([&] { host.postKeys("cmd+shift+x"); }), 16);
    EXPECT_EQ(desk.keyPoster().posted(),
              (std::vector<sim::PostedKeyEvent>{event(7, true, cmdShift), event(7, false, cmdShift)}));
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"keys shift+cmd+x"});

    openFormatMenu();
    EXPECT_EQ(msTaken([&] { host.escape(); }), 16);
    EXPECT_EQ(office.openPopupCount(), 0u);
    const auto posted = desk.keyPoster().posted();
    EXPECT_EQ(std::vector(posted.end() - 2, posted.end()),
              (std::vector<sim::PostedKeyEvent>{event(53, true, 0), event(53, false, 0)}));
    EXPECT_NE(kSyntheticEventMarker, 0);
}

TEST_F(OfficeHostTest, PostKeysRefusesACombinationThatDoesNotParseAndSendsNothing) {
    for (const std::string combo : {"Cmd+Shift+Xylophone", "cmd+", "", "ctrl+nokey"}) {
        try {
            host.postKeys(combo);
            ADD_FAILURE() << "no error for " << combo;
        } catch (const ExecError& error) {
            EXPECT_EQ(error.kind(), ExecError::Kind::badKeys);
            EXPECT_EQ(error.payload(), std::vector<std::string>{combo});
            EXPECT_EQ(error.description(), "Can't parse shortcut '" + combo + "'.");
        }
    }
    EXPECT_TRUE(desk.keyPoster().posted().empty());
    EXPECT_DOUBLE_EQ(desk.clock().now(), 0);
}

TEST_F(OfficeHostTest, TypeTextSendsOneMarkedDownUpPairPerUtf16CodeUnit) {
    const auto units = [&](std::size_t from) {
        std::u16string out;
        const auto posted = desk.keyPoster().posted();
        for (auto it = posted.begin() + static_cast<std::ptrdiff_t>(from); it != posted.end(); ++it) {
            EXPECT_EQ(it->event.keyDown, (it - posted.begin() - static_cast<std::ptrdiff_t>(from)) % 2 == 0);
            EXPECT_EQ(it->event.keyCode, 0);
            EXPECT_EQ(it->event.flags, 0u);
            EXPECT_EQ(it->event.userData, kSyntheticEventMarker);
            EXPECT_EQ(it->pid, office.pid());
            out += it->event.unicodeString;
        }
        return out;
    };
    EXPECT_EQ(msTaken([&] { host.typeText("abc"); }), 48);
    EXPECT_EQ(units(0), u"aabbcc");
    EXPECT_EQ(office.cellMode(), "Enter");

    EXPECT_EQ(msTaken([&] { host.typeText("😀"); }), 32);
    EXPECT_EQ(units(6), u"\xD83D\xD83D\xDE00\xDE00");
    EXPECT_EQ(msTaken([&] { host.typeText(""); }), 0);
    EXPECT_EQ(desk.keyPoster().posted().size(), 10u);
}

TEST_F(OfficeHostTest, EventsThatCannotBeMadeAreSkipped) {
    // The key-down of a combination: the key-up still goes out.
    desk.keyPoster().failCreationWhen([](std::uint16_t, bool down) { return down; });
    EXPECT_EQ(msTaken([&] { host.postKeys("cmd+z"); }), 8);
    ASSERT_EQ(desk.keyPoster().posted().size(), 1u);
    EXPECT_FALSE(desk.keyPoster().posted()[0].event.keyDown);

    // The third event made is the key-down of "b": that unit goes out not at all.
    int made = 0;
    desk.keyPoster().failCreationWhen([&made](std::uint16_t, bool) { return ++made == 3; });
    host.typeText("abc");
    std::u16string sent;
    for (const auto& posted : desk.keyPoster().posted()) sent += posted.event.unicodeString;
    EXPECT_EQ(sent, u"aacc");
}

// --- Cell mode

TEST(OfficeHostCellMode, ReadsTheFirstTextOfTheStatusBarGroup) {
    struct Case {
        const char* what;
        std::function<void(sim::OfficeModel&)> change;
        std::optional<std::string> mode;
    };
    const std::vector<Case> cases = {
        {"as built", [](sim::OfficeModel&) {}, "Ready"},
        {"other letter case", [](sim::OfficeModel& m) { m.statusBar->description = "status bar"; }, std::nullopt},
        {"no texts", [](sim::OfficeModel& m) { m.statusBar->texts.clear(); }, std::nullopt},
        {"no status bar", [](sim::OfficeModel& m) { m.statusBar.reset(); }, std::nullopt},
        {"plain texts", [](sim::OfficeModel& m) { m.statusBar->cellMode = false; }, "Ready"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = hostModel();
        c.change(model);
        HostDesk d(std::move(model));
        EXPECT_EQ(d.host.excelCellMode(), c.mode);
    }
    HostDesk d;
    d.host.typeText("1");
    EXPECT_EQ(d.host.excelCellMode(), "Enter");
    d.host.postKeys("return");
    EXPECT_EQ(d.host.excelCellMode(), "Ready");
    d.desk.terminate(d.office);
    EXPECT_EQ(d.host.excelCellMode(), std::nullopt);
}

}  // namespace
}  // namespace velloquart
