// The executor on a simulated application, in virtual time.
#include "TestPaths.h"
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/OfficeHost/ExecError.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/Office/ModelParser.h"
#include "VelloquartSim/System/SimDesktop.h"
#include "VelloquartSim/System/SimScriptRunner.h"

#include <gtest/gtest.h>

#include <chrono>

namespace velloquart {
namespace {

using sim::ModelLoader;
using sim::ModelParser;
using sim::OfficeModel;
using sim::SimDesktop;
using sim::SimOffice;

// A fresh application of the executor's model with its own executor, for cases that must not see
// what another case left open.
struct FreshOffice {
    FreshOffice(const OfficeModel& model, ScriptRunner& scripts, CycleState& cycles,
                std::set<UnsafeControl> unsafe = {})
        : app(desk.launch(model)),
          executor(OfficeHost(desk.corePlatform(), app.pid(), model.bundleIdentifier), scripts, std::move(unsafe),
                   cycles) {}

    SimDesktop desk;
    SimOffice& app;
    Executor executor;
};

class ExecutorTest : public ::testing::Test {
protected:
    SimDesktop desk;
    SimOffice& office =
        desk.launch(ModelLoader::load(velloquart::testing::fixturesFolder().string() + "/Executor/office.json"));
    CorePlatform platform = desk.corePlatform();
    sim::SimScriptRunner scripts;
    CycleState cycles;
    Executor executor{OfficeHost(platform, office.pid(), "com.example.ExecutorOffice"),
                      scripts,
                      {UnsafeControl::parse("Home > Conditional Formatting")},
                      cycles};

