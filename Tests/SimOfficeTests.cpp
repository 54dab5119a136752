// How a simulated Office application behaves: tabs, popups, dialogs, keys, typing and faults,
// on the small test application with its round delays (tab 100 ms, popup 50 ms, dialog 80 ms).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SimTesting.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/Office/ModelParser.h"

namespace velloquart::sim {
namespace {

using namespace velloquart::testing;

using SimOfficeTest = MiniOfficeTest;

TEST_F(SimOfficeTest, PressingATabSwapsTheContentAfterTheTabDelay) {
    const auto home = children(ribbon()).at(0);
    const auto data = children(ribbon()).at(1);
    const auto sort = control("Data > Sort");
    const auto bold = control("Home > Bold");
    EXPECT_FALSE(sort) << "only the selected tab's content is in the tree";
    ASSERT_EQ(data->performAction("AXPress"), AXStatus::success);

    wait(0.099);
    EXPECT_EQ(text(content(), "AXDescription"), "Home tab");
    EXPECT_EQ(number(home, "AXValue"), 1.0);
    wait(0.001);
    EXPECT_EQ(text(content(), "AXDescription"), "Data tab");
    EXPECT_EQ(number(home, "AXValue"), 0.0);
    EXPECT_EQ(number(data, "AXValue"), 1.0);
    EXPECT_EQ(office.selectedTab(), "Data");
    EXPECT_TRUE(control("Data > Sort"));
    EXPECT_EQ(bold->copyAttributeValue("AXRole").status, AXStatus::invalidUIElement);
}

TEST_F(SimOfficeTest, PressingTheShowingTabCollapsesTheRibbonUntilATabIsPressedAgain) {
    const auto home = children(ribbon()).at(0);
    home->performAction("AXPress");
    wait(0.1);
    EXPECT_TRUE(office.ribbonCollapsed());
    EXPECT_FALSE(content());
    EXPECT_EQ(number(home, "AXValue"), 1.0) << "the tab stays selected";

    home->performAction("AXPress");
    wait(0.1);
    EXPECT_FALSE(office.ribbonCollapsed());
    EXPECT_EQ(text(content(), "AXDescription"), "Home tab");
}

TEST_F(SimOfficeTest, TabGroupNamesTheShowingTabAndPressingItBringsACollapsedRibbonBack) {
    EXPECT_EQ(text(ribbon(), "AXValueDescription"), "Home");
    ribbon()->performAction("AXPress");
    wait(0.1);
    EXPECT_FALSE(office.ribbonCollapsed()) << "a showing ribbon stays as it is";

    children(ribbon()).at(0)->performAction("AXPress");
    wait(0.1);
    ASSERT_TRUE(office.ribbonCollapsed());
    EXPECT_EQ(text(ribbon(), "AXValueDescription"), "");
    EXPECT_EQ(text(ribbon(), "AXValue"), "");

    ribbon()->performAction("AXPress");
    wait(0.1);
    EXPECT_FALSE(office.ribbonCollapsed());
    EXPECT_EQ(text(content(), "AXDescription"), "Home tab");
    EXPECT_EQ(text(ribbon(), "AXValueDescription"), "Home");
}

// What each action on a control opens or does.
TEST(SimOfficeActions, OpenPopupsOrPerformCommandsAsTheModelSays) {
    struct Case {
        const char* path;
        const char* action;
        AXStatus status;
        const char* opens;  // "window", an attached role, or "" for nothing
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"Home > Format", "AXShowMenu", AXStatus::success, "window", {}},  // the model says it does not block
        {"Home > Format", "AXPress", AXStatus::success, "window", {}},
        // A ribbon menu answers the action that opens it only after the time-out, menu open.
        {"Home > Paste", "AXShowMenu", AXStatus::cannotComplete, "AXMenu", {}},
        {"Home > Paste", "AXPress", AXStatus::success, "", {"Home > Paste"}},     // a split button
        {"Home > Fill Color", "AXShowMenu", AXStatus::success, "AXPopover", {}},  // a gallery does not block
        {"Home > Insert", "AXShowMenu", AXStatus::success, "", {}},               // opens with AXPress only
        {"Home > Insert", "AXPress", AXStatus::cannotComplete, "window", {}},
        {"Home > Bold", "AXShowMenu", AXStatus::actionUnsupported, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.action);
        SimDesktop desk;
        auto& office = desk.launch(ModelLoader::load(fixturePath("mini-office.json")));
        const auto app = desk.accessibility().createApplication(office.pid());
        const auto control = office.element(c.path);
        ASSERT_TRUE(control);

        EXPECT_EQ(control->performAction(c.action), c.status);
        desk.clock().sleep(0.5);

        const std::string opens = c.opens;
        EXPECT_EQ(elements(app, "AXWindows").size(), opens == "window" ? 2u : 1u);
        EXPECT_EQ(child(control, "AXMenu") != nullptr, opens == "AXMenu");
        EXPECT_EQ(child(control, "AXPopover") != nullptr, opens == "AXPopover");
        EXPECT_EQ(office.commandLog(), c.log);
    }
}

TEST_F(SimOfficeTest, AFaultLaysTheRibbonOutAgainAfterATabSwitchLeavingWhatWasFoundStale) {
    office.setRelayoutAfterTabSwitch(0.2);
    ASSERT_EQ(children(ribbon()).at(1)->performAction("AXPress"), AXStatus::success);  // Data at 0.1, again at 0.3
    wait(0.1);
    ASSERT_EQ(children(ribbon()).at(0)->performAction("AXPress"), AXStatus::success);  // Home at 0.2, again at 0.4
    wait(0.1);
    const auto home = children(ribbon()).at(0);
    const auto area = content();
    const auto paste = control("Home > Paste", "AXMenuButton");
    // A ribbon menu's action answers after the time-out; this handle's own is 10 ms.
    ASSERT_EQ(paste->setMessagingTimeout(0.01), AXStatus::success);
    EXPECT_EQ(paste->performAction("AXShowMenu"), AXStatus::cannotComplete);
    wait(0.06);
    const auto menu = child(paste, "AXMenu");
    ASSERT_TRUE(menu);
    const auto values = control("Home > Paste > Paste Values");
    ASSERT_TRUE(values);
    wait(0.029);
    EXPECT_EQ(text(values, "AXRole"), "AXMenuItem") << "not laid out again yet";

    wait(0.001);
    for (const auto& stale : {home, area, paste, values}) {
        EXPECT_EQ(stale->copyAttributeValue("AXRole").status, AXStatus::invalidUIElement);
    }
    const auto newPaste = control("Home > Paste", "AXMenuButton");
    ASSERT_TRUE(newPaste);
    EXPECT_FALSE(newPaste->isEqual(*paste));
    const auto moved = child(newPaste, "AXMenu");
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->isEqual(*menu)) << "the open menu stays open, below the control that replaced its own";
    EXPECT_EQ(number(children(ribbon()).at(0), "AXValue"), 1.0) << "Home is still selected";
    ASSERT_EQ(control("Home > Paste > Paste Values")->performAction("AXPress"), AXStatus::success);
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"Home > Paste > Paste Values"});
}

