// KeyTip sessions on the simulated desktop: the controller driven by the interceptor's commands, its
// work queue on a real thread, the applications on the virtual clock.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SimTesting.h"
#include "VelloquartApp/KeyTipController/AnchorFinder.h"
#include "VelloquartApp/KeyTipController/KeyTipController.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartCore/Text/Join.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimDesktop.h"
#include "VelloquartSim/System/SimScriptRunner.h"
#include "VelloquartSim/Time/SimSerialQueue.h"

namespace velloquart {
namespace {

using Command = KeyInterceptor::Command;
using sim::SimRequest;
using testing::postKeys;

// Prints each overlay call as one line; called from the work queue.
class RecordingOverlay final : public Overlay {
public:
    void show(std::vector<std::string> typed, std::string title, std::vector<Item> items, std::optional<AXRect>,
              bool badges) override {
        std::string line = "show [" + text::join(typed, " ") + "] \"" + title + "\"";
        std::map<std::string, AXRect> frames;
        for (const auto& item : items) {
            line += " " + item.key + (item.frame ? "@" : "") + (item.hasChildren ? "›" : "");
            if (item.frame) frames.emplace(item.key, *item.frame);
        }
        record(line + (badges ? " badges" : ""));
        const std::lock_guard guard(mutex_);
        if (!frames.empty()) drawnFrames_.push_back(frames);
        frames_ = std::move(frames);
    }
    void hide() override { record("hide"); }
    void nudge() override { record("nudge"); }
    void flash(std::string label, std::vector<std::string>) override { record("flash " + label); }
    void toast(std::string title, std::string detail) override { record("toast " + title + " / " + detail); }

    std::vector<std::string> take() {
        const std::lock_guard guard(mutex_);
        return std::exchange(lines_, {});
    }
    // Where the last show put each badge.
    std::map<std::string, AXRect> lastFrames() {
        const std::lock_guard guard(mutex_);
        return frames_;
    }
    // Where each show with badges since the last call put them, in order.
    std::vector<std::map<std::string, AXRect>> takeDrawnFrames() {
        const std::lock_guard guard(mutex_);
        return std::exchange(drawnFrames_, {});
    }

private:
    void record(std::string line) {
        const std::lock_guard guard(mutex_);
        lines_.push_back(std::move(line));
    }
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::map<std::string, AXRect> frames_;
    std::vector<std::map<std::string, AXRect>> drawnFrames_;
};

Keymap::Ptr bundledKeymap(const std::string& prefix) {
    static const auto folders =
        FileSystemFolders(std::nullopt, std::nullopt, FileSystemFolders::forThisProgram().developmentKeymapFolder());
    return KeymapLoader::bundled(prefix, folders);
}

class KeyTipControllerTest : public ::testing::Test {
protected:
    KeyTipControllerTest() {
        auto queue = std::make_unique<sim::SimSerialQueue>("Velloquart.work");
        work = queue.get();
        controller = std::make_unique<KeyTipController>(desk.corePlatform(), std::move(queue), overlay, scripts);
        KeyTipController::Apps apps;
        for (const auto& [prefix, office] : {std::pair{"excel", &excel}, std::pair{"powerpoint", &powerpoint}}) {
            const auto& bundleID = office->model().bundleIdentifier;
            apps[bundleID] = {bundleID, bundledKeymap(prefix)};
        }
        controller->setApps(std::move(apps));
        desk.activate(excel);
    }

    // Hands the commands to the controller as the tap thread does, then waits for its queue.
    void send(std::initializer_list<Command> commands) {
        for (const auto& command : commands) {
            controller->handle(command);
            work->waitUntilIdle();
        }
    }
    // Keys typed one after another, each waited for: a slow typist.
    void typeSlowly(const std::string& keys) {
        for (const char key : keys) {
            if (key != ' ') send({Command::key(std::string(1, key))});
        }
    }

    sim::SimDesktop desk;
    sim::SimOffice& excel = desk.launch(sim::ModelLoader::excel());
    sim::SimOffice& powerpoint = desk.launch(sim::ModelLoader::powerPoint());
    sim::SimScriptRunner scripts;
    RecordingOverlay overlay;
    sim::SimSerialQueue* work = nullptr;
    std::unique_ptr<KeyTipController> controller;
};

TEST_F(KeyTipControllerTest, SlowHoiOpensTheTabAndThePopupThenRunsTheEntryOnce) {
    send({Command::start()});
    EXPECT_TRUE(controller->sessionActive());
    // Each level's HUD first, from the keymap alone; then again with the badges.
    const auto shown = overlay.take();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].starts_with("show [] \"Excel\" ")) << shown[0];
    EXPECT_EQ(shown[0].find('@'), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find(" H@›"), std::string::npos) << "the Home tab has its badge: " << shown[1];

