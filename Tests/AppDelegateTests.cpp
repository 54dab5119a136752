// The application on the simulated desktop from launch on: settings and their defaults, keymaps per
// enabled application, the status icon, the permission onboarding and its poll, the status menu and
// its actions, replacing the controller while the interceptor runs, and what switching off and
// quitting leave behind.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KeyInterceptorTesting.h"
#include "VelloquartApp/Overlay/OverlayView.h"
#include "VelloquartApp/Overlay/ToastView.h"
#include "VelloquartApp/Shell/AppDelegate.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartSession/StandIns/WorkQueues.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimDesktop.h"
#include "VelloquartSim/System/SimScriptRunner.h"

namespace velloquart {
namespace {
using testing::keyDown;
using testing::kKeyH;
using testing::optionDown;
using testing::optionUp;

Keymap::Ptr bundledKeymap(const std::string& name) {
    static const auto folders =
        FileSystemFolders(std::nullopt, std::nullopt, FileSystemFolders::forThisProgram().developmentKeymapFolder());
    return KeymapLoader::bundled(name, folders);
}

// A shortcut window that only counts how often it was brought up.
class CountingWindow final : public CheatSheetWindow {
public:
    CountingWindow(CheatSheet shown, int& shows) : model(std::move(shown)), shows_(shows) {}
    void show() override { ++shows_; }
    CheatSheet model;

private:
    int& shows_;
};

const char* const kExcel = "com.microsoft.Excel";
const char* const kPowerPoint = "com.microsoft.Powerpoint";

class AppDelegateTest : public ::testing::Test {
protected:
    AppDelegateTest() { desk.accessibility().setTrusted(true); }

    AppDelegate& launch() {
        AppDelegate::Options options;
        options.loadKeymap = [this](const std::string& name) {
            return missing.contains(name) ? nullptr : bundledKeymap(name);
        };
        options.makeWorkQueue = [this] { return queues.make(); };
        options.makeCheatSheetWindow = [this](CheatSheet model) {
            auto window = std::make_unique<CountingWindow>(std::move(model), windowShows);
            windows.push_back(window.get());
            return window;
        };
        app = std::make_unique<AppDelegate>(desk.corePlatform(), desk.appPlatform(), scripts, std::move(options));
        app->applicationDidFinishLaunching();
        desk.mainQueue().pump();
        return *app;
    }
    // The work queue and the main queue, until nothing is left.
    void settle() {
        do {
            queues.waitUntilIdle();
        } while (desk.mainQueue().pump() > 0);
    }
    void advance(double seconds) {
        desk.clock().sleep(seconds);
        desk.mainQueue().pump();
    }
    std::set<std::string> supported() const {
        std::set<std::string> ids;
        for (const auto& [id, config] : *app->controller().apps()) ids.insert(id);
        return ids;
    }
    sim::SimStatusItem& icon() const { return *desk.statusBar().item(); }
    std::vector<std::string> menuTitles() const {
        std::vector<std::string> titles;
        for (const auto& item : icon().openMenu()) titles.push_back(item.separator ? "---" : item.title);
        return titles;
    }
    MenuItem menuItem(const std::string& title) const {
        for (const auto& item : icon().openMenu()) {
            if (item.title == title) return item;
        }
        ADD_FAILURE() << "no menu item " << title;
        return {};
    }
    void choose(const std::string& title) {
        const auto item = menuItem(title);
        ASSERT_TRUE(item.action) << title;
        item.action(item);
        desk.mainQueue().pump();
    }
    // The toast on screen: its title, or empty.
    std::string toastShown() const {
        for (const auto* panel : desk.panels().panels()) {
            const auto* toast = dynamic_cast<const ToastView*>(panel->contentView().get());
            if (toast && panel->isVisible()) return toast->text();
        }
        return "";
    }
    // Whether the HUD is on screen.
    bool hudShown() const {
        for (const auto* panel : desk.panels().panels()) {
            if (dynamic_cast<const OverlayView*>(panel->contentView().get()) && panel->isVisible()) return true;
        }
        return false;
    }
    TapDecision optionH() { return desk.eventTap().post(keyDown(kKeyH, kFlagAlternate)); }
    TapDecision press(std::int64_t code) {
        const auto decision = desk.eventTap().post(keyDown(code));
        desk.eventTap().post(testing::keyUp(code));
        return decision;
    }
    // Option tapped, then H O: the Home tab, and the Format menu opened by navigation.
    void openFormatMenu(sim::SimOffice& excel) {
        desk.eventTap().post(optionDown());
        desk.eventTap().post(optionUp());
        settle();
        press(kKeyH);
        settle();
        press(testing::kKeyO);
        settle();
        ASSERT_EQ(excel.openPopupCount(), 1u);
        ASSERT_TRUE(hudShown());
    }