TEST_F(SimOfficeTest, PopupOpensAfterItsDelayAsAWindowAfterTheMainWindow) {
    const auto format = control("Home > Format", "AXMenuButton");
    format->performAction("AXShowMenu");
    wait(0.049);
    EXPECT_EQ(windows().size(), 1u);
    wait(0.001);
    const auto all = windows();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0]->isEqual(*mainWindow()));
    EXPECT_EQ(text(all[1], "AXSubrole"), "AXUnknown");
    EXPECT_EQ(text(all[1], "AXTitle"), "Format");
    EXPECT_TRUE(elementAttribute(app, "AXFocusedWindow")->isEqual(*mainWindow())) << "menus take no focus";

    // A control whose popup has a delay of its own.
    control("Home > Insert")->performAction("AXPress");
    wait(0.499);
    EXPECT_EQ(office.openPopupCount(), 1u);
    wait(0.001);
    EXPECT_EQ(office.openPopupCount(), 1u) << "a popup from the ribbon replaces the open one";
    EXPECT_EQ(text(windows().back(), "AXTitle"), "");
}

TEST_F(SimOfficeTest, PressingAnItemLogsItsPathAndClosesThePopups) {
    control("Home > Format", "AXMenuButton")->performAction("AXShowMenu");
    wait(0.05);
    const auto popup = windows().at(1);
    const auto group = children(popup).at(0);
    EXPECT_EQ(text(group, "AXRole"), "AXGroup");
    const auto autofit = children(group).at(0);
    EXPECT_EQ(text(autofit, "AXTitle"), "AutoFit Column Width");

    ASSERT_EQ(autofit->performAction("AXPress"), AXStatus::success);
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"Home > Format > AutoFit Column Width"});
    EXPECT_EQ(windows().size(), 1u);
    EXPECT_EQ(popup->copyAttributeValue("AXTitle").status, AXStatus::invalidUIElement);
}

