// The key interceptor as event scripts: each step is an event posted to the simulated tap (decided
// on the tap thread) with the decision and the commands it must give, or a pause on the virtual
// clock, or a change of setting.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KeyInterceptorTesting.h"
#include "SimTesting.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/Time/NamedThread.h"

namespace velloquart::testing {
namespace {

constexpr auto pass = TapDecision::pass;
constexpr auto swallow = TapDecision::swallow;

struct Step {
    Step(TapEvent e, TapDecision d, std::vector<std::string> c) : event(e), decision(d), commands(std::move(c)) {}
    explicit Step(double seconds) : wait(seconds) {}
    explicit Step(std::function<void(InterceptorDesk&)> f) : change(std::move(f)) {}

    std::optional<TapEvent> event;
    TapDecision decision = pass;
    std::vector<std::string> commands;
    double wait = 0;                               // seconds on the virtual clock, for a pause step
    std::function<void(InterceptorDesk&)> change;  // a setting, for a change step
};

Step after(double seconds) { return Step(seconds); }
Step setting(std::function<void(InterceptorDesk&)> change) { return Step(std::move(change)); }
Step settings(TapSettings settings) {
    return setting([settings](InterceptorDesk& d) { d.interceptor->setSettings(settings); });
}
Step excelSupported(bool supported) {
    return setting([supported](InterceptorDesk& d) {
        if (supported) {
            d.supportExcel();
        } else {
            d.interceptor->setApplications({});
        }
    });
}

struct Script {
    Script(std::string n, std::vector<Step> s, bool open = false, std::function<void(FakeController&)> p = {})
        : name(std::move(n)), steps(std::move(s)), inSession(open), prepare(std::move(p)) {}