    mutable sim::SimDesktop desk;
    sim::SimScriptRunner scripts;
    std::set<std::string> missing;  // keymaps that cannot be loaded
    session::WorkQueues queues;
    std::vector<CountingWindow*> windows;  // made by the delegate, which owns them
    int windowShows = 0;
    std::unique_ptr<AppDelegate> app;  // last: goes first
};

TEST_F(AppDelegateTest, FirstLaunchRegistersEverySettingOnAndSupportsBothApplications) {
    launch();
    for (const char* key : {"enabled", "trigger.tap", "trigger.chord", "badges", "enable.excel", "enable.powerpoint"}) {
        EXPECT_TRUE(desk.defaults().boolForKey(key)) << key;
    }
    EXPECT_TRUE(desk.defaults().stored().empty()) << "defaults are registered, not stored";
    EXPECT_EQ(supported(), (std::set<std::string>{kExcel, kPowerPoint}));
    EXPECT_EQ(icon().image(), "bolt.horizontal.fill");
    EXPECT_EQ(icon().accessibilityDescription(), "Velloquart");
    EXPECT_EQ(icon().toolTip(), "Velloquart \u2014 on");
    EXPECT_EQ(desk.eventTap().createdCount(), 1u);
    EXPECT_TRUE(desk.alerts().shown().empty());
    EXPECT_EQ(toastShown(), "") << "no toast when the listener starts at launch";
}

TEST_F(AppDelegateTest, ADisabledOrUnloadableApplicationIsNotSupported) {
    desk.defaults().setBool("enable.powerpoint", false);
    launch();
    EXPECT_EQ(supported(), (std::set<std::string>{kExcel}));

    auto& powerpoint = desk.launch(sim::ModelLoader::powerPoint());
    desk.activate(powerpoint);
    EXPECT_EQ(optionH(), TapDecision::pass) << "in PowerPoint every key passes";

    app.reset();
    desk.defaults().setBool("enable.powerpoint", true);
    missing = {"excel"};
    launch();
    EXPECT_EQ(supported(), (std::set<std::string>{kPowerPoint})) << "Excel's keymap is missing";
}

TEST_F(AppDelegateTest, WithExcelInFrontAtLaunchItIsSupportedAtOnce) {
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    launch();
    EXPECT_NE(app->interceptor().view()->frontKeys(), nullptr);
    EXPECT_EQ(optionH(), TapDecision::swallow);
}

TEST_F(AppDelegateTest, EnabledOffAtLaunchInstallsATapThatPassesEverything) {
    desk.defaults().setBool("enabled", false);
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    launch();
    EXPECT_EQ(desk.eventTap().createdCount(), 1u);
    EXPECT_EQ(optionH(), TapDecision::pass);
    EXPECT_EQ(icon().image(), "bolt.horizontal");
    EXPECT_EQ(icon().toolTip(), "Velloquart \u2014 off");
}

TEST_F(AppDelegateTest, ARefusedTapAtLaunchIsToldInAToastAndTheIconStaysOn) {
    desk.eventTap().refuseCreation(true);
    launch();
    EXPECT_EQ(toastShown(), "Velloquart couldn't start");
    EXPECT_EQ(icon().image(), "bolt.horizontal.fill");
}

TEST_F(AppDelegateTest, WithoutPermissionTheOnboardingAsksAndThePollStartsTheListenerOnceGranted) {
    desk.accessibility().setTrusted(false);
    desk.alerts().answerNextWith("Later");
    launch();

    ASSERT_EQ(desk.alerts().shown().size(), 1u);
    const auto& alert = desk.alerts().shown()[0];
    EXPECT_EQ(alert.message, "Turn on Velloquart in Accessibility");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Open Settings", "Later"}));
    EXPECT_NE(alert.informativeText.find("access to press Excel and PowerPoint ribbon buttons for you"),
              std::string::npos);
    EXPECT_NE(alert.informativeText.find("the internet.\n\nClick Open Settings"), std::string::npos);
    EXPECT_EQ(desk.application().activations(), 1);
    EXPECT_EQ(desk.accessibility().promptCount(), 0) << "Later asks nothing more";
    EXPECT_TRUE(desk.workspace().openedURLs().empty());
    EXPECT_EQ(desk.eventTap().createdCount(), 0u);
    EXPECT_EQ(icon().image(), "bolt.horizontal");
    EXPECT_EQ(icon().toolTip(), "Velloquart \u2014 off");

    advance(60);
    EXPECT_EQ(desk.eventTap().createdCount(), 0u) << "still no permission";
    desk.accessibility().setTrusted(true);
    advance(1.0);
    EXPECT_EQ(desk.eventTap().createdCount(), 1u) << "within a second of the grant";
    EXPECT_EQ(toastShown(), "Velloquart is on");
    EXPECT_EQ(icon().image(), "bolt.horizontal.fill");
    advance(5);
    EXPECT_EQ(desk.eventTap().createdCount(), 1u) << "the poll has stopped";
}

TEST_F(AppDelegateTest, PermissionTakenAwayWhileRunningRemovesTheTapAndOnboardsAgain) {
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    desk.alerts().answerNextWith("Later");
    launch();
    desk.eventTap().post(optionDown());
    desk.eventTap().post(optionUp());
    settle();
    ASSERT_TRUE(app->controller().sessionActive());

    // As macOS does when the switch goes off in System Settings: the tap is switched off.
    desk.accessibility().setTrusted(false);
    desk.eventTap().disable(kEventTapDisabledByUserInput);
    settle();
    settle();  // the main thread's cancel, carried out on the work queue
    EXPECT_FALSE(desk.eventTap().anyEnabled()) << "never switched on again without the permission";
    EXPECT_FALSE(app->interceptor().listening());
    EXPECT_FALSE(app->controller().sessionActive()) << "the open session ended with it";
    ASSERT_EQ(desk.alerts().shown().size(), 1u);
    EXPECT_EQ(desk.alerts().shown()[0].message, "Turn on Velloquart in Accessibility");
    EXPECT_EQ(icon().image(), "bolt.horizontal");
    EXPECT_EQ(optionH(), TapDecision::pass);

    desk.accessibility().setTrusted(true);
    advance(1.0);
    EXPECT_EQ(desk.eventTap().createdCount(), 2u) << "the onboarding's poll starts a new tap";
    EXPECT_EQ(toastShown(), "Velloquart is on");
    EXPECT_EQ(icon().image(), "bolt.horizontal.fill");
    EXPECT_EQ(optionH(), TapDecision::swallow);
}

TEST_F(AppDelegateTest, ATapWhosePortWentAwayIsReplacedAtOnceWhileThePermissionHolds) {
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    launch();
    desk.eventTap().disable(kEventTapDisabledByTimeout);
    settle();
    EXPECT_EQ(desk.eventTap().createdCount(), 1u) << "a tap the system switched off is switched on again";
    EXPECT_EQ(optionH(), TapDecision::swallow);

    desk.eventTap().invalidate();
    EXPECT_EQ(optionH(), TapDecision::pass) << "no tap until the main thread hears of it";
    desk.mainQueue().pump();
    EXPECT_EQ(desk.eventTap().createdCount(), 2u);
    EXPECT_TRUE(desk.alerts().shown().empty());
    EXPECT_EQ(optionH(), TapDecision::swallow);
}

TEST_F(AppDelegateTest, OpenSettingsPromptsAndOpensTheAccessibilityList) {
    desk.accessibility().setTrusted(false);
    desk.alerts().answerNextWith("Open Settings");
    desk.eventTap().refuseCreation(true);
    launch();
    EXPECT_EQ(desk.accessibility().promptCount(), 1);
    EXPECT_EQ(
        desk.workspace().openedURLs(),
        (std::vector<std::string>{"x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"}));

    desk.accessibility().setTrusted(true);
    advance(1.0);
    EXPECT_EQ(toastShown(), "Velloquart couldn't start") << "refused after the grant: no success toast";
}

TEST_F(AppDelegateTest, TheMenuListsItsItemsInOrderWithAndWithoutPermission) {
    const std::vector<std::string> common{"Enabled",
                                          "Show KeyTip badges",
                                          "Start with an Option tap",
                                          "Start with Option + letter",
                                          "---",
                                          "Use in Excel",
                                          "Use in PowerPoint",
                                          "---",
                                          "Shortcut search & cheat sheet\u2026",
                                          "Open at login",
                                          "---",
                                          "About Velloquart",
                                          "Quit Velloquart"};
    launch();
    std::vector<std::string> expected{"Velloquart for Excel on Mac", "---"};
    expected.insert(expected.end(), common.begin(), common.end());
    EXPECT_EQ(menuTitles(), expected);

    desk.accessibility().setTrusted(false);
    expected.insert(expected.begin() + 1, "\u26A0\uFE0E Turn on Accessibility access\u2026");
    EXPECT_EQ(menuTitles(), expected);

    const auto items = icon().openMenu();
    EXPECT_FALSE(items[0].enabled) << "the heading";
    EXPECT_FALSE(items[0].action);
    for (const auto& item : items) {
        EXPECT_EQ(item.keyEquivalent, item.title == "Quit Velloquart" ? "q" : "") << item.title;
    }
    EXPECT_EQ(menuItem("Use in PowerPoint").representedObject, "enable.powerpoint");
    EXPECT_EQ(menuItem("Show KeyTip badges").checked, true);
    EXPECT_EQ(menuItem("About Velloquart").checked, std::nullopt) << "not a switch";
}

TEST_F(AppDelegateTest, TheLastResultAppearsAfterACommandFailed) {
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    launch();
    for (const auto& title : menuTitles()) EXPECT_FALSE(title.starts_with("Last: ")) << title;

    excel.requests().setHung(true);
    desk.eventTap().post(keyDown(kKeyH, kFlagAlternate));
    desk.eventTap().post(testing::keyDown(testing::kKeyO));
    desk.eventTap().post(testing::keyDown(testing::kKeyI));
    settle();
    const auto last = menuItem(
        "Last: H O I failed: ribbon Home > Format[AXMenuButton] > AutoFit Column Width: "
        "The application isn't responding.");
    EXPECT_FALSE(last.enabled);
    const auto titles = menuTitles();
    const auto found = std::find(titles.begin(), titles.end(), last.title);
    ASSERT_GE(std::distance(found, titles.end()), 2) << "no item after the last result";
    EXPECT_EQ(*std::next(found), "Open at login");
}

TEST_F(AppDelegateTest, SwitchesTakeEffectAtOnce) {
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    launch();

    choose("Enabled");
    EXPECT_FALSE(desk.defaults().boolForKey("enabled"));
    EXPECT_EQ(icon().image(), "bolt.horizontal");
    EXPECT_EQ(icon().toolTip(), "Velloquart \u2014 off");
    EXPECT_EQ(menuItem("Enabled").checked, false);
    EXPECT_EQ(supported(), (std::set<std::string>{kExcel, kPowerPoint})) << "the keymaps stay loaded";
    EXPECT_EQ(optionH(), TapDecision::pass);
    choose("Enabled");

    choose("Start with Option + letter");
    EXPECT_EQ(optionH(), TapDecision::pass) << "Option+letter goes to the application";
    EXPECT_EQ(desk.eventTap().post(optionDown()), TapDecision::pass);
    desk.eventTap().post(optionUp());
    settle();
    EXPECT_TRUE(app->controller().sessionActive()) << "an Option tap still starts a session";

    choose("Show KeyTip badges");
    EXPECT_FALSE(app->controller().badgesVisible);

    MenuItem noKey = menuItem("Enabled");
    noKey.representedObject.reset();
    noKey.action(noKey);
    EXPECT_TRUE(desk.defaults().boolForKey("enabled")) << "an item without a setting key does nothing";
}

// Switching an application off ends the session under way and keeps the one controller, and with it
// the last result.
TEST_F(AppDelegateTest, UseInPowerPointOffEndsTheSessionAndKeepsTheLastResult) {
    auto& excel = desk.launch(sim::ModelLoader::excel());
    auto& powerpoint = desk.launch(sim::ModelLoader::powerPoint());
    desk.activate(excel);
    launch();
    desk.eventTap().post(keyDown(kKeyH, kFlagAlternate));
    for (const auto key : {testing::kKeyO, testing::kKeyI}) desk.eventTap().post(testing::keyDown(key));
    settle();
    const std::string last = app->controller().lastResult();
    ASSERT_TRUE(last.starts_with("H O I AutoFit Column Width")) << last;
    desk.eventTap().post(optionDown());
    desk.eventTap().post(optionUp());
    settle();
    ASSERT_TRUE(app->controller().sessionActive());

    choose("Use in PowerPoint");
    settle();
    EXPECT_EQ(supported(), (std::set<std::string>{kExcel}));
    EXPECT_FALSE(app->controller().sessionActive()) << "the session ended";
    EXPECT_FALSE(hudShown());
    EXPECT_EQ(menuItem("Last: " + last).title, "Last: " + last) << "the last result stays";
    EXPECT_EQ(desk.eventTap().post(testing::keyDown(testing::kKeyQ)), TapDecision::pass);

    desk.activate(powerpoint);
    EXPECT_EQ(optionH(), TapDecision::pass) << "PowerPoint's keys pass from now on";
    desk.activate(excel);
    EXPECT_EQ(optionH(), TapDecision::swallow);
}

// Switching applications on and off, over and over, leaves one controller and its one work thread.
TEST_F(AppDelegateTest, SwitchingAnApplicationOverAndOverKeepsOneWorkQueue) {
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    launch();
    for (int i = 0; i < 100; ++i) {
        if (i % 10 == 0) {
            desk.eventTap().post(optionDown());
            desk.eventTap().post(optionUp());
        }
        choose("Use in PowerPoint");
        settle();
        ASSERT_EQ(queues.alive(), 1u) << "after switch " << i + 1;
    }
    EXPECT_EQ(supported(), (std::set<std::string>{kExcel, kPowerPoint})) << "an even number of switches";
    EXPECT_FALSE(hudShown());
    desk.eventTap().post(optionDown());
    desk.eventTap().post(optionUp());
    settle();
    EXPECT_TRUE(app->controller().sessionActive());
    EXPECT_TRUE(hudShown());
}

// Switching off what a session runs in ends the session on screen: the popups navigation opened
// close, the HUD goes and stays gone, and keys reach the application.
class AppDelegateSwitchOffTest : public AppDelegateTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AppDelegateSwitchOffTest, MidSessionEndsTheSessionOnScreen) {
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    launch();
    openFormatMenu(excel);

