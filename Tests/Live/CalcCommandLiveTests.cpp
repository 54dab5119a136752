// The tool's `--live calc` against the live Calc of `make test-live`: `verify` runs every entry of
// the built-in LibreOffice keymap dry and leaves Calc as it found it; `exec` performs H 1 (Bold is
// read back) and H FD (its dialog opens; the test closes it again with its Close button).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../ProgramRun.h"
#include "LiveCalcHost.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Local/FileSystemFolders.h"

namespace velloquart::atspi {
namespace {

using Run = testing::ProgramRun;
using testing::runVelloquart;

class CalcCommandLive : public LiveCalcHost {
protected:
    // Polls on the real clock for as long as the host waits for a dialog.
    template <typename Predicate>
    bool becomes(Predicate predicate) {
        return poll(clock, kDialogWaitMs, kPollIntervalMs, [&] {
            (void)host->checkRemembered();
            return predicate();
        });
    }

    std::optional<AXNode> findAndReplace() const {
        for (const auto& window : host->popupWindows()) {
            if (window.title() == "Find and Replace") return window;
        }
        return std::nullopt;
    }
};

TEST_F(CalcCommandLive, VerifyPassesEveryEntryOfTheBuiltInKeymapAndLeavesCalcShowingTheTabItShowed) {
    const auto keymap = KeymapLoader::bundled("libreoffice-calc", FileSystemFolders::forThisProgram());
    ASSERT_TRUE(keymap);
    const auto nodes = keymap->root()->allNodes();
    const auto entries = std::ranges::count_if(nodes, [](const auto& node) { return !node->alternatives.empty(); }) +
                         static_cast<std::ptrdiff_t>(keymap->chords.size());
    // Not the tab the last entry shows (View), nor the one most entries walk (Home).
    (void)host->selectTab("Insert");
    ASSERT_TRUE(becomes([&] { return host->selectedTabName() == "Insert"; }));

    const auto run = runVelloquart({"verify", "--live", "calc"});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(run.out.ends_with("\n" + std::to_string(entries) + " passed, 0 failed\n")) << run.out;
    EXPECT_TRUE(becomes([&] { return host->selectedTabName() == "Insert"; })) << host->selectedTabName().value_or("");
    EXPECT_TRUE(host->popupWindows().empty());
    (void)host->selectTab("Home");  // as the other live tests find Calc
}

TEST_F(CalcCommandLive, ExecHOneTurnsBoldOnAndOffAndPrintsItsResult) {
    (void)host->selectTab("Home");
    const AXNode bold = host->findControl(ControlRef{"Bold", "AXButton", 1, false}, "Home");
    ASSERT_EQ(bold.attr("AXValue"), AXValue(0.0));
    for (const double expected : {1.0, 0.0}) {
        const auto run = runVelloquart({"exec", "--live", "calc", "H", "1"});
        EXPECT_EQ(run.status, 0) << run.err;
        // The ribbon's alternative; a live application has no command log to print.
        EXPECT_TRUE(run.out.starts_with("ok true\nusedAlternative 0\nms ")) << run.out;
        EXPECT_EQ(std::ranges::count(run.out, '\n'), 3) << run.out;
        EXPECT_TRUE(becomes([&] { return bold.attr("AXValue") == AXValue(expected); }));
    }
}

TEST_F(CalcCommandLive, ExecHFDOpensFindAndReplaceWhoseCloseButtonClosesItAgain) {
    ASSERT_FALSE(findAndReplace());
    const auto run = runVelloquart({"exec", "--live", "calc", "H", "FD"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    std::optional<AXNode> dialog;
    ASSERT_TRUE(becomes([&] { return (dialog = findAndReplace()).has_value(); })) << run.out;

    // NOTE: with no window manager the modeless dialog does not take the keyboard, so an Escape
    // would reach the sheet: its Close button is pressed instead.
    const auto close = host->findItem(ControlRef{"Close", "AXButton", 1, false}, *dialog);
    ASSERT_TRUE(close);
    ASSERT_TRUE(host->press(*close));
    EXPECT_TRUE(becomes([&] { return !findAndReplace(); }));
}

}  // namespace
}  // namespace velloquart::atspi
