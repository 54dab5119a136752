// The AT-SPI layer against a live LibreOffice Calc in its tabbed interface, started by
// `scripts/live-calc start` (run through `make test-live`), whose pid is in VELLOQUART_CALC_PID.
// Everything goes through the seam: AtspiSystem, AtspiElement, AtspiWorkspace, XTestKeyPoster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "VelloquartAtspi/AtspiSystem.h"
#include "VelloquartAtspi/AtspiWorkspace.h"
#include "VelloquartAtspi/XTestKeyPoster.h"
#include "VelloquartCore/AXKit/AXNode.h"
#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartCore/Local/SteadyClock.h"

namespace velloquart::atspi {
namespace {

// Calc acts on what it is asked after answering: what an action did is waited for, up to this long.
constexpr double kSettleSeconds = 5;

// Calc moves the focus one area on within this after an F6.
constexpr double kFocusMoveSeconds = 1;

bool waitUntil(const std::function<bool()>& done, double seconds = kSettleSeconds) {
    SteadyClock clock;
    const double deadline = clock.now() + seconds;
    while (!done()) {
        if (clock.now() > deadline) return done();
        clock.sleep(0.02);
    }
    return true;
}

std::int32_t calcPid() {
    const char* pid = std::getenv("VELLOQUART_CALC_PID");
    return pid ? std::atoi(pid) : 0;
}

std::vector<std::string> titles(const std::vector<AXNode>& nodes) {
    std::vector<std::string> out;
    for (const auto& node : nodes) out.push_back(node.title());
    return out;
}

class CalcLive : public ::testing::Test {
protected:
    void SetUp() override {
        if (calcPid() == 0) GTEST_SKIP() << "no live Calc: run `make test-live`";
        auto application = system.createApplication(calcPid());
        ASSERT_TRUE(application) << "Calc (pid " << calcPid() << ") is not on the accessibility bus";
        app.emplace(std::move(application));
    }

    AXNode mainWindow() const {
        auto window = app->element("AXMainWindow");
        EXPECT_TRUE(window);
        return window ? *window : AXNode(nullptr);
    }

    // NOTE: Calc's tabbed bar is not below the frame the application lists: VCL's own frame holds it
    // beside its root pane, and only the root pane's parent leads there: the one element below the
    // frame whose parent is another window. (Hidden popups below the frame name other parents too.)
    std::optional<AXNode> tabbedBar() const {
        std::optional<AXNode> otherFrame;
        (void)mainWindow().first(4, [&](const AXNode& node) {
            for (const auto& child : node.children()) {
                const auto parent = child.parent();
                if (parent && parent->role() == "AXWindow" && !parent->isSameElement(node)) {
                    otherFrame = parent;
                    return true;
                }
            }
            return false;
        });
        if (!otherFrame) return std::nullopt;
        return otherFrame->first(4, [](const AXNode& node) { return node.role() == "AXTabGroup"; });
    }

    std::optional<AXNode> tab(const AXNode& bar, const std::string& title) const {
        for (auto& child : bar.children()) {
            if (child.title() == title) return child;
        }
        return std::nullopt;
    }

    // The grid of a new spreadsheet's one sheet.
    std::optional<AXNode> sheet() const {
        return mainWindow().first(8, [](const AXNode& node) { return node.title() == "Sheet Sheet1"; });
    }

    std::optional<AXNode> button(const AXNode& inside, const std::string& title) const {
        return inside.first(16, [&](const AXNode& node) { return node.role() == "AXButton" && node.title() == title; });
    }

    // The button of that title on the Home tab, which a new spreadsheet shows.
    std::optional<AXNode> homeButton(const std::string& title) const {
        const auto bar = tabbedBar();
        const auto home = bar ? tab(*bar, "Home") : std::nullopt;
        return home ? button(*home, title) : std::nullopt;
    }