TEST_F(SimOfficeTest, SubmenuStacksOnItsPopupAndEscapeClosesOnlyTheFrontOne) {
    control("Home > Format", "AXMenuButton")->performAction("AXShowMenu");
    wait(0.05);
    control("Home > Format > Hide & Unhide")->performAction("AXPress");
    wait(0.05);
    EXPECT_EQ(windows().size(), 3u);
    EXPECT_TRUE(office.commandLog().empty()) << "an item that opens a submenu performs nothing";

    keys("esc");
    EXPECT_EQ(windows().size(), 2u);
    control("Home > Format > Hide & Unhide")->performAction("AXShowMenu");
    wait(0.05);
    control("Home > Format > Hide & Unhide > Hide Rows")->performAction("AXPress");
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"Home > Format > Hide & Unhide > Hide Rows"});
    EXPECT_EQ(windows().size(), 1u);
}

TEST_F(SimOfficeTest, DisabledElementsRefuseToBePressed) {
    control("Home > Format", "AXMenuButton")->performAction("AXShowMenu");
    wait(0.05);
    const auto unhide = control("Home > Format > Unhide Sheet…");
    EXPECT_EQ(std::get<bool>(*attribute(unhide, "AXEnabled")), false);
    EXPECT_EQ(unhide->performAction("AXPress"), AXStatus::failure);
    EXPECT_EQ(office.openPopupCount(), 1u);

    office.setEnabled("Home > Bold", false);
    EXPECT_EQ(control("Home > Bold")->performAction("AXPress"), AXStatus::failure);
    children(ribbon()).at(1)->performAction("AXPress");
    wait(0.1);
    children(ribbon()).at(0)->performAction("AXPress");
    wait(0.1);
    const auto rebuilt = control("Home > Bold");
    EXPECT_EQ(std::get<bool>(*attribute(rebuilt, "AXEnabled")), false) << "the fault outlives a rebuild";
    office.setEnabled("Home > Bold", true);
    EXPECT_EQ(rebuilt->performAction("AXPress"), AXStatus::success);
    EXPECT_EQ(number(rebuilt, "AXValue"), 1.0);
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"Home > Bold"});
}

TEST_F(SimOfficeTest, ItemOpensADialogWindowThatTakesTheFocusUntilAButtonClosesIt) {
    control("Home > Format", "AXMenuButton")->performAction("AXShowMenu");
    wait(0.05);
    control("Home > Format > Format Cells…")->performAction("AXPress");
    EXPECT_EQ(office.openPopupCount(), 0u);
    wait(0.079);
    EXPECT_TRUE(office.openDialogs().empty());
    wait(0.001);

    const auto focused = elementAttribute(app, "AXFocusedWindow");
    EXPECT_EQ(text(focused, "AXTitle"), "Format Cells");
    EXPECT_EQ(text(focused, "AXSubrole"), "AXDialog");
    EXPECT_EQ(windows().size(), 2u);

    control("Format Cells > OK")->performAction("AXPress");
    EXPECT_EQ(office.commandLog(), (std::vector<std::string>{"Home > Format > Format Cells…", "Format Cells > OK"}));
    EXPECT_TRUE(office.openDialogs().empty());
    EXPECT_TRUE(elementAttribute(app, "AXFocusedWindow")->isEqual(*mainWindow()));
}

