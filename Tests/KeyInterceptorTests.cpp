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
#include "VelloquartSim/System/NamedThread.h"

namespace velloquart::testing {
namespace {

constexpr auto pass = TapDecision::pass;
constexpr auto swallow = TapDecision::swallow;

struct Step {
    Step(TapEvent e, TapDecision d, std::vector<std::string> c) : event(e), decision(d), commands(std::move(c)) {}
    explicit Step(double seconds) : wait(seconds) {}
    explicit Step(std::function<void(KeyInterceptor&)> f) : change(std::move(f)) {}

    std::optional<TapEvent> event;
    TapDecision decision = pass;
    std::vector<std::string> commands;
    double wait = 0;                              // seconds on the virtual clock, for a pause step
    std::function<void(KeyInterceptor&)> change;  // a setting, for a change step
};

Step after(double seconds) { return Step(seconds); }
Step setting(std::function<void(KeyInterceptor&)> change) { return Step(std::move(change)); }

struct Script {
    Script(std::string n, std::vector<Step> s, bool active = false, std::function<void(FakeController&)> p = {})
        : name(std::move(n)), steps(std::move(s)), sessionActive(active), prepare(std::move(p)) {}

    std::string name;
    std::vector<Step> steps;
    bool sessionActive;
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
         {setting([](KeyInterceptor& i) { i.triggerOnOptionTap = false; }),
          {optionDown(), pass, {}},
          {optionUp(), pass, {}}}},

        // Option+letter.
        {"OptionLetterStartsWithTheLetter",
         {{optionDown(), pass, {}},
          {keyDown(kKeyH, kFlagAlternate), swallow, {"start", "key(H)"}},
          {keyUp(kKeyH, kFlagAlternate), swallow, {}},
          {optionUp(), pass, {}}}},
        {"OptionShiftLetterPasses",
         {{keyDown(kKeyH, kFlagAlternate | kFlagShift), pass, {}}, {keyUp(kKeyH, kFlagAlternate), pass, {}}}},
        {"OptionLetterWithChordTriggerOffPasses",
         {setting([](KeyInterceptor& i) { i.triggerOnOptionChord = false; }),
          {keyDown(kKeyH, kFlagAlternate), pass, {}}}},
        {"OptionLetterThatBeginsNoSequencePasses", {{keyDown(kKeyQ, kFlagAlternate), pass, {}}}},
        {"OptionLetterWhileExcelEditsACellPasses",
         {{keyDown(kKeyH, kFlagAlternate), pass, {}}},
         false,
         [](FakeController& c) { c.chordsAllowed = false; }},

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
        {"ChordNotAllowedWhileExcelEditsACell",
         {{keyDown(kKeyH, kFlagAlternate), pass, {}}},
         false,
         [](FakeController& c) {
             c.chords = {"opt+h"};
             c.chordsAllowed = false;
         }},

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
          setting([](KeyInterceptor& i) { i.supportedFrontmost = false; }),
          {keyUp(kKeyH), swallow, {}},
          setting([](KeyInterceptor& i) { i.supportedFrontmost = true; }),
          {keyDown(kKeyEscape), swallow, {"back"}},
          setting([](KeyInterceptor& i) { i.enabled = false; }),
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
          setting([](KeyInterceptor& i) { i.enabled = false; }),
          {keyDown(kKeyH), pass, {}},
          {keyDown(kKeyReturn), pass, {}},
          {click(), pass, {}},
          setting([](KeyInterceptor& i) { i.enabled = true; }),
          {optionUp(), pass, {}}},
         true},
        {"UnsupportedFrontmostPassesEverything",
         {setting([](KeyInterceptor& i) { i.supportedFrontmost = false; }),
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
    d.controller.setActive(script.sessionActive);
    ASSERT_TRUE(d.interceptor->start());
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        const Step& step = script.steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        if (step.change) step.change(*d.interceptor);
        if (step.wait > 0) d.desk.clock().sleep(step.wait);
        if (!step.event) continue;
        EXPECT_EQ(d.post(*step.event), step.decision);
        EXPECT_EQ(d.controller.take(), step.commands);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, KeyInterceptorScript, ::testing::ValuesIn(scripts()),
                         [](const auto& param) { return param.param.name; });

TEST(KeyInterceptor, ChordsAllowedIsAskedOnlyForADefinedChordOrARootKey) {
    InterceptorDesk d;
    d.controller.chords = {"opt+h"};
    ASSERT_TRUE(d.interceptor->start());
    d.post(keyDown(kKeyF5));                 // no such chord
    d.post(keyDown(kKeyQ, kFlagAlternate));  // no chord, no root key
    EXPECT_EQ(d.controller.chordsAllowedAsked(), 0);
    d.post(keyDown(kKeyH, kFlagAlternate));
    EXPECT_EQ(d.controller.chordsAllowedAsked(), 1);
    // Both a chord and the start of a sequence, while Excel edits a cell: the answer is asked once
    // for the keystroke, not once for each use.
    d.controller.chordsAllowed = false;
    EXPECT_EQ(d.post(keyDown(kKeyH, kFlagAlternate)), pass);
    EXPECT_EQ(d.controller.chordsAllowedAsked(), 2);
}

TEST(KeyInterceptor, UnwiredInterceptorStillSwallowsItsKeysAndItsKeyUps) {
    InterceptorDesk d;
    d.controller.chords = {"f5"};
    auto callbacks = d.controller.callbacks();
    callbacks.onCommand = nullptr;
    callbacks.onChord = nullptr;
    callbacks.sessionActive = [] { return true; };
    d.interceptor->setCallbacks(callbacks);
    ASSERT_TRUE(d.interceptor->start());
    EXPECT_EQ(d.post(keyDown(kKeyH)), swallow);
    EXPECT_EQ(d.post(keyUp(kKeyH)), swallow);

    KeyInterceptor::Callbacks unwired;  // nothing at all: no session, no chords, no root keys
    d.interceptor->setCallbacks(unwired);
    EXPECT_EQ(d.post(keyDown(kKeyH)), pass);
    EXPECT_EQ(d.post(keyDown(kKeyF5)), pass);
    EXPECT_EQ(d.post(keyDown(kKeyH, kFlagAlternate)), pass);
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{});
}