    AtspiSystem system;
    std::optional<AXNode> app;
};

TEST_F(CalcLive, FindsCalcItsMainWindowAndItsPlaceAmongTheApplications) {
    EXPECT_TRUE(system.isProcessTrusted());
    EXPECT_EQ(app->role(), "AXApplication");
    const AXNode window = mainWindow();
    EXPECT_EQ(window.role(), "AXWindow");
    EXPECT_EQ(window.subrole(), "AXStandardWindow");
    EXPECT_NE(window.title().find("LibreOffice Calc"), std::string::npos) << window.title();
    EXPECT_EQ(window.attr("AXMain"), AXValue(true));
    ASSERT_TRUE(window.frame());
    EXPECT_GT(window.frame()->width, 0);

    AtspiWorkspace workspace;
    const RunningApplication calc{"soffice", calcPid()};
    const auto running = workspace.runningApplications();
    EXPECT_NE(std::ranges::find(running, calc), running.end());
    EXPECT_EQ(workspace.frontmostApplication(), calc);
}

TEST_F(CalcLive, ReadsTheTabbedBarsTabsAndTheTabItShows) {
    const auto bar = tabbedBar();
    ASSERT_TRUE(bar) << "no tab group beside the main window's root pane";
    EXPECT_EQ(bar->identifier(), "ContextContainer");
    const auto names = titles(bar->children());
    for (const char* expected : {"File", "Home", "Insert", "Layout", "Data", "Review", "View"}) {
        EXPECT_NE(std::ranges::find(names, expected), names.end()) << expected;
    }
    EXPECT_EQ(bar->string("AXValue"), "Home");
    const auto home = tab(*bar, "Home");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->role(), "AXRadioButton");
    EXPECT_EQ(home->attr("AXValue"), AXValue(1.0));
    EXPECT_EQ(tab(*bar, "Insert")->attr("AXValue"), AXValue(0.0));
}

TEST_F(CalcLive, PressingATabShowsItAndAButtonOfTheTabLeftStillAnswers) {
    const auto bar = tabbedBar();
    ASSERT_TRUE(bar);
    const auto home = tab(*bar, "Home");
    const auto insert = tab(*bar, "Insert");
    ASSERT_TRUE(home && insert);
    const auto bold = button(*home, "Bold");
    ASSERT_TRUE(bold);
    const auto actions = insert->actions();
    EXPECT_NE(std::ranges::find(actions, "AXPress"), actions.end());

    ASSERT_TRUE(insert->press());
    EXPECT_TRUE(waitUntil([&] { return bar->string("AXValue") == "Insert"; }));
    EXPECT_EQ(insert->attr("AXValue"), AXValue(1.0));
    // Calc keeps the hidden tab's controls: the handle still answers and is not gone.
    EXPECT_FALSE(bold->isGone());
    EXPECT_EQ(bold->title(), "Bold");

    ASSERT_TRUE(home->press());
    EXPECT_TRUE(waitUntil([&] { return bar->string("AXValue") == "Home"; }));
    const auto boldAgain = button(*home, "Bold");
    ASSERT_TRUE(boldAgain);
    EXPECT_TRUE(boldAgain->isSameElement(*bold));
}

TEST_F(CalcLive, PressingBoldTurnsItOnAndOffAsItsValueShows) {
    const auto bold = homeButton("Bold");
    ASSERT_TRUE(bold);
    ASSERT_EQ(bold->attr("AXValue"), AXValue(0.0));

    ASSERT_TRUE(bold->press());
    EXPECT_TRUE(waitUntil([&] { return bold->attr("AXValue") == AXValue(1.0); }));
    ASSERT_TRUE(bold->press());
    EXPECT_TRUE(waitUntil([&] { return bold->attr("AXValue") == AXValue(0.0); }));
}

TEST_F(CalcLive, SeparatelyFetchedHandlesOfOneElementAreEqual) {
    const auto first = tabbedBar();
    const auto second = tabbedBar();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->el()->isEqual(*second->el()));
    EXPECT_FALSE(first->el()->isEqual(*mainWindow().el()));
}

TEST_F(CalcLive, TheSheetWhoseCellsAreMadeOnDemandListsNoChildren) {
    const auto sheet = this->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->isGone());
    EXPECT_TRUE(sheet->children().empty());
}

TEST_F(CalcLive, F6PostedThroughXTestMovesTheFocusFromTheSheetIntoTheTabbedBarAndRoundAgain) {
    XTestKeyPoster keys;
    ASSERT_TRUE(keys.available()) << "no X display with XTest";
    const auto cut = homeButton("Cut");
    ASSERT_TRUE(cut);
    const auto sheet = this->sheet();
    ASSERT_TRUE(sheet);
    const auto focused = [](const AXNode& node) { return node.attr("AXFocused") == AXValue(true); };
    const auto f6 = [&] {
        for (const bool down : {true, false}) keys.postToPid(calcPid(), *keys.createKeyEvent(kKeyF6, down));
    };
    // F6 cycles through Calc's areas: the bar, the Name Box, the sidebar (more stops while its deck
    // is open), the sheet. Calc moves the focus after handling the key, so each press waits for that.
    constexpr int kMostAreas = 6;
    const auto f6Until = [&](const std::function<bool()>& reached) {
        for (int presses = 0; presses < kMostAreas && !reached(); ++presses) {
            f6();
            (void)waitUntil(reached, kFocusMoveSeconds);
        }
        return reached();
    };
    ASSERT_TRUE(f6Until([&] { return focused(*sheet); })) << "F6 never brought the focus to the sheet";

    // NOTE: a button of the bar pressed through its action keeps reading focused after the focus has
    // left the bar: only the bar's first control, on the way in, tells that the focus is there.
    f6();
    EXPECT_TRUE(waitUntil([&] { return !focused(*sheet) && focused(*cut); })) << "into the bar";
    f6();
    EXPECT_TRUE(waitUntil([&] { return !focused(*cut); })) << "out of the bar";
    EXPECT_TRUE(f6Until([&] { return focused(*sheet); })) << "back to the sheet";
}

}  // namespace
}  // namespace velloquart::atspi