TEST_F(SimOfficeTest, SheetDialogIsAChildOfTheMainWindowAndLeavesItFocused) {
    control("Home > Format", "AXMenuButton")->performAction("AXShowMenu");
    wait(0.05);
    control("Home > Format > Column Width…")->performAction("AXPress");
    wait(0.08);
    const auto sheet = child(mainWindow(), "AXSheet");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(text(sheet, "AXTitle"), "Column Width");
    EXPECT_EQ(windows().size(), 1u);
    EXPECT_TRUE(elementAttribute(app, "AXFocusedWindow")->isEqual(*mainWindow()));
}

TEST_F(SimOfficeTest, EscapeClosesThePopupThenTheDialogThenIsJustAKey) {
    keys("cmd+1");
    wait(0.08);
    control("Home > Paste")->performAction("AXShowMenu");
    wait(0.05);
    ASSERT_EQ(office.openPopupCount(), 1u);
    ASSERT_EQ(office.openDialogs(), std::vector<std::string>{"Format Cells"});

    keys("esc");
    EXPECT_EQ(office.openPopupCount(), 0u);
    EXPECT_EQ(office.openDialogs().size(), 1u);
    keys("esc");
    EXPECT_TRUE(office.openDialogs().empty());
    keys("esc");
    EXPECT_EQ(office.commandLog(), (std::vector<std::string>{"keys cmd+1", "keys esc"}));
}

TEST_F(SimOfficeTest, ReturnPressesTheFrontDialogsDefaultButton) {
    keys("cmd+1");
    wait(0.08);
    keys("return");
    EXPECT_TRUE(office.openDialogs().empty());
    EXPECT_EQ(office.commandLog(), (std::vector<std::string>{"keys cmd+1", "Format Cells > OK"}));
}

TEST_F(SimOfficeTest, KeyCombinationsAreLoggedInCanonicalOrderAndOnlyKeyDownsAct) {
    for (const char* combo : {"cmd+shift+x", "opt+ctrl+f5", "fn+left"}) keys(combo);
    EXPECT_EQ(office.commandLog(), (std::vector<std::string>{"keys shift+cmd+x", "keys ctrl+opt+f5", "keys left"}));

    control("Home > Paste")->performAction("AXShowMenu");
    wait(0.05);
    auto up = *desk.keyPoster().createKeyEvent(53, false);
    desk.keyPoster().postToPid(office.pid(), up);
    EXPECT_EQ(office.openPopupCount(), 1u);
}

TEST_F(SimOfficeTest, TypingEntersTheActiveCellAndTheStatusBarShowsTheMode) {
    const auto modeText = children(child(mainWindow(), "AXGroup")).at(0);
    EXPECT_EQ(text(modeText, "AXTitle"), "Ready");

    type(u"ab");
    EXPECT_EQ(text(modeText, "AXTitle"), "Enter");
    EXPECT_EQ(office.cellMode(), "Enter");
    keys("return");
    EXPECT_EQ(text(modeText, "AXTitle"), "Ready");
    EXPECT_EQ(office.cellText("A1"), "ab");
    EXPECT_EQ(office.activeCell(), "A2");

    type(u"x");
    keys("tab");
    EXPECT_EQ(office.activeCell(), "B2");
    keys("f2");
    EXPECT_EQ(text(modeText, "AXTitle"), "Edit");
    keys("esc");
    EXPECT_EQ(office.cellMode(), "Ready");
    EXPECT_EQ(office.commandLog(), (std::vector<std::string>{"Cell A1 = ab", "Cell A2 = x"}));
}

TEST_F(SimOfficeTest, CharacterOutsideTheBasicPlaneArrivesAsTwoEventsAndStaysWhole) {
    type(u"\U0001F600!");
    keys("return");
    EXPECT_EQ(office.cellText("A1"), "\xF0\x9F\x98\x80!");
}

