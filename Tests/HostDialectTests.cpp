// The dialects: where the host finds the ribbon and a tab's controls in Office's tree and in
// LibreOffice's, on hand-made trees shaped like each (the simulator builds Office's shape only).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptedElement.h"
#include "VelloquartApp/KeyTipController/AnchorFinder.h"
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartCore/OfficeHost/DialectTable.h"
#include "VelloquartCore/OfficeHost/ExecError.h"
#include "VelloquartCore/OfficeHost/LibreOfficeDialect.h"
#include "VelloquartCore/OfficeHost/OfficeDialect.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartSim/System/SimWorkspace.h"
#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart {
namespace {

using namespace velloquart::testing;
using Element = std::shared_ptr<ScriptedElement>;

Element identified(Element element, std::string identifier) {
    element->attributes["AXIdentifier"] = std::move(identifier);
    return element;
}

Element tab(std::string title, bool selected, std::vector<Element> kids = {}) {
    auto element = scripted("AXRadioButton", std::move(title), std::move(kids));
    element->attributes["AXValue"] = selected ? 1.0 : 0.0;
    return element;
}

// Calc's tabbed interface as AT-SPI shows it: the main window leads down to its root pane, whose
// parent is VCL's own frame; that frame holds the root pane and the bar, whose tab strip lists the
// tabs; only the selected tab (Home) has children. The root pane also holds a tab group (the
// sidebar's), and the main window a hidden popup that names another parent, no window.
struct CalcTree {
    Element strangerParent = scripted("AXGroup", "elsewhere");
    Element bold = scripted("AXButton", "Bold");
    Element home = tab("Home", true, {scripted("AXGroup", "Home Tab", {scripted("AXToolbar", "", {bold})})});
    Element insert = tab("Insert", false);
    Element strip = identified(scripted("AXTabGroup", "", {tab("File", false), home, insert}), "ContextContainer");
    Element sidebarTabs = scripted("AXTabGroup", "Sidebar", {tab("Properties", true)});
    Element popup = scripted("AXGroup", "hidden popup");
    // The menus of the bar are the menus themselves, a submenu a menu among the items.
    Element optimalWidth = scripted("AXMenuItem", "Optimal Width...");
    Element columns = scripted("AXMenu", "Columns", {scripted("AXMenuItem", "Width..."), optimalWidth});
    Element format = scripted("AXMenu", "Format", {scripted("AXMenuItem", "Cells..."), columns});
    Element menuBar = scripted("AXMenuBar", "", {scripted("AXMenu", "Edit", {scripted("AXMenuItem", "Cut")}), format});
    Element rootPane =
        scripted("AXGroup", "Untitled 1 - LibreOffice Calc", {menuBar, scripted("AXGroup", "", {sidebarTabs})});
    Element main = scripted("AXWindow", "Untitled 1 - LibreOffice Calc",
                            {scripted("AXGroup", "", {popup, scripted("AXGroup", "", {rootPane})})});
    Element vclFrame = scripted(
        "AXWindow", "Untitled 1 - LibreOffice Calc",
        {rootPane, identified(scripted("AXGroup", "", {scripted("AXGroup", "box1", {strip})}), "NotebookBar")});

    CalcTree() { popup->parent = strangerParent; }
};

std::vector<AXSnap> rowOf(const Element& strip) { return snapshot(AXNode(strip), 1, {}); }

TEST(LibreOfficeDialect, FindsTheTabStripBesideTheRootPaneInTheFrameItLeadsToWhereOfficesLookFindsNone) {
    const CalcTree calc;
    std::optional<AXNode> toolbar;
    const auto found = LibreOfficeDialect().findRibbon(AXNode(calc.main), toolbar);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->node.isSameElement(AXNode(calc.strip)));
    EXPECT_EQ(found->node.identifier(), "ContextContainer");
    EXPECT_FALSE(toolbar);

    // Office's look stays within the main window's top levels, where Calc has no tab group.
    EXPECT_FALSE(OfficeDialect().findRibbon(AXNode(calc.main), toolbar));
}