    typeSlowly("H O");
    EXPECT_EQ(excel.openPopupCount(), 1u);
    EXPECT_EQ(controller->openedPopupsByNavigation(), 1);
    const auto afterO = overlay.take();
    ASSERT_EQ(afterO.size(), 4u);
    EXPECT_TRUE(afterO[2].starts_with("show [H O] \"Format\" ")) << afterO[2];
    EXPECT_EQ(afterO[2].find('@'), std::string::npos) << "drawn before the menu opened: " << afterO[2];
    EXPECT_NE(afterO[3].find(" I@ "), std::string::npos) << "the open menu's items have badges: " << afterO[3];

    typeSlowly("I");
    EXPECT_EQ(excel.commandLog(), std::vector<std::string>{"Home > Format > AutoFit Column Width"});
    EXPECT_EQ(overlay.take(), (std::vector<std::string>{"flash AutoFit Column Width", "hide"}));
    EXPECT_FALSE(controller->sessionActive());
    EXPECT_EQ(controller->openedPopupsByNavigation(), 0);
    const std::string last = controller->lastResult();
    EXPECT_TRUE(last.starts_with("H O I AutoFit Column Width \u2014 ") && last.ends_with(" ms")) << last;
}

// After the Option tap, while the user reads the HUD, the shown tab is read: H then costs no more than
// the check and a glance at the tab row, not the tab's whole content.
TEST_F(KeyTipControllerTest, TheShownTabIsReadWhileTheUserThinks) {
    send({Command::start()});
    excel.requests().resetCounts();
    typeSlowly("H");
    EXPECT_NE(overlay.take().back().find(" FG@ "), std::string::npos) << "the Home tab's badges";
    EXPECT_LE(excel.requests().total(), 10u);
}

// A tab that a slow Excel has just switched to is read group by group, and its badges appear as they
// are found, each where it stays; a quick Excel draws them once.
TEST_F(KeyTipControllerTest, ASlowlyReadTabShowsItsBadgesGroupByGroup) {
    for (const double latency : {0.0, 0.005}) {
        SCOPED_TRACE(latency);
        (void)OfficeHost(desk.corePlatform(), excel.pid(), excel.model().bundleIdentifier).selectTab("Insert");
        ASSERT_EQ(excel.selectedTab(), "Insert");
        excel.requests().setLatency(latency);
        send({Command::start()});
        overlay.takeDrawnFrames();
        typeSlowly("H");
        const auto drawn = overlay.takeDrawnFrames();
        ASSERT_FALSE(drawn.empty());
        const auto& all = drawn.back();
        EXPECT_NE(all.find("FD"), all.end()) << "Find & Select, in the last group";
        if (latency == 0) {
            EXPECT_EQ(drawn.size(), 1u) << "read at once, drawn once";
        } else {
            EXPECT_GT(drawn.size(), 2u) << "drawn as the groups come";
        }
        for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
            EXPECT_LT(drawn[i].size(), drawn[i + 1].size()) << "each draw adds a group";
            for (const auto& [key, frame] : drawn[i]) {
                const auto final = all.find(key);
                ASSERT_NE(final, all.end()) << key;
                EXPECT_EQ(frame, final->second) << key << " drawn where it stays";
            }
        }
        send({Command::cancel()});
        excel.requests().setLatency(0);
    }
}

// The entry finds its item in the popup snapshot the badges were read from, rather than reading the
// open menu's sixteen-odd elements again.
TEST_F(KeyTipControllerTest, TheEntryFindsItsItemWhereTheBadgesFoundIt) {
    send({Command::start()});
    typeSlowly("H O");
    excel.requests().resetCounts();
    typeSlowly("I");
    EXPECT_EQ(excel.commandLog(), std::vector<std::string>{"Home > Format > AutoFit Column Width"});
    EXPECT_LT(excel.requests().count(SimRequest::copyMultiple), 10u);
}