TEST_F(SimOfficeTest, FocusedFieldTakesTypedTextIntoItsSelectionAndReturnCommitsIt) {
    const auto size = control("Home > Font Size");
    ASSERT_EQ(size->setAttributeValue("AXFocused", true), AXStatus::success);
    EXPECT_EQ(attribute(size, "AXFocused"), AXValue(true));
    ASSERT_EQ(size->setAttributeValue("AXSelectedTextRange", AXRange{0, 2}), AXStatus::success);
    type(u"14");
    EXPECT_EQ(text(size, "AXValue"), "14");
    EXPECT_EQ(office.cellMode(), "Ready") << "the text went to the field, not the cell";
    keys("return");
    EXPECT_EQ(attribute(size, "AXFocused"), AXValue(false));
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"Home > Font Size = 14"});
}

TEST_F(SimOfficeTest, SettingAnAttributeChecksThatItExistsIsSettableAndFits) {
    struct Case {
        const char* path;
        const char* attribute;
        AXValue value;
        AXStatus status;
    };
    const std::vector<Case> cases = {
        {"Home > Font Size", "AXValue", std::string("9"), AXStatus::success},
        {"Home > Font Size", "AXNoSuchThing", true, AXStatus::attributeUnsupported},
        {"Home > Bold", "AXValue", 1.0, AXStatus::failure},
        {"Home > Font Size", "AXFocused", std::string("yes"), AXStatus::illegalArgument},
        {"Home > Font Size", "AXSelectedTextRange", AXRange{1, 5}, AXStatus::illegalArgument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.attribute);
        EXPECT_EQ(control(c.path)->setAttributeValue(c.attribute, c.value), c.status);
    }
    EXPECT_EQ(text(control("Home > Font Size"), "AXValue"), "9");
}

// A model may take a field's selection or focus away, or give it another kind of value.
TEST(SimOfficeFields, FieldWithoutAUsableSelectionTakesTypingAtTheEndAndRefusesOtherKinds) {
    SimDesktop desk;
    auto& office = desk.launch(ModelParser::parse(R"({"name": "T", "bundleIdentifier": "t", "ribbon": {"tabs": [
        {"title": "Home", "groups": [{"name": "G", "controls": [
          {"role": "AXTextField", "title": "Removed", "value": "ab", "attributes": {"AXSelectedTextRange": null}},
          {"role": "AXTextField", "title": "Text", "value": "ab", "attributes": {"AXSelectedTextRange": "0"}},
          {"role": "AXTextField", "title": "Number", "value": "ab", "attributes": {"AXSelectedTextRange": 1}},
          {"role": "AXTextField", "title": "Focus", "attributes": {"AXFocused": "no"}}]}]}]}})",
                                                  "fields.json"));
    const std::vector<std::string> paths = {"Home > Removed", "Home > Text", "Home > Number"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_EQ(office.element(path)->setAttributeValue("AXFocused", true), AXStatus::success);
        typeText(desk, office.pid(), u"c");
        postKeys(desk, office.pid(), "return");
    }
    EXPECT_EQ(office.commandLog(),
              (std::vector<std::string>{"Home > Removed = abc", "Home > Text = abc", "Home > Number = abc"}));

    struct Case {
        const char* path;
        const char* attribute;
        AXValue value;  // of the kind the model gave, not of the kind the attribute has
    };
    const std::vector<Case> cases = {
        {"Home > Text", "AXSelectedTextRange", std::string("1")},
        {"Home > Number", "AXSelectedTextRange", 2.0},
        {"Home > Focus", "AXFocused", std::string("yes")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(office.element(c.path)->setAttributeValue(c.attribute, c.value), AXStatus::illegalArgument);
    }
}

TEST_F(SimOfficeTest, FarPopupDelayDoesNotOpenAtOnce) {
    office.setPopupDelay(1e13);  // 1e16 ms
    control("Home > Format")->performAction("AXPress");
    wait(3600);
    EXPECT_EQ(office.openPopupCount(), 0u);
}