    std::string name;
    std::vector<Step> steps;
    bool inSession;  // the steps begin in a session opened by an Option tap
    std::function<void(FakeController&)> prepare;
};

void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

const std::vector<Script>& scripts() {
    static const std::vector<Script> all{
        // The Option tap.
        {"OptionTapStarts", {{optionDown(), pass, {}}, after(0.3), {optionUp(), pass, {"start"}}}},
        {"RightOptionTapStarts",
         {{modifiers(kKeyRightOption, kFlagAlternate), pass, {}}, {modifiers(kKeyRightOption, 0), pass, {"start"}}}},
        {"OptionTapInSessionCancels", {{optionDown(), pass, {}}, {optionUp(), pass, {"cancel"}}}, true},
        {"OptionReleasedJustUnderTheLimitStarts",
         {{optionDown(), pass, {}}, after(0.599), {optionUp(), pass, {"start"}}}},
        {"OptionHeldForTheLimitGivesNothing", {{optionDown(), pass, {}}, after(0.6), {optionUp(), pass, {}}}},
        {"ShiftDuringOptionSpoilsTheTap",
         {{optionDown(), pass, {}},
          {modifiers(kKeyShift, kFlagAlternate | kFlagShift), pass, {}},
          {modifiers(kKeyShift, kFlagAlternate), pass, {}},
          {optionUp(), pass, {}}}},
        {"OptionPressedWhileShiftHeldIsNoTap",
         {{modifiers(kKeyShift, kFlagShift), pass, {}},
          {optionDown(kFlagShift), pass, {}},
          {optionUp(kFlagShift), pass, {}},
          {modifiers(kKeyShift, 0), pass, {}}}},
        {"OptionPressedWithFnHeldIsNoTap", {{optionDown(kFlagSecondaryFn), pass, {}}, {optionUp(), pass, {}}}},
        {"KeyDuringOptionSpoilsTheTap",
         {{optionDown(), pass, {}},
          {keyDown(kKeyA, kFlagAlternate), pass, {}},
          {keyUp(kKeyA, kFlagAlternate), pass, {}},
          {optionUp(), pass, {}}}},
        {"FreshOptionPressAfterASpoiledOneTapsAgain",
         {{optionDown(), pass, {}},
          {keyDown(kKeyA, kFlagAlternate), pass, {}},
          {optionUp(), pass, {}},
          {optionDown(), pass, {}},
          {optionUp(), pass, {"start"}}}},
        // Option held for a click is Option-click, not a tap.
        {"ClickDuringOptionIsNoTap",
         {{optionDown(), pass, {}}, {click(), pass, {}}, {optionUp(), pass, {}}, {keyDown(kKeyH), pass, {}}}},
        {"TapsSwitchedOffGiveNothing",
         {settings({.triggerOnOptionTap = false}), {optionDown(), pass, {}}, {optionUp(), pass, {}}}},

        // Option+letter.
        {"OptionLetterStartsWithTheLetter",
         {{optionDown(), pass, {}},
          {keyDown(kKeyH, kFlagAlternate), swallow, {"start", "key(H)"}},
          {keyUp(kKeyH, kFlagAlternate), swallow, {}},
          {optionUp(), pass, {}}}},
        {"OptionShiftLetterPasses",
         {{keyDown(kKeyH, kFlagAlternate | kFlagShift), pass, {}}, {keyUp(kKeyH, kFlagAlternate), pass, {}}}},
        {"OptionLetterWithChordTriggerOffPasses",
         {settings({.triggerOnOptionChord = false}), {keyDown(kKeyH, kFlagAlternate), pass, {}}}},
        {"OptionLetterThatBeginsNoSequencePasses", {{keyDown(kKeyQ, kFlagAlternate), pass, {}}}},

        // Chords.
        {"ChordWinsOverOptionLetterStart",
         {{keyDown(kKeyH, kFlagAlternate), swallow, {"chord(opt+h)"}}, {keyUp(kKeyH), swallow, {}}},
         false,
         [](FakeController& c) { c.chords = {"opt+h"}; }},
        {"BareFunctionKeyIsAChordOnlyWhenDefined", {{keyDown(kKeyF5), pass, {}}, {keyUp(kKeyF5), pass, {}}}},
        {"BareFunctionKeyChord",
         {{keyDown(kKeyF5), swallow, {"chord(f5)"}}, {keyUp(kKeyF5), swallow, {}}},
         false,
         [](FakeController& c) { c.chords = {"f5"}; }},
        {"CommandFunctionKeyChord",
         {{keyDown(kKeyF5, kFlagCommand), swallow, {"chord(cmd+f5)"}}},
         false,
         [](FakeController& c) { c.chords = {"cmd+f5"}; }},
        {"ControlLetterChordNeverFires",
         {{keyDown(kKeyH, kFlagControl), pass, {}}},
         false,
         [](FakeController& c) { c.chords = {"ctrl+h"}; }},
        {"AllFourModifiersInCanonicalOrder",
         {{keyDown(kKeyH, kModifierFlags | kFlagSecondaryFn), swallow, {"chord(ctrl+opt+shift+cmd+h)"}}},
         false,
         [](FakeController& c) { c.chords = {"ctrl+opt+shift+cmd+h"}; }},
        // Keys during a session.
        {"LettersBecomeUpperCaseKeysWhateverShiftOrOption",
         {{keyDown(kKeyA), swallow, {"key(A)"}},
          {keyUp(kKeyA), swallow, {}},
          {keyDown(kKeyA, kFlagShift), swallow, {"key(A)"}},
          {keyDown(kKeyA, kFlagAlternate), swallow, {"key(A)"}}},
         true},
        {"CommandShortcutCancelsAndReachesTheApplication",
         {{keyDown(kKeyC, kFlagCommand), pass, {"cancel"}}, {keyUp(kKeyC, kFlagCommand), pass, {}}},
         true},
        {"ControlShortcutCancels", {{keyDown(kKeyA, kFlagControl), pass, {"cancel"}}}, true},
        {"TabEndsASessionThatDoesNotWantIt",
         {{keyDown(kKeyTab), pass, {"passthroughEnd"}}, {keyUp(kKeyTab), pass, {}}},
         true},
        {"NavigationKeysPassQuietlyWhereWanted",
         {{keyDown(kKeyTab), pass, {}},
          {keyDown(kKeySpace), pass, {}},
          {keyDown(kKeyLeft), pass, {}},
          {keyDown(kKeyUp), pass, {}}},
         true,
         [](FakeController& c) { c.wantsNavigationKeys = true; }},
        {"ArrowEndsASessionThatDoesNotWantIt", {{keyDown(kKeyUp), pass, {"passthroughEnd"}}}, true},
        {"ReturnConfirms", {{keyDown(kKeyReturn), swallow, {"confirmEnter"}}, {keyUp(kKeyReturn), swallow, {}}}, true},
        {"KeypadEnterConfirms", {{keyDown(kKeyKeypadEnter), swallow, {"confirmEnter"}}}, true},
        {"DeleteAndEscapeGoBack",
         {{keyDown(kKeyDelete), swallow, {"back"}},
          {keyUp(kKeyDelete), swallow, {}},
          {keyDown(kKeyEscape), swallow, {"back"}},
          {keyUp(kKeyEscape), swallow, {}}},
         true},
        {"F10TogglesBadges", {{keyDown(kKeyF10), swallow, {"toggleBadges"}}, {keyUp(kKeyF10), swallow, {}}}, true},
        {"KeyWithoutCharacterIsSwallowedAsIgnored",
         {{keyDown(kKeyF5), swallow, {"ignored"}}, {keyUp(kKeyF5), swallow, {}}},
         true},
        {"KeyUpAfterTheSessionEndedIsStillSwallowed",
         {{keyDown(kKeyH), swallow, {"key(H)"}},
          {keyDown(kKeyEscape), swallow, {"back"}},
          {click(), pass, {"cancel"}},
          {keyUp(kKeyH), swallow, {}},
          {keyUp(kKeyEscape), swallow, {}},
          {keyDown(kKeyH), pass, {}},
          {keyUp(kKeyH), pass, {}}},
         true},
        // A key-up goes the way its key-down went, wherever it arrives, and only once.
        {"KeyUpOfASwallowedKeyIsSwallowedInAnotherApplication",
         {{keyDown(kKeyH), swallow, {"key(H)"}},
          excelSupported(false),
          {keyUp(kKeyH), swallow, {}},
          excelSupported(true),
          {keyDown(kKeyEscape), swallow, {"back"}},
          settings({.enabled = false}),
          {keyUp(kKeyEscape), swallow, {}},
          {keyDown(kKeyEscape), pass, {}},
          {keyUp(kKeyEscape), pass, {}}},
         true},
        {"KeyDownThatPassesHasItsKeyUpPassed",
         {{keyDown(kKeyH), swallow, {"key(H)"}},
          {click(), pass, {"cancel"}},
          // The key-up was lost on the way (the user switched away and back): the next press of
          // the key passes, and so does its key-up.
          {keyDown(kKeyH), pass, {}},
          {keyUp(kKeyH), pass, {}}},
         true},
        {"ClicksCancelAndReachTheirTarget",
         {{click(kEventRightMouseDown), pass, {"cancel"}},
          {click(kEventOtherMouseDown), pass, {}},
          {click(), pass, {}}},
         true},

        // Our own posted events, and events while off or elsewhere.
        {"SyntheticOptionTapIsIgnored", {{synthetic(optionDown()), pass, {}}, {synthetic(optionUp()), pass, {}}}},
        {"SyntheticKeyNeitherSpoilsATapNorIsRecorded",
         {{optionDown(), pass, {}},
          {synthetic(keyDown(kKeyA, kFlagAlternate)), pass, {}},
          {optionUp(), pass, {"start"}},
          {synthetic(keyDown(kKeyReturn)), pass, {}},
          {synthetic(keyUp(kKeyReturn)), pass, {}}}},
        {"DisabledPassesEverythingAndForgetsAPendingTap",
         {{optionDown(), pass, {}},
          settings({.enabled = false}),
          {keyDown(kKeyH), pass, {}},
          {keyDown(kKeyReturn), pass, {}},
          {click(), pass, {}},
          settings({}),
          {optionUp(), pass, {}}},
         true},
        {"UnsupportedFrontmostPassesEverything",
         {excelSupported(false),
          {keyDown(kKeyH), pass, {}},
          {optionDown(), pass, {}},
          {optionUp(), pass, {}},
          {keyDown(kKeyH, kFlagAlternate), pass, {}}},
         true},
    };
    return all;
}

class KeyInterceptorScript : public ::testing::TestWithParam<Script> {};

TEST_P(KeyInterceptorScript, DecisionsAndCommands) {
    const Script& script = GetParam();
    InterceptorDesk d;
    if (script.prepare) script.prepare(d.controller);
    d.supportExcel();
    ASSERT_TRUE(d.interceptor->start());
    if (script.inSession) d.openSession();
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        const Step& step = script.steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        if (step.change) step.change(d);
        if (step.wait > 0) d.desk.clock().sleep(step.wait);
        if (!step.event) continue;
        EXPECT_EQ(d.post(*step.event), step.decision);
        EXPECT_EQ(d.controller.take(), step.commands);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, KeyInterceptorScript, ::testing::ValuesIn(scripts()),
                         [](const auto& param) { return param.param.name; });

// Excel's cell mode is read from its status bar through accessibility, on the tap thread: asked only
// for a key that is a chord or begins a sequence, once a keystroke, and while a cell is edited the
// key goes to the cell.
TEST(KeyInterceptor, ExcelsCellModeIsAskedOnlyForItsKeysAndOnceAKeystroke) {
    sim::SimDesktop desk;
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    FakeController controller;
    controller.chords = {"opt+h"};
    KeyInterceptor interceptor(desk.corePlatform(), desk.eventTap(), desk.keyboardLayout());
    interceptor.setCallbacks(controller.callbacks());
    interceptor.setApplications({{"com.microsoft.Excel", controller.keys()}});
    ASSERT_TRUE(interceptor.start());
    const auto post = [&](const TapEvent& event) { return desk.eventTap().post(event); };

    excel.requests().resetCounts();
    post(keyDown(kKeyF5));                 // no such chord
    post(keyDown(kKeyQ, kFlagAlternate));  // no chord, begins no sequence
    EXPECT_EQ(excel.requests().total(), 0u);

    postKeys(desk, excel.pid(), "f2");
    ASSERT_EQ(excel.cellMode(), "Edit");
    excel.requests().resetCounts();
    ASSERT_TRUE(excel.requests().total() == 0u);
    EXPECT_FALSE(CellModeProbe(desk.corePlatform()).keysAreFree(*desk.workspace().frontmostApplication()));
    const auto oneQuestion = excel.requests().total();
    ASSERT_GT(oneQuestion, 0u);
    // Both a chord and the start of a sequence: asked once for the keystroke, and the key goes to the cell.
    excel.requests().resetCounts();
    EXPECT_EQ(post(keyDown(kKeyH, kFlagAlternate)), pass);
    EXPECT_EQ(post(keyUp(kKeyH, kFlagAlternate)), pass);
    EXPECT_EQ(excel.requests().total(), oneQuestion);
    EXPECT_EQ(controller.take(), std::vector<std::string>{});

    postKeys(desk, excel.pid(), "esc");
    ASSERT_EQ(excel.cellMode(), "Ready");
    EXPECT_EQ(post(keyDown(kKeyH, kFlagAlternate)), swallow);
    EXPECT_EQ(controller.take(), std::vector<std::string>{"chord(opt+h)"});
}

// Return ends the session at the tap, but the work queue has still to post it to Excel: the keys typed
// meanwhile wait their turn behind it, whatever they are, and Option still starts the next session.
TEST(KeyInterceptor, KeysTypedWhileTheWorkQueueEndsTheSessionWaitTheirTurn) {
    InterceptorDesk d;
    ASSERT_TRUE(d.interceptor->start());
    d.openSession();
    d.controller.fallBehind();
    EXPECT_EQ(d.post(keyDown(kKeyReturn)), swallow);
    EXPECT_EQ(d.post(keyDown(kKeyI)), swallow);
    EXPECT_EQ(d.post(keyUp(kKeyI)), swallow);
    EXPECT_EQ(d.post(keyDown(kKeyC, kFlagCommand)), swallow);
    EXPECT_EQ(d.post(keyDown(kKeyTab)), swallow);
    EXPECT_EQ(d.controller.take(), (std::vector<std::string>{"confirmEnter", "late", "late", "late"}));
    d.post(optionDown());
    d.post(optionUp());
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{"start"});
    EXPECT_EQ(d.post(keyDown(kKeyI)), swallow) << "a key of the new session";
    d.post(keyDown(kKeyEscape, kFlagCommand));  // its end: a shortcut, passed at once
    EXPECT_EQ(d.controller.take(), (std::vector<std::string>{"key(I)", "cancel"}));