    choose(GetParam());
    settle();
    EXPECT_EQ(excel.openPopupCount(), 0u);
    EXPECT_FALSE(hudShown());
    EXPECT_FALSE(app->controller().sessionActive());
    advance(60);
    EXPECT_FALSE(hudShown()) << "a minute later";
    EXPECT_EQ(optionH(), TapDecision::pass);
    EXPECT_EQ(press(kKeyH), TapDecision::pass);
    settle();
    EXPECT_TRUE(excel.commandLog().empty());

    choose(GetParam());
    EXPECT_EQ(optionH(), TapDecision::swallow) << "on again";
}

INSTANTIATE_TEST_SUITE_P(Switches, AppDelegateSwitchOffTest, ::testing::Values("Use in Excel", "Enabled"),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(AppDelegateTest, QuitMidSessionClosesItsPopupsAndRemovesTheTapBeforeItTerminates) {
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    launch();
    openFormatMenu(excel);

    choose("Quit Velloquart");
    EXPECT_FALSE(app->interceptor().listening()) << "the tap is removed at once";
    settle();
    EXPECT_TRUE(desk.application().terminated());
    EXPECT_EQ(excel.openPopupCount(), 0u);
    EXPECT_FALSE(hudShown());
    EXPECT_FALSE(desk.eventTap().anyEnabled());
    EXPECT_EQ(optionH(), TapDecision::pass);
}

TEST_F(AppDelegateTest, AfterQuitAGrantedPermissionStartsNothing) {
    desk.accessibility().setTrusted(false);
    desk.alerts().answerNextWith("Later");
    launch();
    choose("Quit Velloquart");
    EXPECT_TRUE(desk.application().terminated());
    desk.accessibility().setTrusted(true);
    advance(5);
    EXPECT_EQ(desk.eventTap().createdCount(), 0u);
    EXPECT_EQ(toastShown(), "");
}

TEST_F(AppDelegateTest, TheShortcutWindowIsMadeOnceWithEveryKeymapWhateverTheSwitches) {
    desk.defaults().setBool("enable.powerpoint", false);
    launch();
    choose("Shortcut search & cheat sheet\u2026");
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windowShows, 1);
    EXPECT_EQ(windows[0]->model.apps(), (std::vector<std::string>{"All", "Excel", "PowerPoint"}));
    EXPECT_EQ(desk.application().activations(), 1);

    choose("Shortcut search & cheat sheet\u2026");
    EXPECT_EQ(windows.size(), 1u) << "the same window again";
    EXPECT_EQ(windowShows, 2);
}

TEST_F(AppDelegateTest, LoginItemSwitchesAndReportsARefusal) {
    launch();
    EXPECT_EQ(menuItem("Open at login").checked, false);
    choose("Open at login");
    EXPECT_EQ(desk.loginItems().status(), LoginItems::Status::enabled);
    EXPECT_EQ(menuItem("Open at login").checked, true);
    choose("Open at login");
    EXPECT_EQ(desk.loginItems().status(), LoginItems::Status::notRegistered);

    desk.loginItems().setRefuses(true);
    choose("Open at login");
    EXPECT_EQ(toastShown(), "Couldn't change login item");
    EXPECT_EQ(menuItem("Open at login").checked, false);
}

TEST_F(AppDelegateTest, AboutShowsTheVersionOrDevAndQuitEnds) {
    launch();
    choose("About Velloquart");
    ASSERT_TRUE(desk.application().aboutPanel().has_value());
    EXPECT_EQ(desk.application().aboutPanel()->applicationName, "Velloquart for Excel on Mac");
    EXPECT_EQ(desk.application().aboutPanel()->applicationVersion, "dev");
    EXPECT_EQ(desk.application().aboutPanel()->credits.size(), 3u);
    EXPECT_EQ(desk.application().aboutPanel()->credits[1], "No account, no tracking, works offline.");
    EXPECT_EQ(desk.application().activations(), 1);

    desk.application().setShortVersion("0.1.0");
    choose("About Velloquart");
    EXPECT_EQ(desk.application().aboutPanel()->applicationVersion, "0.1.0");

    EXPECT_FALSE(desk.application().terminated());
    choose("Quit Velloquart");
    EXPECT_TRUE(desk.application().terminated());
}

}  // namespace
}  // namespace velloquart