TEST_F(SimOfficeTest, MenuBarItemsAreInTheTreeWithoutOpeningAMenu) {
    const auto bar = elementAttribute(app, "AXMenuBar");
    const auto edit = children(bar).at(0);
    EXPECT_EQ(text(edit, "AXRole"), "AXMenuBarItem");
    const auto items = children(child(edit, "AXMenu"));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(std::get<bool>(*attribute(items[1], "AXEnabled")), false);
    EXPECT_EQ(items[1]->performAction("AXPress"), AXStatus::failure);
    const auto find = children(child(items[2], "AXMenu")).at(0);
    EXPECT_EQ(text(find, "AXTitle"), "Find…");
    find->performAction("AXPress");
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"Edit > Find > Find…"});
}

TEST_F(SimOfficeTest, QuickAccessToolbarButtonsSitOnTheMainWindow) {
    const auto toolbar = child(mainWindow(), "AXToolbar");
    ASSERT_TRUE(toolbar);
    const auto buttons = children(toolbar);
    ASSERT_EQ(buttons.size(), 2u);
    buttons[1]->performAction("AXPress");
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"Quick Access Toolbar > Undo"});
}

// Controls as scripts see them in the real applications: a combo box whose list opens through its
// button child, incrementors and sliders, pop-up buttons that block, a status bar with controls,
// elements of the window below the ribbon, and tabs that overflow into a menu.
class SimOfficeKindsTest : public ::testing::Test {
protected:
    SimDesktop desk;
    SimOffice& office = desk.launch(ModelParser::parse(R"({"name": "T", "bundleIdentifier": "t",
      "timing": {"tabSwitchMs": 100, "popupOpenMs": 50},
      "window": {"frame": [0, 37, 300, 600], "children": [{"role": "AXComboBox", "description": "name box", "value": "A1"}]},
      "ribbon": {"tabs": [
        {"title": "Home", "groups": [{"name": "G", "controls": [
          {"role": "AXComboBox", "description": "Number Format", "value": "General", "listButton": true, "valueLagMs": 300,
           "popup": {"kind": "menu", "items": [{"title": "General"}, {"title": "Percentage"}]}},
          {"role": "AXIncrementor", "description": "Duration:", "value": 2},
          {"role": "AXPopUpButton", "description": "Sound", "blocksWhileOpen": true,
           "popup": {"kind": "menu", "items": [{"title": "Chime"}]}}]}]},
        {"title": "Insert"}, {"title": "Page Layout"}, {"title": "Formulas"}, {"title": "Review"}]},
      "statusBar": {"texts": ["Ready"], "cellMode": true, "controls": [
        {"role": "AXRadioGroup", "description": "View", "children": [
          {"role": "AXRadioButton", "description": "Normal", "value": 1}, {"role": "AXRadioButton", "description": "Page Layout", "value": 0}]},
        {"role": "AXSlider", "description": "Zoom", "value": 100}]}})",
                                                       "kinds.json"));
    AXElementRef app = desk.accessibility().createApplication(office.pid());
    AXElementRef mainWindow() { return elementAttribute(app, "AXMainWindow"); }
    AXElementRef ribbon() { return child(mainWindow(), "AXTabGroup"); }
    void wait(double seconds) { desk.clock().sleep(seconds); }
};

TEST_F(SimOfficeKindsTest, ComboBoxListOpensOnlyThroughItsButtonAndItsValueFollowsAChoiceLate) {
    const auto combo = office.element("Home > Number Format", "AXComboBox");
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->copyActionNames().names, std::vector<std::string>{}) << "no menu action of its own";
    const auto button = child(combo, "AXButton");
    ASSERT_TRUE(button);
    ASSERT_EQ(button->performAction("AXPress"), AXStatus::success);
    wait(0.05);
    const auto list = child(combo, "AXMenu");
    ASSERT_TRUE(list) << "the list hangs below the combo box, not below its button";
    EXPECT_FALSE(child(button, "AXMenu"));

    office.element("Home > Number Format > Percentage")->performAction("AXPress");
    EXPECT_EQ(office.openPopupCount(), 0u);
    wait(0.299);
    EXPECT_EQ(text(combo, "AXValue"), "General");
    wait(0.001);
    EXPECT_EQ(text(combo, "AXValue"), "Percentage");
}