TEST_F(KeyTipControllerTest, KeysTypedAheadRunTheEntryOnceAndOpenNothingOnTheWay) {
    send({Command::start()});
    overlay.take();
    excel.requests().resetCounts();
    work->suspend();
    for (const char* key : {"H", "O", "I"}) controller->handle(Command::key(key));
    work->resume();
    work->waitUntilIdle();
    EXPECT_EQ(excel.commandLog(), std::vector<std::string>{"Home > Format > AutoFit Column Width"});
    EXPECT_EQ(overlay.take(), (std::vector<std::string>{"flash AutoFit Column Width", "hide"}))
        << "no refresh while keys were queued";
    // The menu opened once, by the entry: its action and the item's press.
    EXPECT_EQ(excel.requests().count(SimRequest::performAction), 2u);
}

TEST_F(KeyTipControllerTest, BackAndCancelCloseWhatNavigationOpened) {
    send({Command::start()});
    typeSlowly("H O");
    send({Command::back()});
    EXPECT_EQ(excel.openPopupCount(), 0u) << "one esc closed the Format menu";
    EXPECT_EQ(controller->openedPopupsByNavigation(), 0);
    EXPECT_TRUE(overlay.take().back().starts_with("show [H] \"Home\" "));

    typeSlowly("O U");
    EXPECT_EQ(excel.openPopupCount(), 2u);
    EXPECT_EQ(controller->openedPopupsByNavigation(), 2);
    send({Command::cancel()});
    EXPECT_EQ(excel.openPopupCount(), 0u) << "two esc";
    EXPECT_FALSE(controller->sessionActive());
    EXPECT_EQ(overlay.take().back(), "hide");
    EXPECT_TRUE(excel.commandLog().empty());
}

TEST_F(KeyTipControllerTest, BackDropsHalfTypedLettersAndAtTheRootEndsTheSession) {
    send({Command::start()});
    typeSlowly("H F");  // F of FG, FK, FS …
    EXPECT_TRUE(overlay.take().back().starts_with("show [H F] \"Home\" "));
    excel.requests().resetCounts();
    send({Command::back()});
    EXPECT_TRUE(overlay.take().back().starts_with("show [H] \"Home\" "));
    send({Command::back(), Command::back()});
    const auto lines = overlay.take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("show [] \"Excel\" "));
    EXPECT_TRUE(lines[1].starts_with("show [] \"Excel\" ")) << "with its badges";
    EXPECT_EQ(lines[2], "hide");
    EXPECT_FALSE(controller->sessionActive());
    EXPECT_TRUE(excel.commandLog().empty()) << "nothing navigation opened, so no esc reached Excel";
}

TEST_F(KeyTipControllerTest, HalfTypedAndUnknownKeysKeepThePosition) {
    send({Command::start()});
    const std::string root = overlay.take().at(1).substr(std::string("show [] ").size());
    excel.requests().resetCounts();
    typeSlowly("Y");  // the first letter of Y2
    EXPECT_EQ(overlay.take(), std::vector<std::string>{"show [Y] " + root}) << "the root's title, items and badges";
    typeSlowly("Q");
    EXPECT_EQ(overlay.take(), (std::vector<std::string>{"nudge", "show [] " + root}));
    // Per key, only the check that the window and the ribbon are where they were.
    EXPECT_EQ(excel.requests().total(), 4u) << "the badges found for the root are drawn again without a look";
    EXPECT_TRUE(controller->sessionActive());
}

TEST_F(KeyTipControllerTest, AFailingEntryToastsAndEndsTheSession) {
    excel.setEnabled("Home > Format > AutoFit Column Width", false);
    send({Command::start()});
    typeSlowly("H O I");
    const auto lines = overlay.take();
    ASSERT_GE(lines.size(), 3u);
    const std::string error =
        "ribbon Home > Format[AXMenuButton] > AutoFit Column Width: 'AutoFit Column Width' is unavailable right now.";
    EXPECT_EQ(lines[lines.size() - 2], "toast Couldn't run AutoFit Column Width / " + error);
    EXPECT_EQ(lines.back(), "hide");
    EXPECT_EQ(controller->lastResult(), "H O I failed: " + error);
    EXPECT_FALSE(controller->sessionActive());
}