    // The entry "X" of a one-line keymap with these steps.
    static KeyNode::Ptr entry(const std::string& steps, bool sticky = false) {
        const auto keymap = KeymapParser::parse(std::string("X  Entry  ") + (sticky ? ">> " : "= ") + steps, "test");
        EXPECT_TRUE(keymap->issues.empty()) << keymap->issues.front().description();
        return keymap->node({"X"});
    }
    // An entry with these alternatives, each a list of step texts, as a user's file may hold them.
    static KeyNode::Ptr entryOf(const std::vector<std::vector<std::string>>& alternatives) {
        const auto node = KeyNode::make("X", "Entry");
        for (const auto& texts : alternatives) {
            Alternative steps;
            for (const auto& text : texts) steps.push_back(*KeymapParser::parseStep(text));
            node->alternatives.push_back(std::move(steps));
        }
        return node;
    }
    // Performs one step; the error message, or "" on success.
    std::string perform(const std::string& stepText) {
        const auto step = KeymapParser::parseStep(stepText);
        EXPECT_TRUE(step) << stepText;
        try {
            executor.perform(*step);
            return "";
        } catch (const ExecError& error) {
            return error.description();
        }
    }
    double now() { return desk.clock().now(); }
    void settle() { desk.clock().sleep(1.0); }  // lets delayed reactions (dialogs, popups) happen
};

TEST_F(ExecutorTest, EachKindOfStepDoesItsWork) {
    struct Case {
        std::string step;
        std::string error;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {"ribbon Home > Bold", "", {"Home > Bold"}},
        {"ribbon Home > Format > AutoFit Column Width", "", {"Home > Format > AutoFit Column Width"}},
        {"ribbon Home > Format > Hide & Unhide > Hide Rows", "", {"Home > Format > Hide & Unhide > Hide Rows"}},
        {"ribbon Home > Merge", "'Merge' is unavailable right now.", {}},
        {"ribbon Home > format > unhide sheet", "'unhide sheet' is unavailable right now.", {}},
        {"ribbon Home > Format > Hide & Unhide > Unhide Rows", "'Unhide Rows' is unavailable right now.", {}},
        {"ribbon Home > Format > Nope", "'Nope' not found in Format.", {}},
        {"ribbon Home > Nope", "'Nope' not found on the Home tab.", {}},
        {"ribbon Review > Spelling", "Ribbon tab 'Review' not found.", {}},
        {"menu Edit > Undo", "", {"Edit > Undo"}},
        {"menu Edit > Redo", "'Redo' is unavailable right now.", {}},
        {"menu Edit > Cut", "Menu Edit > Cut not found.", {}},
        {"keys cmd+shift+x", "", {"keys shift+cmd+x"}},
        {"keys cmd+bogus", "Can't parse shortcut 'cmd+bogus'.", {}},
        {"qat 2", "", {"Quick Access Toolbar > Undo"}},
        {"qat 3", "'Quick Access position 3' not found in Quick Access Toolbar.", {}},
        {"qat 0", "'Quick Access position 0' not found in Quick Access Toolbar.", {}},
        {"cycle anything", "", {}},
        {"press OK", "Dialog 'OK' didn't appear.", {}},
        {"wait Format Cells 500", "Dialog 'Format Cells' didn't appear.", {}},
        {"script beep", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        FreshOffice fresh(office.model(), scripts, cycles);
        std::string error;
        try {
            fresh.executor.perform(*KeymapParser::parseStep(c.step));
        } catch (const ExecError& e) {
            error = e.description();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(fresh.app.commandLog(), c.commands);
    }
}

TEST_F(ExecutorTest, DialogStepsFindTheirContainerAndItems) {
    EXPECT_EQ(perform("keys cmd+1"), "");
    EXPECT_EQ(perform("wait format cells… 1500"), "");  // case and ellipsis do not matter
    EXPECT_EQ(perform("choose Alignment[radio]"), "");
    EXPECT_EQ(perform("choose Borders"), "'Borders' not found in Format Cells.");
    EXPECT_EQ(perform("press OK"), "");
    settle();
    EXPECT_EQ(office.commandLog(),
              (std::vector<std::string>{"keys cmd+1", "Format Cells > Alignment", "Format Cells > OK"}));
    EXPECT_TRUE(office.openDialogs().empty());

    // A sheet on the main window is a container too.
    EXPECT_EQ(perform("ribbon Home > Format > Column Width…"), "");
    EXPECT_EQ(perform("press OK"), "");
    EXPECT_EQ(office.commandLog().back(), "Column Width > OK");
}

TEST_F(ExecutorTest, WaitsLastAsLongAsTheyShould) {
    struct Case {
        std::string step;
        double from, to;  // virtual seconds the failing step takes
    };
    const Case cases[] = {
        {"press OK", 1.5, 1.52},  // the container search, then the last look
        {"wait Nothing 300", 0.3, 0.32},
        // Home is showing already: the menu action's 0.1 s time-out (the menu opens meanwhile), then
        // one popup level's 0.3 s
        {"ribbon Home > Format > Nope", 0.4, 0.42},
        // Data must be selected first (0.1 s) before its control is looked for
        {"ribbon Data > Nope", 0.1, 0.12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const double start = now();
        EXPECT_NE(perform(c.step), "");
        EXPECT_GE(now() - start, c.from - 1e-9);
        EXPECT_LT(now() - start, c.to);
        settle();
        executor.closeStrayPopups();
    }
}

TEST_F(ExecutorTest, UnsafeControlsAreNeverOpened) {
    EXPECT_EQ(perform("open Home > Conditional Formatting"),
              "'Conditional Formatting' is skipped: opening it through Accessibility crashes this Office version.");
    EXPECT_EQ(perform("ribbon Home > conditional formatting… > New Rule…"),
              "'conditional formatting…' is skipped: opening it through Accessibility crashes this Office version.");
    EXPECT_EQ(office.selectedTab(), "Home");
    EXPECT_EQ(office.openPopupCount(), 0u);
    // Pressing it outright is no opening through accessibility.
    EXPECT_EQ(perform("ribbon Home > Conditional Formatting"), "");
}

TEST_F(ExecutorTest, UnsafeControlsAreRefusedWhicheverLabelReachesThem) {
    // Conditional Formatting is titled so, described "Rules:" and helped "Highlight cells that follow a rule".
    struct Case {
        std::string unsafe;   // as an @unsafe line writes it
        std::string written;  // the control's reference in the step
    };
    const Case cases[] = {
        {"Home > Conditional Formatting", "~Conditional"},
        {"Home > Conditional Formatting", "Conditional Formatting[menubutton]"},
        {"Home > Conditional Formatting", "rules"},
        {"Home > Conditional Formatting", "Highlight cells that follow a rule"},
        {"Home > Conditional Formatting", "~highlight cells"},
        {"Home > Rules", "Conditional Formatting"},                                // listed by its description
        {"HOME > Highlight Cells That Follow A Rule…", "Conditional Formatting"},  // listed by its help
        {"Home>Conditional Formatting", "Conditional Formatting"},                 // written without spaces
    };
    for (const auto& c : cases) {
        for (const std::string& step : {"open Home > " + c.written,
                                        "ribbon Home > " + c.written + " > New Rule…",
                                        "focus Home > " + c.written + " > New Rule…"}) {
            SCOPED_TRACE(c.unsafe + " / " + step);
            FreshOffice fresh(office.model(), scripts, cycles, {UnsafeControl::parse(c.unsafe)});
            std::string refused = "nothing refused";
            try {
                fresh.executor.perform(*KeymapParser::parseStep(step));
            } catch (const ExecError& e) {
                refused = e.kind() == ExecError::Kind::unsafe ? e.payload().front() : e.description();
            }
            EXPECT_EQ(refused, ControlRef::parse(c.written).name);
            fresh.desk.clock().sleep(1.0);  // a popup asked for would have opened by now
            EXPECT_EQ(fresh.app.openPopupCount(), 0u);
            EXPECT_TRUE(fresh.app.commandLog().empty());
        }
    }
}

TEST_F(ExecutorTest, UnsafeControlsAreListedByTabAndWholeLabel) {
    const std::string listings[] = {
        "Data > Conditional Formatting",  // another tab
        "Home > Conditional",             // a listed name is a whole label,
        "Home > ~Conditional",            // and "~" is part of it, not a prefix mark
    };
    for (const auto& listing : listings) {
        SCOPED_TRACE(listing);
        FreshOffice fresh(office.model(), scripts, cycles, {UnsafeControl::parse(listing)});
        EXPECT_NO_THROW(fresh.executor.perform(*KeymapParser::parseStep("open Home > Conditional Formatting")));
        EXPECT_EQ(fresh.app.openPopupCount(), 1u);
    }
}

TEST(ExecutorUnsafe, ALineNamingOnlyATabListsNoneOfItsControls) {
    // A control whose only label normalises to nothing, on a tab the line names.
    const auto model = ModelParser::parse(R"({"name": "Bare Office", "bundleIdentifier": "com.example.Bare",
        "ribbon": {"tabs": [{"title": "Chart", "groups": [{"name": "More", "controls": [
            {"role": "AXMenuButton", "title": "\u2026", "popup": {"items": [{"title": "Item"}]}}]}]}]}})",
                                          "bare");
    sim::SimScriptRunner scripts;
    CycleState cycles;
    FreshOffice fresh(model, scripts, cycles, {UnsafeControl::parse("Chart")});
    EXPECT_NO_THROW(fresh.executor.perform(*KeymapParser::parseStep("open Chart > \u2026")));
    EXPECT_EQ(fresh.app.openPopupCount(), 1u);
}

TEST_F(ExecutorTest, DryRunLooksEverythingUpButChangesNothing) {
    executor.dryRun = true;
    const std::pair<std::string, std::string> cases[] = {
        {"ribbon Home > Bold", ""},
        {"ribbon Home > Merge", ""},  // disabled: not pressed, no failure
        {"ribbon Home > Format > Hide & Unhide > Hide Rows", ""},
        {"ribbon Home > Format > Unhide Sheet… > Anything", ""},  // a disabled level ends the walk
        {"ribbon Home > Format > Nope", "'Nope' not found in Format."},
        {"open Home > Format", ""},
        {"menu Edit > Redo", ""},
        {"menu Edit > Cut", "Menu Edit > Cut not found."},
        {"qat 9", "'Quick Access position 9' not found in Quick Access Toolbar."},
        {"qat 1", ""},
        {"keys cmd+shift+x", ""},
        {"keys cmd+bogus", "Can't parse shortcut 'cmd+bogus'."},  // a dry run still reads the combination
        {"press Nothing", ""},
        {"wait Nothing 100", ""},
        {"type hello", ""},
        {"script beep", ""},
        {"focus Home > Font Size", ""},
    };
    for (const auto& [step, error] : cases) EXPECT_EQ(perform(step), error) << step;
    settle();
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{});
    EXPECT_EQ(office.openPopupCount(), 0u);
    EXPECT_TRUE(scripts.sources().empty());
    EXPECT_EQ(office.typedText(), "");
}

TEST_F(ExecutorTest, FocusSelectsTheWholeField) {
    EXPECT_EQ(perform("focus Home > Font Size"), "");
    const auto field = office.element("Home > Font Size");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->copyAttributeValue("AXFocused").value, AXValue(true));
    EXPECT_EQ(field->copyAttributeValue("AXSelectedTextRange").value, AXValue(AXRange{0, 4}));
}

TEST_F(ExecutorTest, OpenLeavesThePopupOpenAndTypeTypes) {
    EXPECT_EQ(perform("open Home > Format"), "");
    EXPECT_EQ(office.openPopupCount(), 1u);
    executor.closeStrayPopups();
    EXPECT_EQ(office.openPopupCount(), 0u);
    EXPECT_EQ(perform("type =1+1"), "");
    EXPECT_EQ(office.cellMode(), "Enter");
}

TEST_F(ExecutorTest, APopupOpenedWhileTypingIsUsedUntilItCloses) {
    const std::string hideRows = "ribbon Home > Format > Hide & Unhide > Hide Rows";
    // Hide & Unhide opens a submenu without title, which asking again would not reopen.
    EXPECT_TRUE(executor.openNavigational(*entry("ribbon Home > Format > Hide & Unhide")));
    EXPECT_EQ(office.openPopupCount(), 2u);
    EXPECT_EQ(perform(hideRows), "");

    // Once closed, the popups are opened afresh rather than looked for where they were.
    EXPECT_TRUE(executor.openNavigational(*entry("ribbon Home > Format > Hide & Unhide")));
    executor.closeStrayPopups();
    EXPECT_EQ(office.openPopupCount(), 0u);
    EXPECT_EQ(perform(hideRows), "");
    EXPECT_EQ(office.commandLog(),
              (std::vector<std::string>{"Home > Format > Hide & Unhide > Hide Rows",
                                        "Home > Format > Hide & Unhide > Hide Rows"}));
}

TEST_F(ExecutorTest, ScriptFailuresCarryTheMessage) {
    scripts.failWith("Excel got an error.");
    EXPECT_EQ(perform("script tell application \"Excel\" to beep"), "Script failed: Excel got an error.");
    EXPECT_EQ(scripts.sources(), std::vector<std::string>{"tell application \"Excel\" to beep"});
    EXPECT_EQ(scripts.limits(), std::vector{std::chrono::milliseconds(10'000)});  // a step outside an entry
}

TEST_F(ExecutorTest, AHungScriptIsStoppedAtItsLimitOrWhenTheEntrysTimeRunsOut) {
    struct Run {
        ExecResult result;
        std::vector<std::chrono::milliseconds> limits;
        std::vector<std::string> commands;
        double took;
    };
    const auto runHung = [&](const std::vector<std::vector<std::string>>& alternatives) {
        sim::SimScriptRunner hung;
        FreshOffice fresh(office.model(), hung, cycles);
        hung.hang(fresh.desk.clock());
        const double start = fresh.desk.clock().now();
        auto result = fresh.executor.run(*entryOf(alternatives));
        return Run{std::move(result), hung.limits(), fresh.app.commandLog(), fresh.desk.clock().now() - start};
    };
    using namespace std::chrono_literals;

    // With the entry's time before it, a script has its own limit; the next alternative then runs.
    const auto alone = runHung({{"script tell application \"Excel\" to beep"}, {"keys cmd+b"}});
    EXPECT_TRUE(alone.result.ok);
    EXPECT_EQ(alone.result.usedAlternative, 1);
    EXPECT_EQ(alone.result.errors,
              std::vector<std::string>{"script tell application \"Excel\" to beep: Script failed: "
                                       "The script did not finish within 10 s."});
    EXPECT_EQ(alone.limits, std::vector{10'000ms});
    EXPECT_EQ(alone.commands, std::vector<std::string>{"keys cmd+b"});
    EXPECT_GE(alone.took, 10);
    EXPECT_LT(alone.took, 10.02);  // then the stray popups are looked for and cmd+b posted

    // After a 25 s wait, the script has only what is left of the entry's 30 s, and the entry ends with it.
    const auto late = runHung({{"wait Never 25000"}, {"script beep"}, {"keys cmd+b"}});
    ASSERT_EQ(late.limits.size(), 1u);
    const auto limit = late.limits.front();
    EXPECT_GT(limit, 4'900ms);
    EXPECT_LE(limit, 5'000ms);
    EXPECT_FALSE(late.result.ok);
    EXPECT_EQ(late.result.errors,
              (std::vector<std::string>{
                  "wait Never 25000: Dialog 'Never' didn't appear.",
                  "script beep: Script failed: " + ScriptRunner::didNotFinish(limit) + " Gave up after 30 s.",
              }));
    EXPECT_TRUE(late.commands.empty());
    EXPECT_GE(late.took, 30);
    EXPECT_LT(late.took, 30.002);
}

TEST_F(ExecutorTest, RunTriesAlternativesInOrderAndReportsEachFailure) {
    auto result = executor.run(*entry("ribbon Home > Format > Nope ; keys cmd+b | menu Edit > Cut | menu Edit > Undo"));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.usedAlternative, 2);
    EXPECT_EQ(result.errors,
              (std::vector<std::string>{
                  "ribbon Home > Format > Nope ; keys cmd+b: 'Nope' not found in Format.",
                  "menu Edit > Cut: Menu Edit > Cut not found.",
              }));
    EXPECT_EQ(office.commandLog(), (std::vector<std::string>{"Edit > Undo"}));  // cmd+b never sent
    EXPECT_EQ(office.openPopupCount(), 0u);                                     // the failed walk's popup was closed
    EXPECT_GE(result.ms, 300);

    result = executor.run(*entry("menu Edit > Cut | menu Edit > Redo"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.usedAlternative, std::nullopt);
    EXPECT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors.back(), "menu Edit > Redo: 'Redo' is unavailable right now.");

    const auto bare = KeyNode::make("X", "No steps");
    EXPECT_EQ(executor.run(*bare), (ExecResult{false, std::nullopt, {}, 0}));
}

TEST_F(ExecutorTest, AnEntryGivesUpOnceItHasWaitedThirtySecondsInAll) {
    using Steps = std::vector<std::string>;
    struct Case {
        std::vector<Steps> alternatives;  // waits longer than a checked keymap allows, as a user's file may hold
        double dialogDelay;               // seconds before cmd+1's Format Cells appears
        std::vector<std::string> errors;
        std::optional<int> usedAlternative;
        std::vector<std::string> commands;
        double from, to;  // virtual seconds the run takes
    };
    const std::string never = "Dialog 'Never' didn't appear.";
    const Case cases[] = {
        // Each alternative would wait an hour: the first is cut short, the others never start.
        {{{"wait Never 3600000"}, {"wait Never 3600000"}, {"wait Never 3600000", "keys cmd+b"}},
         0,
         {"wait Never 3600000: " + never + " Gave up after 30 s."},
         std::nullopt,
         {},
         30,
         30.02},
        // The second alternative waits for what the first left.
        {{{"wait Never 20000"}, {"wait Never 20000", "keys cmd+b"}, {"keys cmd+b"}},
         0,
         {"wait Never 20000: " + never, "wait Never 20000 ; keys cmd+b: " + never + " Gave up after 30 s."},
         std::nullopt,
         {},
         30,
         30.02},
        // A step that succeeds past the end is the last one: no further step starts.
        {{{"keys cmd+1", "wait Format Cells 3600000", "ribbon Data", "keys cmd+b"}, {"keys cmd+b"}},
         29.95,
         {"keys cmd+1 ; wait Format Cells 3600000 ; ribbon Data ; keys cmd+b: Gave up after 30 s."},
         std::nullopt,
         {"keys cmd+1"},
         30,
         30.2},
        // A cycle's turn has the same time.
        {{{"cycle budget", "wait Never 3600000", "keys cmd+b"}, {"cycle budget", "keys cmd+b"}},
         0,
         {"alternative 0: " + never + " Gave up after 30 s."},
         0,
         {},
         30,
         30.02},
    };
    for (const auto& c : cases) {
        const auto node = entryOf(c.alternatives);
        SCOPED_TRACE(c.errors.back());
        FreshOffice fresh(office.model(), scripts, cycles);
        fresh.app.setDialogDelay(c.dialogDelay);
        const double start = fresh.desk.clock().now();
        const ExecResult result = fresh.executor.run(*node);
        const double took = fresh.desk.clock().now() - start;
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.errors, c.errors);
        EXPECT_EQ(result.usedAlternative, c.usedAlternative);
        EXPECT_EQ(fresh.app.commandLog(), c.commands);
        EXPECT_GE(took, c.from);
        EXPECT_LT(took, c.to);
        EXPECT_EQ(result.ms, static_cast<std::int64_t>(took * 1000));
    }
}

TEST_F(ExecutorTest, CloseStrayPopupsEscapesWhileMenusRemainButAtMostThreeTimes) {
    const auto escapesPosted = [&] {
        int count = 0;
        for (const auto& posted : desk.keyPoster().posted())
            count += posted.event.keyDown && posted.event.keyCode == 53;
        return count;
    };
    EXPECT_TRUE(executor.openNavigational(*entry("ribbon Home > Format > Hide & Unhide")));
    EXPECT_EQ(office.openPopupCount(), 2u);
    executor.closeStrayPopups();
    EXPECT_EQ(office.openPopupCount(), 0u);
    EXPECT_EQ(escapesPosted(), 2);

    // Escape cannot be sent: three tries, 60 ms apart, then it gives up.
    EXPECT_TRUE(executor.openNavigational(*entry("ribbon Home > Format")));
    desk.keyPoster().failCreationWhen([](std::uint16_t code, bool) { return code == 53; });
    const double start = now();
    executor.closeStrayPopups();
    EXPECT_NEAR(now() - start, 0.18, 1e-9);
    EXPECT_EQ(office.openPopupCount(), 1u);
}

TEST_F(ExecutorTest, CyclesRotateAndRetreatOnFailure) {
    const auto node = entry("cycle c ; qat 1 | cycle c ; menu Edit > Cut | cycle c ; qat 2");
    std::vector<std::optional<int>> used;
    std::vector<bool> ok;
    for (int i = 0; i < 4; ++i) {
        const auto result = executor.run(*node);
        used.push_back(result.usedAlternative);
        ok.push_back(result.ok);
        if (!result.ok) {
            EXPECT_EQ(result.errors, std::vector<std::string>{"alternative 1: Menu Edit > Cut not found."});
        }
    }
    EXPECT_EQ(used, (std::vector<std::optional<int>>{0, 1, 1, 1}));  // a failed turn is tried again
    EXPECT_EQ(ok, (std::vector<bool>{true, false, false, false}));

    executor.dryRun = true;
    const auto checked = executor.run(*node);
    EXPECT_FALSE(checked.ok);
    EXPECT_EQ(checked.usedAlternative, 0);
    EXPECT_EQ(checked.errors, std::vector<std::string>{"alternative 1: Menu Edit > Cut not found."});
    EXPECT_EQ(cycles.next("c", 3), 1);  // the dry run left the rotation where it was
}

TEST(CycleState, PositionsWrapAndAreSharedById) {
    CycleState cycles;
    std::vector<int> turns;
    for (int i = 0; i < 5; ++i) turns.push_back(cycles.next("a", 3));
    EXPECT_EQ(turns, (std::vector<int>{0, 1, 2, 0, 1}));

    cycles.retreat("fresh");
    EXPECT_EQ(cycles.next("fresh", 2), 0);
    EXPECT_EQ(cycles.next("zero", 0), 0);
    EXPECT_EQ(cycles.next("zero", 0), 0);

    cycles.next("shared", 2);
    cycles.next("shared", 2);
    EXPECT_EQ(cycles.next("shared", 3), 2);
    EXPECT_EQ(cycles.next("shared", 2), 1);  // 3 modulo 2

    cycles.reset("a");
    EXPECT_EQ(cycles.next("a", 3), 0);
    cycles.resetAll();
    EXPECT_EQ(cycles.next("shared", 3), 0);
}

TEST_F(ExecutorTest, AWalkThatMeetsAStaleElementLooksEverythingUpOnceMore) {
    // The ribbon lays itself out again some time after each tab switch. Swept over that time, the fault
    // lands at every point of the walk: while the tab is found and pressed, the control looked for and
    // its menu opened, the item looked for and pressed. Each run must still press the item, once.
    const auto hoi = entry("ribbon Home > Format > AutoFit Column Width");
    const auto showData = KeymapParser::parseStep("ribbon Data");
    int retried = 0;
    for (int ms = 0; ms <= 400; ms += 2) {
        SCOPED_TRACE(ms);
        FreshOffice fresh(office.model(), scripts, cycles);
        fresh.app.requests().setLatency(0.001);
        fresh.app.setRelayoutAfterTabSwitch(ms / 1000.0);
        fresh.executor.perform(*showData);
        fresh.app.requests().resetCounts();
        const ExecResult result = fresh.executor.run(*hoi);
        EXPECT_TRUE(result.ok) << ::testing::PrintToString(result.errors);
        EXPECT_EQ(fresh.app.commandLog(), std::vector<std::string>{"Home > Format > AutoFit Column Width"});
        // The tab, the menu and the item: three actions when nothing went stale under one of them.
        if (fresh.app.requests().count(sim::SimRequest::performAction) > 3) ++retried;
    }
    EXPECT_GT(retried, 0) << "the fault never met an action";
}

TEST_F(ExecutorTest, OpenNavigationalShowsTabsAndPopupsAndRunsStickyEntries) {
    EXPECT_TRUE(executor.openNavigational(*entry("ribbon Data")));
    EXPECT_EQ(office.selectedTab(), "Data");
    EXPECT_TRUE(executor.openNavigational(*entry("ribbon Home > Format")));
    EXPECT_EQ(office.openPopupCount(), 1u);
    EXPECT_TRUE(office.commandLog().empty());
    EXPECT_FALSE(executor.openNavigational(*entry("ribbon Home > Nope")));
    EXPECT_FALSE(executor.openNavigational(*entry("keys cmd+b")));
    EXPECT_FALSE(executor.openNavigational(*KeyNode::make("X", "No steps")));
    EXPECT_TRUE(office.commandLog().empty());
    EXPECT_TRUE(executor.openNavigational(*entry("keys cmd+b", true)));
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"keys cmd+b"});
}

}  // namespace
}  // namespace velloquart