    d.controller.catchUp();
    EXPECT_EQ(d.post(keyDown(kKeyI)), pass);
    EXPECT_EQ(d.post(keyUp(kKeyI)), pass);
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{});
}

// The keys of a late command travel with it, so that the work queue can post them as typed.
TEST(KeyInterceptor, ALateKeyCarriesItsKeyDown) {
    InterceptorDesk d;
    std::vector<KeyInterceptor::Command> commands;
    auto callbacks = d.controller.callbacks();
    callbacks.onCommand = [&, forward = callbacks.onCommand](const KeyInterceptor::Command& command) {
        commands.push_back(command);
        forward(command);
    };
    d.interceptor->setCallbacks(callbacks);
    ASSERT_TRUE(d.interceptor->start());
    d.openSession();
    d.controller.fallBehind();
    d.post(keyDown(kKeyDelete, kFlagShift));  // back
    d.post(keyDown(kKeyReturn));
    d.post(keyDown(kKeyC, kFlagCommand | kFlagShift));
    ASSERT_EQ(commands.size(), 4u);  // start, back, confirmEnter, late
    EXPECT_EQ(commands.back().kind(), KeyInterceptor::Command::Kind::late);
    EXPECT_EQ(commands.back().stroke(), (KeyInterceptor::Command::Stroke{kKeyC, kFlagCommand | kFlagShift}));
}