// A repeatable entry (a sticky leaf) leaves the session on its parent: the HUD shows the parent's
// choices, navigation keys pass, the same keys run it again, its siblings work, and going back
// sends Excel nothing.
TEST_F(KeyTipControllerTest, ARepeatableEntryLeavesTheSessionOnItsParent) {
    send({Command::start()});
    typeSlowly("H F G");
    EXPECT_EQ(excel.commandLog(), std::vector<std::string>{"Home > Increase Font Size"});
    EXPECT_TRUE(controller->sessionActive());
    EXPECT_TRUE(controller->sessionWantsNavigationKeys()) << "arrow keys reach Excel between repeats";
    EXPECT_TRUE(overlay.take().back().starts_with("show [H] \"Home\" ")) << "the HUD stays, on Home";
    typeSlowly("F G F K");
    EXPECT_EQ(excel.commandLog(),
              (std::vector<std::string>{
                  "Home > Increase Font Size", "Home > Increase Font Size", "Home > Decrease Font Size"}));
    EXPECT_TRUE(overlay.take().back().starts_with("show [H] \"Home\" "));
    send({Command::back()});
    EXPECT_EQ(excel.commandLog().size(), 3u) << "nothing posted to Excel";
    EXPECT_TRUE(overlay.take().back().starts_with("show [] \"Excel\" "));
    send({Command::passthroughEnd()});
    EXPECT_FALSE(controller->sessionActive());
    EXPECT_EQ(overlay.take().back(), "hide");
}

TEST_F(KeyTipControllerTest, EnterEndsTheSessionAndReachesTheApplication) {
    send({Command::start()});
    typeSlowly("H");
    send({Command::confirmEnter()});
    EXPECT_FALSE(controller->sessionActive());
    EXPECT_EQ(overlay.take().back(), "hide");
    EXPECT_EQ(excel.commandLog(), std::vector<std::string>{"keys return"});
}

// Keys the tap took after it ended the session, and keys of a session the work queue has ended,
// reach the application after what the ending posted, in the order typed; the work queue says when the
// session ended.
TEST_F(KeyTipControllerTest, KeysAfterTheEndReachTheApplicationInTurn) {
    constexpr std::uint16_t kKey5 = 23;
    constexpr std::uint16_t kKeyS = 1;
    work->suspend();
    for (const auto& command : {Command::start(),
                                Command::key("H"),
                                Command::confirmEnter(),
                                Command::late().typedWith(kKey5, 0),
                                Command::late().typedWith(kKeyS, kFlagCommand)}) {
        controller->handle(command);
    }
    work->resume();
    work->waitUntilIdle();
    EXPECT_EQ(excel.commandLog(), (std::vector<std::string>{"keys return", "keys 5", "keys cmd+s"}));
    EXPECT_EQ(controller->sessions().read(), (SessionSignal::State{1, false, false}));

    send({Command::start()});
    typeSlowly("H O I");  // the entry ends the session on the work queue
    for (const auto& command : {Command::key("5").typedWith(kKey5, 0), Command::back().typedWith(kKeyS, 0)}) {
        send({command});
    }
    EXPECT_EQ(excel.commandLog().back(), "keys s");
    EXPECT_EQ(excel.commandLog().at(excel.commandLog().size() - 2), "keys 5");
}

TEST_F(KeyTipControllerTest, ABadgeToggleRefreshesAndBadgesOffAskForNoAnchors) {
    send({Command::start()});
    typeSlowly("H");
    overlay.take();
    excel.requests().resetCounts();
    send({Command::toggleBadges()});
    EXPECT_FALSE(controller->badgesVisible);
    const auto off = overlay.take();
    ASSERT_EQ(off.size(), 1u);
    EXPECT_TRUE(off[0].starts_with("show [H] \"Home\" ")) << off[0];
    EXPECT_EQ(off[0].find('@'), std::string::npos) << "every choice listed: " << off[0];
    EXPECT_FALSE(off[0].ends_with(" badges"));
    EXPECT_EQ(excel.requests().count(SimRequest::copyMultiple), 0u) << "no snapshot for anchors";

    send({Command::toggleBadges()});
    EXPECT_NE(overlay.take().at(0).find('@'), std::string::npos);
    EXPECT_EQ(excel.requests().count(SimRequest::copyMultiple), 2u)
        << "only the check of window and ribbon: the badges found before are drawn again";
    send({Command::key("O")});
    EXPECT_NE(overlay.take().back().find('@'), std::string::npos);
    EXPECT_GT(excel.requests().count(SimRequest::copyMultiple), 0u) << "a new level is looked at";
}

