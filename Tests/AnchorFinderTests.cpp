// KeyTip badge anchors and the HUD's application name, on the simulated desktop.
// Tests/Fixtures/Sim/anchors-office.json: Home, Data and Review fit in the window, Help overflows;
// Shrink and Paste Link are a point wide, Narrow a point and a half; the Paste popup window opens
// a More Pastes window, whose Special item opens a menu below it; AutoSum's menu and its More
// Functions submenu hang below their controls; the toolbar has Save and Undo.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SimTesting.h"
#include "VelloquartApp/KeyTipController/AnchorFinder.h"
#include "VelloquartApp/KeyTipController/AppDisplayName.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartSim/Office/ModelLoader.h"

namespace velloquart {

inline void PrintTo(const AXRect& rect, std::ostream* out) {
    *out << "[" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "]";
}

inline void PrintTo(const AnchorFinder::Anchor& anchor, std::ostream* out) {
    constexpr const char* kKinds[] = {"ribbon control", "tab", "menu item", "title-bar button"};
    PrintTo(anchor.frame, out);
    *out << " " << kKinds[static_cast<int>(anchor.kind)];
}

namespace {

using namespace velloquart::testing;
using Anchors = AnchorFinder::Anchors;
using Kind = Overlay::ControlKind;

// Each child says in its label why it is or is not anchored.
constexpr const char* kKeymap = R"(
H        Home                      > ribbon Home
A        Data                      > ribbon Data
R        Review                    > ribbon Review
Y        Help in the overflow menu > ribbon Help
W        No such tab               > ribbon Window
T        The overflow button       > ribbon More Tabs
Q        Keys only                 = keys shift+cmd+/
1        Toolbar button            = qat 1
2        Toolbar as a fallback     = keys cmd+z | qat 2
3        Past the toolbar's end    = qat 3
H V      Paste                     > ribbon Home > Paste
H X      Second alternative        = keys cmd+x | ribbon Home > Cut
H 1      Role given                = ribbon Home > Bold[checkbox]
H FS     Focus after keys          = keys cmd+0 ; focus Home > Font Size[combo]
H B      Open step                 = open Home > Paste > Paste Values
H G      Tab only                  = ribbon Home
H 4      Keys only                 = keys cmd+shift+x
H S      A point wide              = ribbon Home > Shrink
H N      A point and a half wide   = ribbon Home > Narrow
H M      First alternative missing = ribbon Home > Missing | ribbon Home > Cut
H D      On another tab            = ribbon Data > Sort
H T      A tab, not a control      = ribbon Home > Review
H V P    Item                      = ribbon Home > Paste > Paste Values
H V L    A point wide              = ribbon Home > Paste > Paste Link
H V M    Nested popup              > ribbon Home > Paste > More Pastes
H V M P  Item                      = ribbon Home > Paste > More Pastes > Paste Picture
H V M V  Item of the popup behind  = ribbon Home > Paste > More Pastes > Paste Values
H V M S  Menu below an item        > ribbon Home > Paste > More Pastes > Special
H V M S O  Item                  = ribbon Home > Paste > More Pastes > Special > Values Only
H U      Menu below its control    > ribbon Home > AutoSum
H U S    Item                      = ribbon Home > AutoSum > Sum
H U F    Submenu below its item    > ribbon Home > AutoSum > More Functions
H U F A  Item                      = ribbon Home > AutoSum > More Functions > Average
)";

struct AnchorDesk {
    explicit AnchorDesk(sim::OfficeModel model = sim::ModelLoader::load(fixturePath("anchors-office.json")),
                        Keymap::Ptr map = KeymapParser::parse(kKeymap, "anchors"))
        : office(desk.launch(std::move(model))), keymap(std::move(map)) {}

    sim::SimDesktop desk;
    sim::SimOffice& office;
    CorePlatform platform = desk.corePlatform();
    OfficeHost host{platform, office.pid(), office.model().bundleIdentifier};
    Keymap::Ptr keymap;

