// The tool's `--live calc` against the live Calc of `make test-live`: `verify` runs every entry of
// the built-in LibreOffice keymap dry and leaves Calc as it found it; `exec` performs H 1 (Bold is
// read back), H FD (its dialog opens; the test closes it again with its Close button) and H O I
// (column A widens to its text, through the Format menu and the dialog's OK); `verify --timings`
// gives each entry its requests and milliseconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../ProgramRun.h"
#include "LiveCalcHost.h"
#include "VelloquartAtspi/AtspiBus.h"
#include "VelloquartAtspi/AtspiElement.h"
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

    // The grid of the new spreadsheet's one sheet, below the main window.
    std::optional<AXNode> sheet() const {
        const auto window = host->mainWindow();
        if (!window) return std::nullopt;
        return window->first(8, [](const AXNode& node) { return node.title() == "Sheet Sheet1"; });
    }

    // Cell A1, made on demand by the sheet's Table interface (the sheet lists no children).
    static GRef<AtspiAccessible> cellA1(const AXNode& sheet) {
        const auto* element = dynamic_cast<const AtspiElement*>(sheet.el().get());
        if (!element) return {};
        const Request request(0);
        GError* error = nullptr;
        auto cell = GRef<AtspiAccessible>::adopt(
            atspi_table_get_accessible_at(ATSPI_TABLE(element->accessible()), 0, 0, &error));
        if (error) g_error_free(error);
        return cell;
    }

    // Column A's width as Calc lays it out: A1's.
    static std::optional<double> columnAWidth(const AXNode& sheet) {
        auto cell = cellA1(sheet);
        if (!cell) return std::nullopt;
        const AXNode a1(std::make_shared<AtspiElement>(std::move(cell), std::make_shared<AtspiTimeoutScope>(), false));
        const auto size = a1.attr("AXSize");
        if (!size || !std::holds_alternative<AXSize>(*size)) return std::nullopt;
        return std::get<AXSize>(*size).width;
    }

    // A1's text. (Its value to the seam is the Value interface's number, which a cell also has.)
    static std::string textOfA1(const AXNode& sheet) {
        const auto cell = cellA1(sheet);
        if (!cell) return "?";
        const Request request(0);
        GError* error = nullptr;
        const auto text = takeString(atspi_text_get_text(ATSPI_TEXT(cell.get()), 0, -1, &error));
        if (error) g_error_free(error);
        return text.value_or("?");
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

TEST_F(CalcCommandLive, VerifyTimingsGiveEveryEntryItsRequestsAndMilliseconds) {
    const auto run = runVelloquart({"verify", "--live", "calc", "--timings"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const auto split = testing::splitTimings(run.out);
    EXPECT_TRUE(split.plain.ends_with(" passed, 0 failed\n")) << split.plain;
    ASSERT_FALSE(split.entries.empty());
    for (const auto& [entry, timing] : split.entries) {
        ASSERT_TRUE(timing) << entry;
        EXPECT_EQ(timing->keys, entry);
        // Each entry reads the ribbon at least.
        EXPECT_GT(timing->requests, 0) << entry;
        EXPECT_LT(timing->ms, kEntryBudgetMs) << entry;
    }
    (void)host->selectTab("Home");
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

TEST_F(CalcCommandLive, ExecHOIWidensColumnAToTheTextOfA1ThroughTheFormatMenusDialog) {
    const auto grid = sheet();
    ASSERT_TRUE(grid);
    const auto before = columnAWidth(*grid);
    ASSERT_TRUE(before);
    // A1 gets a text wider than the column, typed into the sheet.
    host->setAttribute(*grid, "AXFocused", true);
    host->postKeys("cmd+home");
    host->typeText(std::string(24, 'W'));
    host->postKeys("return");
    host->postKeys("cmd+home");
    ASSERT_TRUE(becomes([&] { return textOfA1(*grid) == std::string(24, 'W'); })) << textOfA1(*grid);

    const auto run = runVelloquart({"exec", "--live", "calc", "H", "O", "I"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(run.out.starts_with("ok true\nusedAlternative 0\n")) << run.out;
    EXPECT_TRUE(becomes([&] { return columnAWidth(*grid) > *before * 2; }))
        << "column A is " << columnAWidth(*grid).value_or(0) << " wide, was " << *before;
    // The dialog was confirmed, not left open.
    EXPECT_TRUE(becomes([&] { return host->popupWindows().empty(); }));

    // Undone twice, the width and then the text: the sheet as the other tests find it.
    // NOTE: a cell's text as AT-SPI reads it follows what is typed but not what is undone or
    // deleted, so only the width is read back here.
    host->postKeys("cmd+z");
    EXPECT_TRUE(becomes([&] { return columnAWidth(*grid) == before; }));
    host->postKeys("cmd+z");
}

}  // namespace
}  // namespace velloquart::atspi
