// The tool's `--live calc` against the live Calc of `make test-live`: `verify` runs every entry of
// the built-in LibreOffice keymap dry and leaves Calc as it found it, and with `--timings` gives each
// entry its requests and milliseconds; `exec` performs H 1 (Bold is read back), H FD (its dialog
// opens; the test closes it again with its Close button), H FF (the caret in the Font Name field)
// and H O I (column A widens to its text, through the Format menu and the dialog's OK); `exec --png`
// pictures the screen with the HUD and the tabs' badges drawn where AT-SPI puts Calc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../ProgramRun.h"
#include "LiveCalcHost.h"
#include "VelloquartApp/Overlay/BadgeGeometry.h"
#include "VelloquartApp/Overlay/OverlayStyle.h"
#include "VelloquartAtspi/AtspiBus.h"
#include "VelloquartAtspi/AtspiElement.h"
#include "VelloquartAtspi/XScreenCapture.h"
#include "VelloquartCanvas/PangoTextMetrics.h"
#include "VelloquartCanvas/PngImage.h"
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

// On a bus where Calc runs, a keymap whose application is not running is told apart from a missing
// bus or display: the application is named, and how to start Calc said.
TEST_F(CalcCommandLive, ALiveKeymapWhoseApplicationIsNotOnTheBusIsAUsageErrorThatNamesIt) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("velloquart-absent-" + std::to_string(std::random_device{}()) + ".keys");
    std::ofstream(file) << "@app Absent Sheets\n@bundle velloquart-absent-sheets\nH  Home  > ribbon Home\n"
                           "H 1  Bold  = ribbon Home > Bold\n";
    for (const auto& args : {std::vector<std::string>{"exec", "--live", "calc", "--keymap", file.string(), "H", "1"},
                             std::vector<std::string>{"verify", "--live", "calc", "--keymap", file.string()}}) {
        SCOPED_TRACE(args.front());
        const auto run = runVelloquart(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("no running Absent Sheets on the accessibility bus: start one with"), std::string::npos)
            << run.err;
    }
    std::filesystem::remove(file);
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

// Font Name is a panel over the field it stands for: focusing it puts the caret in the field.
TEST_F(CalcCommandLive, ExecHFFPutsTheKeyboardFocusInTheFontNameField) {
    (void)host->selectTab("Home");
    const AXNode panel = host->findControl(ControlRef{"Font Name", "AXComboBox", 1, false}, "Home");
    const auto fieldFocused = [&] {
        return panel.first(10, [](const AXNode& node) {
            return node.role() == "AXTextField" && node.attr("AXFocused") == AXValue(true);
        });
    };
    ASSERT_FALSE(fieldFocused());
    const auto run = runVelloquart({"exec", "--live", "calc", "H", "FF"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(becomes([&] { return fieldFocused().has_value(); }));
    // Escape leaves the field for the sheet, as the other tests find Calc.
    host->escape();
    EXPECT_TRUE(becomes([&] { return !fieldFocused(); }));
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

// A pixel of a capture, as the pictures' pixels read.
Color colorAt(const ScreenPixels& screen, int column, int row) {
    const std::uint32_t pixel = screen.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(screen.width) +
                                              static_cast<std::size_t>(column)];
    const auto channel = [&](int shift) { return static_cast<double>((pixel >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

// `color` drawn over `under` as cairo draws it, within a step of eight bits.
bool drawnOver(const Color& seen, const Color& color, const Color& under) {
    const auto near = [&](double a, double b, double c) {
        return std::abs(a - (b * color.alpha + c * (1 - color.alpha))) <= 2.5 / 255;
    };
    return near(seen.red, color.red, under.red) && near(seen.green, color.green, under.green) &&
           near(seen.blue, color.blue, under.blue);
}

std::string describe(const Color& color) {
    return std::to_string(color.red) + " " + std::to_string(color.green) + " " + std::to_string(color.blue);
}

TEST_F(CalcCommandLive, ExecWithPngDrawsTheHudAndTheTabsBadgesWhereCalcIsOnTheScreen) {
    (void)host->selectTab("Home");
    ASSERT_TRUE(becomes([&] { return host->selectedTabName() == "Home"; }));
    const auto home = host->tab("Home");
    ASSERT_TRUE(home);
    const auto tab = home->frame();
    const auto window = host->windowFrame();
    ASSERT_TRUE(tab && window);
    // Typing H on Home changes nothing on screen: what lies under the overlay is this.
    const ScreenPixels bare = XScreenCapture().capture();
    const auto folder =
        std::filesystem::temp_directory_path() / ("velloquart-live-pictures-" + std::to_string(std::random_device{}()));

    const auto run = runVelloquart({"exec", "--live", "calc", "--png", folder.string(), "H"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");  // H runs no entry
    EXPECT_EQ(run.err, "");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"001-tap-option.png", "002-type-h.png"}));
    const auto tapped = PngImage::readPng((folder / "001-tap-option.png").string());
    const auto typed = PngImage::readPng((folder / "002-type-h.png").string());
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(tapped && typed);
    for (const auto* picture : {tapped.get(), typed.get()}) {
        ASSERT_EQ(picture->width(), bare.width);
        ASSERT_EQ(picture->height(), bare.height);
    }

    // The Home tab's badge, where the overlay places it on the tab's frame: its fill just inside its
    // left and right edges, and its key's ink, over what Calc shows there.
    const Size key = PangoTextMetrics().measure("H", overlay_style::kBadgeFont);
    const AXRect badge = badgeFrame(*tab, Overlay::ControlKind::tab, key);
    const int middle = static_cast<int>(badge.y + badge.height / 2);
    for (const int column : {static_cast<int>(badge.x + 2.5), static_cast<int>(badge.x + badge.width - 2.5)}) {
        const Color seen = tapped->pixel(column, middle);
        EXPECT_TRUE(drawnOver(seen, overlay_style::kLightBadge.fill, colorAt(bare, column, middle)))
            << "badge at " << column << "," << middle << ": " << describe(seen);
    }
    int inked = 0;
    for (int row = static_cast<int>(badge.y); row < static_cast<int>(badge.y + badge.height); ++row) {
        for (int column = static_cast<int>(badge.x); column < static_cast<int>(badge.x + badge.width); ++column) {
            const Color seen = tapped->pixel(column, row);
            const Color under = colorAt(bare, column, row);
            if (std::abs(seen.red - under.red) + std::abs(seen.green - under.green) + std::abs(seen.blue - under.blue) >
                0.75) {
                ++inked;
            }
        }
    }
    EXPECT_GE(inked, 10) << "the key's letter and the badge's outline";

    // The HUD, 16 points in from the window's left and 200 below its top, in both pictures; after H
    // the tab's badge is gone.
    const int hudColumn = static_cast<int>(window->x) + 16 + 4;
    const int hudRow = static_cast<int>(window->y) + 200 + 12;
    for (const auto* picture : {tapped.get(), typed.get()}) {
        const Color seen = picture->pixel(hudColumn, hudRow);
        EXPECT_TRUE(drawnOver(seen, overlay_style::kHudBackground, colorAt(bare, hudColumn, hudRow)))
            << "HUD at " << hudColumn << "," << hudRow << ": " << describe(seen);
    }
    const int badgeColumn = static_cast<int>(badge.x + 2.5);
    EXPECT_TRUE(drawnOver(typed->pixel(badgeColumn, middle), Color::clear(), colorAt(bare, badgeColumn, middle)));
    EXPECT_TRUE(becomes([&] { return host->selectedTabName() == "Home"; }));
}

}  // namespace
}  // namespace velloquart::atspi