    Anchors anchorsAt(const std::vector<std::string>& keys) const {
        const auto node = keymap->node(keys);
        EXPECT_TRUE(node) << ::testing::PrintToString(keys);
        return node ? AnchorFinder(host).anchors(*node) : Anchors{};
    }
    // The frame of the live element with that label path, read straight from the simulator.
    AXRect frame(std::string_view path, std::string_view role = {}) {
        const auto element = office.element(path, role);
        EXPECT_TRUE(element) << path;
        const auto rect = element ? AXNode(element).frame() : std::nullopt;
        EXPECT_TRUE(rect) << path;
        return rect.value_or(AXRect{});
    }
    AnchorFinder::Anchor anchor(std::string_view path, Kind kind, std::string_view role = {}) {
        return {frame(path, role), kind};
    }
    // Opens a control's popup as the executor does and returns it.
    AXNode open(const std::string& control) const {
        return host.open(host.findControl(ControlRef::parse(control), "Home"), control);
    }
    AXNode openItem(const AXNode& popup, const std::string& item) const {
        const auto found = host.findItem(ControlRef::parse(item), popup);
        EXPECT_TRUE(found) << item;
        return host.open(found.value_or(popup), item);
    }
    AXNode openPaste() const { return open("Paste"); }
};

class AnchorFinderTest : public ::testing::Test, protected AnchorDesk {
protected:
    void SetUp() override {
        for (const auto& issue : keymap->issues) ADD_FAILURE() << issue.description();
    }
};

TEST_F(AnchorFinderTest, AtTheRootTabKeysAnchorToTheTabsShownAndToolbarKeysToTheirButtons) {
    ASSERT_FALSE(office.element("Help", "AXRadioButton")) << "Help should be in the overflow menu";
    EXPECT_EQ(anchorsAt({}),
              (Anchors{
                  {"H", anchor("Home", Kind::tab, "AXRadioButton")},
                  {"A", anchor("Data", Kind::tab, "AXRadioButton")},
                  {"R", anchor("Review", Kind::tab, "AXRadioButton")},
                  {"1", anchor("Quick Access Toolbar > Save", Kind::titleBarButton)},
                  {"2", anchor("Quick Access Toolbar > Undo", Kind::titleBarButton)},
              }))
        << "the toolbar's Customize menu is no position";
}

TEST_F(AnchorFinderTest, InATabChildrenAnchorToTheControlTheirFirstControlStepNames) {
    EXPECT_EQ(anchorsAt({"H"}),
              (Anchors{
                  {"V", anchor("Home > Paste", Kind::ribbonControl)},
                  {"X", anchor("Home > Cut", Kind::ribbonControl)},
                  {"1", anchor("Home > Bold", Kind::ribbonControl)},
                  {"FS", anchor("Home > Font Size", Kind::ribbonControl)},
                  {"B", anchor("Home > Paste", Kind::ribbonControl)},
                  {"N", {AXRect{160, 120, 1.5, 22}, Kind::ribbonControl}},
                  {"U", anchor("Home > AutoSum", Kind::ribbonControl)},
              }));
}

TEST_F(AnchorFinderTest, InATabOnlyTheContentOnScreenIsSearched) {
    // The ribbon's content area holds the showing tab only: Data's Sort is found once Data shows.
    AXNode(office.element("Data", "AXRadioButton")).press();
    desk.clock().sleep(0.2);
    EXPECT_EQ(anchorsAt({"H"}), (Anchors{{"D", anchor("Data > Sort", Kind::ribbonControl)}}));
    // Pressing the showing tab collapses the ribbon: no content area, nothing to anchor to.
    AXNode(office.element("Data", "AXRadioButton")).press();
    desk.clock().sleep(0.2);
    ASSERT_TRUE(office.ribbonCollapsed());
    EXPECT_EQ(anchorsAt({"H"}), Anchors{});
    EXPECT_EQ(anchorsAt({}).size(), 5u) << "the tab row and the toolbar stay while the ribbon is collapsed";
}

TEST_F(AnchorFinderTest, InsideAPopupTheFrontPopupWindowIsSearched) {
    EXPECT_EQ(anchorsAt({"H", "V"}), Anchors{}) << "no popup window is open";

    const AXNode paste = openPaste();
    EXPECT_EQ(anchorsAt({"H", "V"}),
              (Anchors{
                  {"P", anchor("Home > Paste > Paste Values", Kind::menuItem)},
                  {"M", anchor("Home > Paste > More Pastes", Kind::menuItem)},
              }));

    const AXNode more = openItem(paste, "More Pastes");
    ASSERT_EQ(host.popupWindows().size(), 2u);
    EXPECT_EQ(anchorsAt({"H", "V", "M"}),
              (Anchors{
                  {"P", anchor("Home > Paste > More Pastes > Paste Picture", Kind::menuItem)},
                  {"S", anchor("Home > Paste > More Pastes > Special", Kind::menuItem)},
              }));
    // The Paste window behind is still open, but its items are no longer anchored.
    EXPECT_EQ(anchorsAt({"H", "V"}), Anchors{});

    // A menu hanging below an item of the front window is in front of it.
    const AXNode special = openItem(more, "Special");
    ASSERT_EQ(special.role(), "AXMenu");
    EXPECT_EQ(anchorsAt({"H", "V", "M", "S"}),
              (Anchors{{"O", anchor("Home > Paste > More Pastes > Special > Values Only", Kind::menuItem)}}));
    EXPECT_EQ(anchorsAt({"H", "V", "M"}), Anchors{});
}

TEST_F(AnchorFinderTest, AMenuHangingBelowItsControlIsThePopupInFront) {
    EXPECT_EQ(anchorsAt({"H", "U"}), Anchors{}) << "no menu is open";

    const AXNode menu = open("AutoSum");
    ASSERT_EQ(menu.role(), "AXMenu");
    ASSERT_TRUE(host.popupWindows().empty()) << "a menu below its control is no window";
    EXPECT_EQ(anchorsAt({"H", "U"}),
              (Anchors{
                  {"S", anchor("Home > AutoSum > Sum", Kind::menuItem)},
                  {"F", anchor("Home > AutoSum > More Functions", Kind::menuItem)},
              }));

    openItem(menu, "More Functions");
    EXPECT_EQ(anchorsAt({"H", "U", "F"}),
              (Anchors{{"A", anchor("Home > AutoSum > More Functions > Average", Kind::menuItem)}}));
    EXPECT_EQ(anchorsAt({"H", "U"}), Anchors{}) << "the menu behind its submenu";
    EXPECT_EQ(anchorsAt({"H"}).at("U"), anchor("Home > AutoSum", Kind::ribbonControl)) << "the ribbon as it was";
}

TEST(AnchorFinder, WithoutARibbonOrAnAnsweringApplicationNothingIsAnchored) {
    {
        SCOPED_TRACE("an application without windows");
        sim::SimDesktop desk;
        const CorePlatform platform = desk.corePlatform();
        const OfficeHost host(platform, desk.launchOther("com.example.Other"), "com.example.Other");
        const auto keymap = KeymapParser::parse(kKeymap, "anchors");
        for (const std::vector<std::string>& keys : {std::vector<std::string>{}, {"H"}, {"H", "V"}}) {
            EXPECT_EQ(AnchorFinder(host).anchors(*keymap->node(keys)), Anchors{});
        }
    }
    {
        SCOPED_TRACE("a hung application");
        AnchorDesk d;
        d.openPaste();
        d.office.requests().setHung(true);
        for (const std::vector<std::string>& keys : {std::vector<std::string>{}, {"H"}, {"H", "V"}}) {
            EXPECT_EQ(d.anchorsAt(keys), Anchors{});
        }
    }
}

TEST(AnchorFinder, ANodeWhoseChildrenNameNoControlReadsNothing) {
    AnchorDesk d(sim::ModelLoader::load(fixturePath("anchors-office.json")),
                 KeymapParser::parse("F  File  >\nF S  Save  = menu File > Save | keys cmd+s\n", "file"));
    d.office.requests().resetCounts();
    EXPECT_EQ(d.anchorsAt({"F"}), Anchors{});
    EXPECT_EQ(d.office.requests().total(), 0u);
}

TEST(AnchorFinder, BadgesCostNoRequestBeyondTheSearchAndHiddenControlsGetNone) {
    // The same nodes as kKeymap's, whose children send the same searches but find nothing to anchor.
    const auto unanchored = KeymapParser::parse(R"(
H      No such tab             > ribbon Window
3      Past the toolbar's end  = qat 3
H M    Missing                 = ribbon Home > Missing
H V    Missing                 > ribbon Home > Missing
H V Z  Missing item            = ribbon Home > Paste > Nothing
)",
                                                "unanchored");
    ASSERT_TRUE(unanchored->issues.empty());
    struct Case {
        std::vector<std::string> keys;
        std::size_t badges;
        // The key of a control Office keeps hidden at a point's width, and its path.
        std::string hidden;
        std::string hiddenPath;
    };
    const std::vector<Case> cases = {
        {{}, 5, "", ""},
        {{"H"}, 7, "S", "Home > Shrink"},
        {{"H", "V"}, 2, "L", "Home > Paste > Paste Link"},
    };
    AnchorDesk d;
    d.openPaste();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        const auto node = unanchored->node(c.keys);
        ASSERT_TRUE(node);
        d.office.requests().resetCounts();
        EXPECT_EQ(AnchorFinder(d.host).anchors(*node), Anchors{});
        const std::size_t search = d.office.requests().total();
        EXPECT_GT(search, 0u);

