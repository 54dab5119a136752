// The built-in Excel and PowerPoint models: what the program relies on in their trees, and that
// every popup of the Home tab opens and every control has a sensible frame.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SimTesting.h"
#include "TestPaths.h"
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartSim/Geometry/SimGeometry.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimScriptRunner.h"

namespace velloquart::sim {
namespace {

using namespace velloquart::testing;

struct App {
    const char* name;
    const char* keymap;  // the built-in keymap's file prefix
    OfficeModel (*model)();
    std::vector<std::string> tabs;
};

const std::vector<App>& apps() {
    static const std::vector<App> all = {
        {"Excel",
         "excel",
         &ModelLoader::excel,
         {"Home",
          "Insert",
          "Draw",
          "Page Layout",
          "Formulas",
          "Data",
          "Review",
          "View",
          "Developer",
          // contextual tabs, always shown by the model
          "Table Design",
          "PivotTable Design",
          "Chart Design",
          "Picture Format",
          "Shape Format"}},
        {"PowerPoint",
         "powerpoint",
         &ModelLoader::powerPoint,
         // The contextual tabs (Shape Format … Layout) follow the standard ones: the model shows them always.
         {"Home",
          "Insert",
          "Draw",
          "Design",
          "Transitions",
          "Animations",
          "Slide Show",
          "Review",
          "View",
          "Shape Format",
          "Picture Format",
          "Table Design",
          "Layout"}},
    };
    return all;
}

// Pre-order, every element below `root` that has actions.
void collectControls(const AXElementRef& root, std::vector<AXElementRef>& into) {
    for (const auto& c : children(root)) {
        if (!c->copyActionNames().names.empty()) into.push_back(c);
        collectControls(c, into);
    }
}

AXElementRef homeContent(SimDesktop& desk, const SimOffice& office) {
    const auto window = elementAttribute(desk.accessibility().createApplication(office.pid()), "AXMainWindow");
    return child(child(window, "AXTabGroup"), "AXScrollArea");
}

Rect frameOf(const AXElementRef& element) {
    const auto position = attribute(element, "AXPosition");
    const auto size = attribute(element, "AXSize");
    return {std::get<AXPoint>(*position), std::get<AXSize>(*size)};
}

TEST(SimApps, WindowRibbonTabsToolbarAndStatusBarAreWhereTheHostLooks) {
    for (const auto& a : apps()) {
        SCOPED_TRACE(a.name);
        SimDesktop desk;
        auto& office = desk.launch(a.model());
        const auto app = desk.accessibility().createApplication(office.pid());
        const auto window = elementAttribute(app, "AXMainWindow");
        EXPECT_EQ(text(window, "AXSubrole"), "AXStandardWindow");
        EXPECT_EQ(frameOf(window), (Rect{{0, geometry::kMenuBarHeight}, {1440, 900}}));

        const auto ribbon = child(window, "AXTabGroup");
        EXPECT_EQ(text(ribbon, "AXDescription"), "ribbon");
        std::vector<std::string> tabs;
        for (const auto& tab : children(ribbon)) {
            if (text(tab, "AXRole") == "AXRadioButton") tabs.push_back(text(tab, "AXTitle"));
        }
        EXPECT_EQ(tabs, a.tabs);
        EXPECT_EQ(text(child(ribbon, "AXScrollArea"), "AXDescription"), "Home tab");

        EXPECT_EQ(text(child(window, "AXToolbar"), "AXDescription"), "Quick Access Toolbar");
        EXPECT_TRUE(office.element("Quick Access Toolbar > Save"));
        const auto statusBar = child(window, "AXGroup");
        EXPECT_EQ(text(statusBar, "AXDescription"), "Status Bar");
        EXPECT_EQ(text(child(statusBar, "AXStaticText"), "AXRole"), "AXStaticText");
        EXPECT_FALSE(elements(elementAttribute(app, "AXMenuBar"), "AXChildren").empty());
    }
}

TEST(SimApps, EveryHomeControlHasAFrameInsideTheContentAreaAndNoneOverlap) {
    for (const auto& a : apps()) {
        SCOPED_TRACE(a.name);
        SimDesktop desk;
        const auto area = homeContent(desk, desk.launch(a.model()));
        const Rect bounds = frameOf(area);
        std::vector<AXElementRef> controls;
        collectControls(area, controls);
        ASSERT_GT(controls.size(), 20u);

        std::vector<Rect> frames;
        for (const auto& control : controls) {
            const Rect f = frameOf(control);
            SCOPED_TRACE(text(control, "AXTitle") + text(control, "AXDescription"));
            EXPECT_GT(f.size.width, 1);
            EXPECT_GE(f.origin.x, bounds.origin.x);
            EXPECT_GE(f.origin.y, bounds.origin.y);
            EXPECT_LE(f.maxX(), bounds.maxX());
            EXPECT_LE(f.maxY(), bounds.maxY());
            for (const auto& other : frames) {
                const bool apart = f.maxX() <= other.origin.x || other.maxX() <= f.origin.x ||
                                   f.maxY() <= other.origin.y || other.maxY() <= f.origin.y;
                EXPECT_TRUE(apart);
            }
            frames.push_back(f);
        }
    }
}

TEST(SimApps, EveryHomePopupOpensWithItems) {
    for (const auto& a : apps()) {
        SCOPED_TRACE(a.name);
        SimDesktop desk;
        auto& office = desk.launch(a.model());
        std::vector<AXElementRef> controls;
        collectControls(homeContent(desk, office), controls);
        int popups = 0;
        for (const auto& control : controls) {
            const auto actions = control->copyActionNames().names;
            if (std::ranges::find(actions, "AXShowMenu") == actions.end()) continue;
            SCOPED_TRACE(text(control, "AXTitle") + text(control, "AXDescription"));
            // A ribbon menu answers only after the time-out, with its menu open.
            const AXStatus status = control->performAction("AXShowMenu");
            ASSERT_TRUE(status == AXStatus::success || status == AXStatus::cannotComplete) << description(status);
            desk.clock().sleep(0.5);
            EXPECT_EQ(office.openPopupCount(), 1u);
            postKeys(desk, office.pid(), "esc");
            EXPECT_EQ(office.openPopupCount(), 0u);
            ++popups;
        }
        EXPECT_GT(popups, 10);
        EXPECT_TRUE(office.commandLog().empty());
    }
}

TEST(SimApps, PowerPointKeepsTypedTextWithoutACellMode) {
    SimDesktop desk;
    auto& powerPoint = desk.launch(ModelLoader::powerPoint());
    typeText(desk, powerPoint.pid(), u"Hi");
    postKeys(desk, powerPoint.pid(), "return");
    EXPECT_EQ(powerPoint.typedText(), "Hi");
    EXPECT_EQ(powerPoint.cellMode(), "");
    EXPECT_EQ(powerPoint.commandLog(), std::vector<std::string>{"keys return"});
}

// Home > Format > AutoFit Column Width and the Format Cells dialog, as H O I and H O E walk them.
TEST(SimApps, ExcelFormatMenuWalk) {
    SimDesktop desk;
    auto& excel = desk.launch(ModelLoader::excel());
    const auto format = excel.element("Home > Format", "AXMenuButton");
    ASSERT_TRUE(format);
    format->performAction("AXShowMenu");
    desk.clock().sleep(0.2);
    excel.element("Home > Format > AutoFit Column Width")->performAction("AXPress");
    format->performAction("AXShowMenu");
    desk.clock().sleep(0.2);
    excel.element("Home > Format > Format Cells…")->performAction("AXPress");
    desk.clock().sleep(0.3);
    EXPECT_EQ(excel.openDialogs(), std::vector<std::string>{"Format Cells"});
    EXPECT_EQ(excel.commandLog(),
              (std::vector<std::string>{"Home > Format > AutoFit Column Width", "Home > Format > Format Cells…"}));
}

// Controls as scripts that drive the real applications name them: the keymap's reference, with a
// role or without, reaches the control a user means.
TEST(SimApps, ReferencesWithAndWithoutARoleFindTheControlAUserMeans) {
    struct Case {
        OfficeModel (*model)();
        const char* tab;
        const char* ref;
        const char* role;  // of the control found
    };
    const std::vector<Case> cases = {
        {&ModelLoader::excel, "Home", "Format[checkbox]", "AXCheckBox"},  // Format Painter
        {&ModelLoader::excel, "Home", "Format", "AXCheckBox"},            // it comes first
        {&ModelLoader::excel, "Home", "Format[menubutton]", "AXMenuButton"},
        {&ModelLoader::excel, "Home", "Number Format[combo]", "AXComboBox"},
        {&ModelLoader::excel, "Home", "Number Format", "AXComboBox"},
        {&ModelLoader::powerPoint, "Home", "Format[checkbox]", "AXCheckBox"},
        {&ModelLoader::powerPoint, "Transitions", "Duration[AXIncrementor]", "AXIncrementor"},
        {&ModelLoader::powerPoint, "Transitions", "Duration", "AXIncrementor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " > " + c.ref);
        SimDesktop desk;
        const auto& office = desk.launch(c.model());
        const OfficeHost host(desk.corePlatform(), office.pid(), office.model().bundleIdentifier);
        host.selectTab(c.tab);
        EXPECT_EQ(host.findControl(ControlRef::parse(c.ref), c.tab).role(), c.role);
    }
}

// An entry run on a fresh copy of the application, as the KeyTip controller runs it.
struct Typed {
    ExecResult result;
    std::vector<std::string> commands;
};

Typed type(const OfficeModel& model, const Keymap& keymap, const KeyNode& entry, bool slowly) {
    SimDesktop desk;
    auto& office = desk.launch(model);
    desk.activate(office);
    SimScriptRunner scripts;
    CycleState cycles;
    Executor executor(
        OfficeHost(desk.corePlatform(), office.pid(), model.bundleIdentifier), scripts, keymap.unsafe, cycles);
    if (slowly) {
        // One key at a time: each node above the entry opens its tab or popup before the next key.
        std::vector<const KeyNode*> above;
        for (auto node = entry.parent(); node && node->parent(); node = node->parent())
            above.insert(above.begin(), node.get());
        for (const auto* node : above) executor.openNavigational(*node);
    }
    const ExecResult result = executor.run(entry);
    return {result, office.commandLog()};
}

std::string lastError(const ExecResult& result) { return result.errors.empty() ? "" : result.errors.back(); }

// Popups whose window title is not their control's label: a submenu without title, a chart gallery
// titled "Column" for its button "Insert Column or Bar Chart".
TEST(SimApps, TypingSlowlyThroughAPopupItCannotRecogniseByTitleDoesWhatTypingFastDoes) {
    const auto keymap = KeymapParser::parse(
        "H        Home              > ribbon Home\n"
        "H O      Format            > ribbon Home > Format[menubutton]\n"
        "H O U    Hide & Unhide     > ribbon Home > Format[menubutton] > Hide & Unhide\n"
        "H O U R  Hide Rows         = ribbon Home > Format[menubutton] > Hide & Unhide > Hide Rows\n"
        "H L      Conditional       > ribbon Home > Conditional Formatting\n"
        "H L T    Top/Bottom        > ribbon Home > Conditional Formatting > Top/Bottom Rules\n"
        "H L T A  Above Average     = ribbon Home > Conditional Formatting > Top/Bottom Rules > Above Average…\n"
        "N        Insert            > ribbon Insert\n"
        "N C1     Column            > ribbon Insert > Insert Column or Bar Chart\n"
        "N C1 C   Clustered Column  = ribbon Insert > Insert Column or Bar Chart > Clustered Column\n",
        "excel");
    ASSERT_TRUE(keymap->issues.empty()) << keymap->issues.front().description();
    const OfficeModel model = ModelLoader::excel();
    for (const std::vector<std::string>& keys : {std::vector<std::string>{"H", "O", "U", "R"},
                                                 std::vector<std::string>{"H", "L", "T", "A"},
                                                 std::vector<std::string>{"N", "C1", "C"}}) {
        SCOPED_TRACE(::testing::PrintToString(keys));
        const auto entry = keymap->node(keys);
        const Typed fast = type(model, *keymap, *entry, false);
        const Typed slow = type(model, *keymap, *entry, true);
        EXPECT_TRUE(fast.result.ok) << lastError(fast.result);
        EXPECT_TRUE(slow.result.ok) << lastError(slow.result);
        EXPECT_EQ(slow.result.usedAlternative, 0);
        EXPECT_EQ(slow.commands.size(), 1u);
        EXPECT_EQ(slow.commands, fast.commands);
    }
}

TEST(SimApps, EveryBuiltInEntryTypedSlowlyDoesWhatItDoesTypedFast) {
    const FileSystemFolders folders(
        std::nullopt,
        std::nullopt,
        velloquart::testing::fixturesFolder().string() + "/../../Sources/VelloquartCore/Keymaps");
    for (const auto& a : apps()) {
        SCOPED_TRACE(a.name);
        const auto keymap = KeymapLoader::bundled(a.keymap, folders);
        ASSERT_TRUE(keymap);
        const OfficeModel model = a.model();
        int typedSlowly = 0;
        for (const auto& node : keymap->root()->allNodes()) {
            // An entry of one key is typed the same either way.
            if (node->alternatives.empty() || node->parent() == keymap->root()) continue;
            ++typedSlowly;
            SCOPED_TRACE(::testing::PrintToString(node->path()));
            const Typed fast = type(model, *keymap, *node, false);
            const Typed slow = type(model, *keymap, *node, true);
            EXPECT_EQ(slow.result.ok, fast.result.ok) << lastError(slow.result);
            EXPECT_EQ(slow.commands, fast.commands);
        }
        EXPECT_GT(typedSlowly, 100);
    }
}

}  // namespace
}  // namespace velloquart::sim