TEST(KeyInterceptor, EveryCallbackRunsOnTheTapThread) {
    InterceptorDesk d;
    std::vector<std::string> threads;
    auto callbacks = d.controller.callbacks();
    callbacks.onCommand = [&](const KeyInterceptor::Command&) { threads.push_back(sim::NamedThread::currentName()); };
    callbacks.isRootKey = [&](const std::string&) {
        threads.push_back(sim::NamedThread::currentName());
        return true;
    };
    d.interceptor->setCallbacks(callbacks);
    ASSERT_TRUE(d.interceptor->start());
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
    d.controller.setActive(true);

    d.desk.workspace().activate(d.finder);
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{"cancel"});
    EXPECT_FALSE(d.interceptor->supportedFrontmost);
    EXPECT_EQ(d.post(keyDown(kKeyH, kFlagAlternate)), pass);

    d.desk.workspace().activate(d.excel);  // no session now: nothing to cancel
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{});
    EXPECT_TRUE(d.interceptor->supportedFrontmost);
    EXPECT_EQ(d.post(keyDown(kKeyH, kFlagAlternate)), swallow);
    EXPECT_EQ(d.controller.take(), (std::vector<std::string>{"start", "key(H)"}));
}

TEST(KeyInterceptor, FrontmostApplicationQuittingDuringASessionCancelsIt) {
    InterceptorDesk d;
    ASSERT_TRUE(d.interceptor->start());
    d.controller.setActive(true);
    d.desk.workspace().remove(d.excel);
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{"cancel"});
    EXPECT_FALSE(d.interceptor->supportedFrontmost);
    d.controller.setActive(true);
    d.desk.workspace().remove(d.finder);  // not in front: no notice
    EXPECT_EQ(d.controller.take(), std::vector<std::string>{});
}

TEST(KeyInterceptor, SupportedFrontmostFollowsTheLoadedApplications) {
    sim::SimDesktop desk;
    const auto excel = desk.launchOther("com.microsoft.Excel");
    const auto nameless = desk.launchOther(std::nullopt);
    desk.workspace().activate(excel);
    KeyInterceptor interceptor(desk.workspace(), desk.eventTap(), desk.keyboardLayout(), desk.clock());
    EXPECT_FALSE(interceptor.supportedFrontmost);  // nothing loaded yet

    interceptor.setSupportedBundleIDs({"com.microsoft.Excel", "com.microsoft.Powerpoint"});
    EXPECT_TRUE(interceptor.supportedFrontmost);
    desk.workspace().activate(nameless);
    EXPECT_FALSE(interceptor.supportedFrontmost);
    desk.workspace().activate(excel);
    interceptor.setSupportedBundleIDs({"com.microsoft.Powerpoint"});
    EXPECT_FALSE(interceptor.supportedFrontmost);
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