        d.office.requests().resetCounts();
        const Anchors badges = d.anchorsAt(c.keys);
        // The second look may cost less (the Quick Access Toolbar is remembered), never more.
        EXPECT_LE(d.office.requests().total(), search) << "every badge's frame comes with the search";
        EXPECT_EQ(badges.size(), c.badges);
        if (c.hidden.empty()) continue;
        EXPECT_LE(d.frame(c.hiddenPath).width, 1) << "the control is in the tree, a point wide";
        EXPECT_FALSE(badges.contains(c.hidden));
    }
}

TEST(AnchorFinder, BuiltInExcelKeysAnchorToRealTabsAndControls) {
    const FileSystemFolders folders(
        std::nullopt, std::nullopt, FileSystemFolders::forThisProgram().developmentKeymapFolder());
    AnchorDesk d(sim::ModelLoader::excel(), KeymapLoader::bundled("excel", folders));
    ASSERT_EQ(d.office.selectedTab(), "Home");

    const Anchors root = d.anchorsAt({});
    for (const auto& [key, tab] : std::map<std::string, std::string>{{"H", "Home"}, {"A", "Data"}, {"W", "View"}}) {
        ASSERT_TRUE(root.contains(key)) << tab;
        EXPECT_EQ(root.at(key), d.anchor(tab, Kind::tab, "AXRadioButton")) << tab;
    }
    for (const auto& [key, button] :
         std::map<std::string, std::string>{{"1", "AutoSave"}, {"2", "Save"}, {"3", "Undo"}, {"4", "Redo"}}) {
        ASSERT_TRUE(root.contains(key)) << button;
        EXPECT_EQ(root.at(key), d.anchor("Quick Access Toolbar > " + button, Kind::titleBarButton)) << button;
    }
    // File and Tell Me reach no control.
    for (const auto* key : {"F", "Q"}) EXPECT_FALSE(root.contains(key)) << key;

    const Anchors home = d.anchorsAt({"H"});
    for (const auto& [key, path] : std::map<std::string, std::string>{
             {"V", "Home > Paste"}, {"X", "Home > Cut"}, {"1", "Home > Bold"}, {"FS", "Home > Font Size"}}) {
        ASSERT_TRUE(home.contains(key)) << path;
        EXPECT_EQ(home.at(key), d.anchor(path, Kind::ribbonControl)) << path;
    }
    // Strikethrough and Font Settings begin with keys and name no ribbon control.
    for (const auto* key : {"4", "FN"}) EXPECT_FALSE(home.contains(key)) << key;
    const auto window = d.host.mainWindow()->frame();
    ASSERT_TRUE(window);
    for (const auto& [key, anchor] : home) {
        const AXRect& rect = anchor.frame;
        EXPECT_GT(rect.width, 1) << key;
        EXPECT_GE(rect.y, window->y) << key;
        EXPECT_LE(rect.y + rect.height, window->y + window->height) << key;
    }
}