TEST_F(SimOfficeKindsTest, IncrementorsAndSlidersStepTheirValueAndAreLogged) {
    struct Case {
        const char* path;
        const char* action;
        double value;
    };
    const std::vector<Case> cases = {
        {"Home > Duration", "AXIncrement", 3},
        {"Home > Duration", "AXDecrement", 2},
        {"Status Bar > Zoom", "AXDecrement", 99},
    };
    std::vector<std::string> log;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.action);
        const auto element = office.element(c.path);
        ASSERT_TRUE(element);
        ASSERT_EQ(element->performAction(c.action), AXStatus::success);
        EXPECT_EQ(number(element, "AXValue"), c.value);
        log.push_back(std::string(c.path) +
                      (std::string_view(c.action) == "AXIncrement" ? " increment" : " decrement"));
    }
    EXPECT_EQ(office.commandLog(), log);
    EXPECT_EQ(office.element("Home > Duration")->setAttributeValue("AXFocused", true), AXStatus::success);
}

TEST_F(SimOfficeKindsTest, PopUpButtonThatBlocksAnswersAfterTheTimeOutWithItsMenuOpen) {
    const auto sound = office.element("Home > Sound");
    ASSERT_EQ(sound->setMessagingTimeout(1.0), AXStatus::success);
    const double start = desk.clock().now();
    EXPECT_EQ(sound->performAction("AXShowMenu"), AXStatus::cannotComplete);
    EXPECT_DOUBLE_EQ(desk.clock().now() - start, 1.0);
    EXPECT_EQ(office.openPopupCount(), 1u);
    EXPECT_TRUE(child(sound, "AXMenu"));
}

TEST_F(SimOfficeKindsTest, StatusBarHoldsControlsAfterItsTextsAndTheWindowItsOwnElements) {
    const auto bar = child(mainWindow(), "AXGroup");
    std::vector<std::string> roles;
    for (const auto& element : children(bar)) roles.push_back(text(element, "AXRole"));
    EXPECT_EQ(roles, (std::vector<std::string>{"AXStaticText", "AXRadioGroup", "AXSlider"}));
    EXPECT_EQ(children(child(bar, "AXRadioGroup")).size(), 2u);
    EXPECT_EQ(office.cellMode(), "Ready");
    EXPECT_EQ(text(child(mainWindow(), "AXComboBox"), "AXDescription"), "name box");
}

TEST_F(SimOfficeKindsTest, TabsThatDoNotFitAreItemsOfAMenuButtonInTheTabGroup) {
    std::vector<std::string> shown;
    for (const auto& tab : children(ribbon())) {
        if (text(tab, "AXRole") == "AXRadioButton") shown.push_back(text(tab, "AXTitle"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Home", "Insert", "Page Layout"}));
    const auto more = child(ribbon(), "AXMenuButton");
    ASSERT_TRUE(more);
    more->performAction("AXPress");
    wait(0.05);
    std::vector<std::string> hidden;
    for (const auto& item : children(child(more, "AXMenu"))) hidden.push_back(text(item, "AXTitle"));
    EXPECT_EQ(hidden, (std::vector<std::string>{"Formulas", "Review"}));

    children(child(more, "AXMenu")).at(1)->performAction("AXPress");
    wait(0.1);
    EXPECT_EQ(office.selectedTab(), "Review");
    EXPECT_EQ(text(child(ribbon(), "AXScrollArea"), "AXDescription"), "Review tab");
    EXPECT_EQ(text(ribbon(), "AXValueDescription"), "Review");
    EXPECT_EQ(office.openPopupCount(), 0u);
    EXPECT_TRUE(office.commandLog().empty());
}

}  // namespace
}  // namespace velloquart::sim