TEST(KeyInterceptor, UnwiredInterceptorStillSwallowsItsKeysAndItsKeyUps) {
    InterceptorDesk d;
    d.interceptor->setCallbacks({});  // no commands, no chords, no session signal
    d.controller.chords = {"f5"};
    d.supportExcel();
    ASSERT_TRUE(d.interceptor->start());
    EXPECT_EQ(d.post(keyDown(kKeyF5)), swallow);
    EXPECT_EQ(d.post(keyUp(kKeyF5)), swallow);
    d.openSession();
    EXPECT_EQ(d.post(keyDown(kKeyH)), swallow);
    EXPECT_EQ(d.post(keyUp(kKeyH)), swallow);
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{});
}

TEST(KeyInterceptor, EveryCallbackRunsOnTheTapThread) {
    InterceptorDesk d;
    std::vector<std::string> threads;
    d.interceptor->setCallbacks(
        {.onCommand = [&](const KeyInterceptor::Command&) { threads.push_back(sim::NamedThread::currentName()); },
         .onChord = [&](const std::string&) { threads.push_back(sim::NamedThread::currentName()); }});
    d.controller.chords = {"f5"};
    d.supportExcel();
    ASSERT_TRUE(d.interceptor->start());
    d.post(keyDown(kKeyF5));
    d.post(keyDown(kKeyH, kFlagAlternate));
    EXPECT_EQ(threads, (std::vector<std::string>(3, "Velloquart.KeyTap")));
    EXPECT_EQ(sim::NamedThread::currentName(), "");
}