TEST(AppDisplayName, OnlyTheExactBundleIdentifiersHaveTheirOwnNames) {
    sim::SimDesktop desk;
    const CorePlatform platform = desk.corePlatform();
    const std::map<std::string, std::string> cases = {
        {"com.microsoft.Excel", "Excel"},
        {"com.microsoft.Powerpoint", "PowerPoint"},
        {"com.microsoft.Word", "Word"},
        {"com.microsoft.PowerPoint", "Office"},
        {"com.microsoft.excel", "Office"},
        {"com.microsoft.Outlook", "Office"},
        {"soffice", "LibreOffice"},
        {"soffice.bin", "Office"},
        {"", "Office"},
    };
    for (const auto& [bundleID, name] : cases) {
        EXPECT_EQ(appDisplayName(OfficeHost(platform, 0, bundleID)), name) << bundleID;
    }
    // The built-in models carry the identifiers that Office itself uses.
    EXPECT_EQ(appDisplayName(OfficeHost(platform, 0, sim::ModelLoader::excel().bundleIdentifier)), "Excel");
    EXPECT_EQ(appDisplayName(OfficeHost(platform, 0, sim::ModelLoader::powerPoint().bundleIdentifier)), "PowerPoint");
}

}  // namespace
}  // namespace velloquart