TEST(LibreOfficeDialect, FindsNoBarWhenNoElementLeadsToAnotherFrame) {
    CalcTree calc;
    // The root pane's parent is the main window's panel, as in LibreOffice's interface without the bar.
    calc.rootPane->parent = calc.main->kids.front()->kids.back();
    std::optional<AXNode> toolbar;
    EXPECT_FALSE(LibreOfficeDialect().findRibbon(AXNode(calc.main), toolbar));
}

TEST(LibreOfficeDialect, ATabsControlsAreBelowTheTabItselfAndOnlyWhileItShows) {
    const CalcTree calc;
    const auto row = rowOf(calc.strip);
    struct Case {
        const char* wanted;
        std::optional<std::string> shown;  // what the strip's value names; nothing: the tabs' values decide
        Element content;                   // nothing: no content
    };
    const std::vector<Case> cases = {
        {"Home", "Home", calc.home},
        {"home", std::nullopt, calc.home},
        {"Insert", "Home", nullptr},
        {"Insert", std::nullopt, nullptr},
        // The strip names the tab it has just selected before the tab's value follows.
        {"Insert", "Insert", calc.insert},
        {"Data", "Home", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        const auto content = LibreOfficeDialect().tabContent(row, normalize(c.wanted), [&] { return c.shown; });
        ASSERT_EQ(content.has_value(), c.content != nullptr);
        if (content) {
            EXPECT_TRUE(content->isSameElement(AXNode(c.content)));
        }
    }
    const LibreOfficeDialect dialect;
    std::vector<std::string> holding;
    for (const auto& child : row) {
        if (dialect.holdsShownContent(child)) holding.push_back(child.title);
    }
    EXPECT_EQ(holding, std::vector<std::string>{"Home"});
    // Bold lies four levels below its tab, as Calc's buttons lie at up to twelve.
    EXPECT_TRUE(
        AXNode(calc.home).first(dialect.contentDepth(), [](const AXNode& node) { return node.title() == "Bold"; }));
}

// LibreOffice under a host: the application element of the Calc tree, keys that Calc reads (Return
// on a focused drop-down button opens its window a few frames later), on the virtual clock.
class LibreOfficeHost : public ::testing::Test, AXSystem, KeyEventPoster {
protected:
    static constexpr std::int32_t kPid = 42;

    LibreOfficeHost() {
        app->attributes["AXMainWindow"] = AXElementRef(calc.main);
        app->attributes["AXWindows"] = std::vector<AXElementRef>{calc.main};
        app->attributes["AXMenuBar"] = AXElementRef(calc.menuBar);
        calc.main->attributes["AXSubrole"] = std::string("AXStandardWindow");
        borders->writable.insert("AXFocused");
    }

    AXElementRef createApplication(std::int32_t) override { return app; }
    bool isProcessTrusted() const override { return true; }
    bool isProcessTrustedWithPrompt() override { return true; }

    std::optional<KeyEvent> createKeyEvent(std::uint16_t keyCode, bool keyDown) override {
        KeyEvent event;
        event.keyCode = keyCode;
        event.keyDown = keyDown;
        return event;
    }
    void postToPid(std::int32_t pid, const KeyEvent& event) override {
        posted.push_back({pid, event.keyCode, event.keyDown});
        const bool focused = borders->attributes["AXFocused"] == AXValue(true);
        if (opens && event.keyCode == kKeyReturn && event.keyDown && focused) {
            clock.scheduleAfter(0.04, [this] {
                app->attributes["AXWindows"] = std::vector<AXElementRef>{calc.main, dropDown};
            });
        }
    }

    struct Posted {
        std::int32_t pid;
        std::uint16_t keyCode;
        bool down;
        bool operator==(const Posted&) const = default;
    };

    CalcTree calc;
    Element borders = scripted("AXButton", "Borders (Shift to overwrite)");
    Element dropDown = scripted("AXWindow", "Borders");
    Element app = scripted("AXApplication", "soffice");
    bool opens = true;
    std::vector<Posted> posted;
    sim::VirtualClock clock;
    sim::SimWorkspace workspace;
    OfficeHost host{CorePlatform{*this, workspace, *this, clock}, kPid, "soffice"};
};

TEST_F(LibreOfficeHost, ADropDownOpensFromTheKeyboardAsANewWindowOfTheApplication) {
    const auto popup = host.open(AXNode(borders), "Borders");
    EXPECT_TRUE(popup.isSameElement(AXNode(dropDown)));
    EXPECT_EQ(borders->attributes["AXFocused"], AXValue(true));
    EXPECT_EQ(posted, (std::vector<Posted>{{kPid, kKeyReturn, true}, {kPid, kKeyReturn, false}}));
}

TEST_F(LibreOfficeHost, ADropDownThatDoesNotOpenFailsAfterTheKeyboardPopupWait) {
    opens = false;
    const double start = clock.now();
    try {
        (void)host.open(AXNode(borders), "Borders");
        ADD_FAILURE() << "opened";
    } catch (const ExecError& error) {
        EXPECT_EQ(error.kind(), ExecError::Kind::popupDidNotOpen);
    }
    EXPECT_GE(clock.now() - start, kKeyboardPopupWaitMs / 1000.0);
    EXPECT_EQ(posted.size(), 2U);
}

TEST_F(LibreOfficeHost, AMenuPathWalksMenusThatListTheirItemsThemselves) {
    struct Case {
        std::vector<std::string> path;
        Element item;  // nothing: none found
    };
    const std::vector<Case> cases = {
        {{"Format", "Columns", "Optimal Width…"}, calc.optimalWidth},
        {{"format", "columns"}, calc.columns},
        {{"Format"}, calc.format},
        {{"Format", "Optimal Width..."}, nullptr},  // in a submenu
        {{"Edit", "Columns"}, nullptr},             // in another menu
        {{"Columns"}, nullptr},                     // not a menu of the bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.back());
        const auto found = host.menuItem(c.path);
        ASSERT_EQ(found.has_value(), c.item != nullptr);
        if (found) {
            EXPECT_TRUE(found->isSameElement(AXNode(c.item)));
        }
    }
}

// The badges' anchors are looked for where the dialect says a tab's controls are: in Calc, below
// the shown tab itself, four levels down, where Office's scroll areas are none.
TEST_F(LibreOfficeHost, BadgesAnchorOnTheTabsAndOnTheControlsBelowTheShownTab) {
    const auto placed = [](const Element& element, AXPoint position, AXSize size) {
        element->attributes["AXPosition"] = position;
        element->attributes["AXSize"] = size;
    };
    placed(calc.home, {60, 80}, {50, 20});
    placed(calc.insert, {110, 80}, {50, 20});
    placed(calc.bold, {300, 130}, {24, 24});
    const auto keymap = KeymapParser::parse(R"(
H        Home       > ribbon Home
N        Insert     > ribbon Insert
H 1      Bold       = ribbon Home > Bold
H 2      Italic     = ribbon Home > Italic
)",
                                            "libreoffice-calc");
    const AnchorFinder finder(host);
    const auto tabs = finder.anchors(*keymap->root());
    ASSERT_EQ(tabs.size(), 2U);
    EXPECT_EQ(tabs.at("H").frame, (AXRect{60, 80, 50, 20}));
    EXPECT_EQ(tabs.at("N").kind, Overlay::ControlKind::tab);

    const auto home = finder.anchors(*keymap->node({"H"}));
    ASSERT_EQ(home.size(), 1U) << "Italic is not in the tab";
    EXPECT_EQ(home.at("1").frame, (AXRect{300, 130, 24, 24}));
    EXPECT_EQ(home.at("1").kind, Overlay::ControlKind::ribbonControl);
}

TEST(DialectTable, LibreOfficesProcessSpeaksItsDialectAndEveryOtherApplicationOffices) {
    struct Case {
        const char* bundleID;
        bool libreOffice;
    };
    for (const auto& c : std::vector<Case>{{"soffice", true},
                                           {"Soffice", false},
                                           {"soffice.bin", false},
                                           {"com.microsoft.Excel", false},
                                           {"", false}}) {
        SCOPED_TRACE(c.bundleID);
        const auto dialect = dialectFor(c.bundleID);
        ASSERT_TRUE(dialect);
        EXPECT_EQ(dynamic_cast<const LibreOfficeDialect*>(dialect.get()) != nullptr, c.libreOffice);
        EXPECT_EQ(dynamic_cast<const OfficeDialect*>(dialect.get()) != nullptr, !c.libreOffice);
    }
}

}  // namespace
}  // namespace velloquart