TEST_F(KeyTipControllerTest, TheRootBadgesQuickAccessButtonsOrListsThemAsOneLineAndTitlesTheApplication) {
    send({Command::start()});
    const std::string root = overlay.take().back();
    for (const char* key : {" 1@ ", " 2@ ", " 3@ ", " 4@ "}) EXPECT_NE(root.find(key), std::string::npos) << key;
    EXPECT_EQ(root.find("1\u20130"), std::string::npos) << root;
    send({Command::toggleBadges()});
    const std::string listed = overlay.take().at(0);
    EXPECT_TRUE(listed.ends_with(" 1\u20130")) << listed;
    for (const char* key : {" 1 ", " 2 ", " 3 ", " 4 "}) EXPECT_EQ(listed.find(key), std::string::npos) << key;
    send({Command::cancel()});

    desk.activate(powerpoint);
    send({Command::start()});
    EXPECT_TRUE(overlay.take().at(1).starts_with("show [] \"PowerPoint\" "));
}

// What the host remembers of Excel's tree from one key or session to the next is checked first: a
// window moved or a ribbon rebuilt in between is read again, so no badge stands at an old place and
// the entry presses the control that is there now.
TEST_F(KeyTipControllerTest, ARememberedTreeThatChangedIsReadAgain) {
    struct Case {
        std::string name;
        std::function<void(sim::SimOffice&)> change;
        bool betweenSessions;
    };
    const std::vector<Case> cases = {
        {"window moved between sessions", [](sim::SimOffice& o) { o.moveWindow(40, 30); }, true},
        {"ribbon rebuilt between sessions", [](sim::SimOffice& o) { o.relayOutNow(); }, true},
        {"window moved between keys", [](sim::SimOffice& o) { o.moveWindow(-25, 12); }, false},
        {"ribbon rebuilt between keys", [](sim::SimOffice& o) { o.relayOutNow(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto freshAnchors = [&](const std::vector<std::string>& keys) {
            std::map<std::string, AXRect> frames;
            const OfficeHost fresh(desk.corePlatform(), excel.pid(), excel.model().bundleIdentifier);
            const auto keymap = controller->apps()->at(excel.model().bundleIdentifier).keymap;
            for (const auto& [key, anchor] : AnchorFinder(fresh).anchors(*keymap->node(keys))) {
                frames.emplace(key, anchor.frame);
            }
            return frames;
        };
        send({Command::start()});
        typeSlowly("H");
        if (c.betweenSessions) {
            send({Command::cancel()});
            c.change(excel);
            send({Command::start()});
            EXPECT_EQ(overlay.lastFrames(), freshAnchors({})) << "the tab row's badges";
            typeSlowly("H");
        } else {
            c.change(excel);
            typeSlowly("F");  // half of FG, FK, FS …: the Home tab's badges again
        }
        EXPECT_EQ(overlay.lastFrames(), freshAnchors({"H"})) << "the Home tab's badges";
        if (!c.betweenSessions) send({Command::back()});  // the F goes
        const auto before = excel.commandLog().size();
        typeSlowly("O I");
        EXPECT_EQ(excel.commandLog().size(), before + 1);
        EXPECT_EQ(excel.commandLog().back(), "Home > Format > AutoFit Column Width");
        overlay.take();
    }
}

TEST_F(KeyTipControllerTest, AStartWhereNoKeymapIsFrontShowsNothingAndTheNextStartWorks) {
    desk.workspace().activate(desk.launchOther("com.apple.finder"));
    send({Command::start()});
    EXPECT_FALSE(controller->sessionActive());
    EXPECT_TRUE(overlay.take().empty());
    EXPECT_EQ(controller->sessions().read(), (SessionSignal::State{1, false, false})) << "begun and ended at once";

    desk.activate(excel);
    send({Command::start()});
    EXPECT_EQ(controller->sessions().read(), (SessionSignal::State{2, true, false}));
}

TEST_F(KeyTipControllerTest, TheTapsKeysAreTheKeymapsFirstKeysAndChords) {
    const auto keys = TapKeys::of(*bundledKeymap("excel"));
    for (const char* key : {"H", "N", "Y", "Y2", "1"}) EXPECT_TRUE(keys.sequenceStarts.contains(key)) << key;
    EXPECT_FALSE(keys.sequenceStarts.contains("Z"));
    const auto chords = KeymapParser::parse(
        "@bundle com.microsoft.Excel\n"
        "CHORD opt+shift+u  Undo  = menu Edit > Undo\n",
        "chords");
    EXPECT_EQ(TapKeys::of(*chords).chords, (std::unordered_set<std::string>{"opt+shift+u"}));
}

TEST_F(KeyTipControllerTest, ChordsRunWithoutASessionAndReportTheirResult) {
    const auto keymap = KeymapParser::parse(
        "@bundle com.microsoft.Excel\n"
        "CHORD opt+shift+u  Undo  = menu Edit > Undo\n"
        "CHORD opt+shift+n  Nope  = menu Edit > Nope\n",
        "chords");
    auto apps = *controller->apps();
    apps["com.microsoft.Excel"].keymap = keymap;
    controller->setApps(std::move(apps));
    controller->runChord("opt+shift+u");
    work->waitUntilIdle();
    EXPECT_EQ(excel.commandLog(), std::vector<std::string>{"Edit > Undo"});
    EXPECT_TRUE(controller->lastResult().starts_with("opt+shift+u Undo \u2014 "));
    controller->runChord("opt+shift+n");
    work->waitUntilIdle();
    EXPECT_EQ(controller->lastResult(), "opt+shift+n failed: menu Edit > Nope: Menu Edit > Nope not found.");
    EXPECT_EQ(overlay.take(),
              std::vector<std::string>{"toast Couldn't run Nope / menu Edit > Nope: Menu Edit > Nope not found."});
    EXPECT_FALSE(controller->sessionActive());
}

// The application ends a session when it switches a feature off or quits: as a cancel does, but
// without a word to the overlay when no session is open, and then it says so.
TEST_F(KeyTipControllerTest, ClosingTheSessionClosesWhatNavigationOpenedAndThenSaysSo) {
    send({Command::start()});
    typeSlowly("H O U");
    ASSERT_EQ(excel.openPopupCount(), 2u);
    overlay.take();
    int closed = 0;
    controller->closeSession([&] { ++closed; });
    work->waitUntilIdle();
    EXPECT_FALSE(controller->sessionActive());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(excel.openPopupCount(), 0u);
    EXPECT_EQ(overlay.take(), std::vector<std::string>{"hide"});

    controller->closeSession([&] { ++closed; });
    work->waitUntilIdle();
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(overlay.take().empty()) << "no session, nothing to hide";
    send({Command::start()});
    EXPECT_TRUE(controller->sessionActive()) << "the next session begins";
}

// A session under way keeps the keymap it began with when new keymaps arrive; the next one reads them.
TEST_F(KeyTipControllerTest, NewKeymapsReachTheNextSession) {
    send({Command::start()});
    controller->setApps({});
    typeSlowly("H O I");
    EXPECT_EQ(excel.commandLog(), std::vector<std::string>{"Home > Format > AutoFit Column Width"});
    send({Command::start()});
    EXPECT_FALSE(controller->sessionActive()) << "no keymap for Excel any more";
}

// Threads: the tap thread hands commands while the work queue runs; the activation observer cancels
// from another thread during a run; a replaced controller goes while its queue still has work.
TEST_F(KeyTipControllerTest, CommandsFromOtherThreadsMeetARunningQueue) {
    for (int round = 0; round < 20; ++round) {
        std::thread tap([&] {
            controller->handle(Command::start());
            for (const char* key : {"H", "O", "I"}) controller->handle(Command::key(key));
        });
        std::thread activations([&] { controller->handle(Command::cancel()); });
        tap.join();
        activations.join();
        work->waitUntilIdle();
        controller->handle(Command::cancel());
        work->waitUntilIdle();
        EXPECT_FALSE(controller->sessionActive());
        (void)controller->lastResult();
        postKeys(desk, excel.pid(), "esc");
        postKeys(desk, excel.pid(), "esc");
    }
}

TEST_F(KeyTipControllerTest, AReplacedControllerFinishesTheStepUnderWayAndDropsTheRest) {
    work->suspend();
    controller->handle(Command::start());
    for (const char* key : {"H", "O", "I"}) controller->handle(Command::key(key));
    work->resume();
    std::thread replace([&] { controller.reset(); });
    replace.join();
    EXPECT_LE(excel.commandLog().size(), 1u);
}

}  // namespace
}  // namespace velloquart