TEST(KeyInterceptor, StartIsRefusedWithoutPermissionAndTriesAgainLater) {
    InterceptorDesk d;
    d.desk.eventTap().refuseCreation(true);
    EXPECT_FALSE(d.interceptor->start());
    EXPECT_EQ(d.post(keyDown(kKeyH, kFlagAlternate)), pass);  // no tap: the key goes on
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{});

    d.desk.eventTap().refuseCreation(false);
    EXPECT_TRUE(d.interceptor->start());
    EXPECT_TRUE(d.interceptor->start());
    EXPECT_EQ(d.desk.eventTap().createdCount(), 1u);
    EXPECT_EQ(d.post(keyDown(kKeyH, kFlagAlternate)), swallow);
}

TEST(KeyInterceptor, TapSwitchedOffBySystemIsSwitchedOnAgainAtOnce) {
    for (const auto reason : {kEventTapDisabledByTimeout, kEventTapDisabledByUserInput}) {
        InterceptorDesk d;
        ASSERT_TRUE(d.interceptor->start());
        d.desk.eventTap().disable(reason);
        EXPECT_TRUE(d.desk.eventTap().anyEnabled()) << reason;
        EXPECT_EQ(d.post(keyDown(kKeyH, kFlagAlternate)), swallow) << reason;
    }
}

TEST(KeyInterceptor, SwitchingApplicationsDuringASessionCancelsIt) {
    InterceptorDesk d;
    ASSERT_TRUE(d.interceptor->start());
    d.openSession();

    d.desk.workspace().activate(d.finder);
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(d.interceptor->view()->frontKeys(), nullptr);
    EXPECT_EQ(d.post(keyDown(kKeyH, kFlagAlternate)), pass);

    d.desk.workspace().activate(d.excel);  // no session now: nothing to cancel
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{});
    EXPECT_NE(d.interceptor->view()->frontKeys(), nullptr);
    EXPECT_EQ(d.post(keyDown(kKeyH, kFlagAlternate)), swallow);
    EXPECT_EQ(d.controller.take(), (std::vector<std::string>{"start", "key(H)"}));
}

// The switch comes before the work queue has begun the session the tap started, or after it ended
// the session by itself: a cancel only when there may be a session to end.
TEST(KeyInterceptor, ASwitchCancelsASessionTheWorkQueueHasNotBegunAndNotOneItEnded) {
    InterceptorDesk d;
    SessionSignal idle;  // a work queue that has begun nothing yet
    auto callbacks = d.controller.callbacks();
    std::vector<std::string> told;
    callbacks.onCommand = [&](const KeyInterceptor::Command& command) { told.push_back(command.description()); };
    callbacks.sessions = &idle;
    d.interceptor->setCallbacks(callbacks);
    ASSERT_TRUE(d.interceptor->start());
    d.post(keyDown(kKeyH, kFlagAlternate));
    d.desk.workspace().activate(d.finder);
    EXPECT_EQ(told, (std::vector<std::string>{"start", "key(H)", "cancel"}));

    idle.publish({1, false, false});  // begun and ended by the queue
    d.desk.workspace().activate(d.excel);
    d.desk.workspace().activate(d.finder);
    EXPECT_EQ(told.size(), 3u);
}

TEST(KeyInterceptor, FrontmostApplicationQuittingDuringASessionCancelsIt) {
    InterceptorDesk d;
    ASSERT_TRUE(d.interceptor->start());
    d.openSession();
    d.desk.workspace().remove(d.excel);
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(d.interceptor->view()->frontKeys(), nullptr);
    d.desk.workspace().remove(d.finder);  // not in front: no notice
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{});
}

TEST(KeyInterceptor, TheViewFollowsTheLoadedApplicationsAndTheFront) {
    sim::SimDesktop desk;
    const auto excel = desk.launchOther("com.microsoft.Excel");
    const auto nameless = desk.launchOther(std::nullopt);
    desk.workspace().activate(excel);
    KeyInterceptor interceptor(desk.corePlatform(), desk.eventTap(), desk.keyboardLayout());
    EXPECT_EQ(interceptor.view()->frontKeys(), nullptr);  // nothing loaded yet

    TapKeys keys;
    keys.chords = {"f5"};
    interceptor.setApplications({{"com.microsoft.Excel", keys}, {"com.microsoft.Powerpoint", {}}});
    ASSERT_NE(interceptor.view()->frontKeys(), nullptr);
    EXPECT_TRUE(interceptor.view()->frontKeys()->chords.contains("f5"));
    desk.workspace().activate(nameless);
    EXPECT_EQ(interceptor.view()->frontKeys(), nullptr);
    desk.workspace().activate(excel);
    EXPECT_NE(interceptor.view()->frontKeys(), nullptr);
    interceptor.setApplications({{"com.microsoft.Powerpoint", {}}});
    EXPECT_EQ(interceptor.view()->frontKeys(), nullptr);
    // Settings change nothing else.
    interceptor.setSettings({.enabled = false});
    EXPECT_EQ(interceptor.view()->settings, (TapSettings{.enabled = false}));
    EXPECT_EQ(interceptor.view()->apps.size(), 1u);
}

TEST(KeyInterceptorCommand, DescriptionsNameTheCase) {
    using Command = KeyInterceptor::Command;
    EXPECT_EQ(Command::key("É").description(), "key(É)");
    EXPECT_EQ(Command::passthroughEnd().description(), "passthroughEnd");
    EXPECT_EQ(Command::key("H"), Command::key("H"));
    EXPECT_NE(Command::key("H"), Command::key("O"));
    EXPECT_NE(Command::start(), Command::cancel());
}

}  // namespace
}  // namespace velloquart::testing
