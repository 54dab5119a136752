// The shortcut window's model (rows, search, picker, footer) and `velloquart search`, its terminal form.
#include "VelloquartApp/Shell/CheatSheet.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Local/FileSystemFolders.h"

#include "ProgramRun.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace velloquart {
namespace {

// The supported applications' keymaps from these folders, as the application would load them.
std::vector<CheatSheetKeymap> loadFrom(const KeymapLoader::Locations& locations, const Folders& folders) {
    return CheatSheet::loadKeymaps(
        [&](const std::string& name) { return KeymapLoader::load(locations, name, folders); });
}

using testing::ScratchFolder;

// A leaf two levels below its tab (H O I), a tab without a line of its own (Q), labels that hold
// "oi" and "h o" but no such keys, and a chord, which is no sequence.
const char* const kExcel =
    "H        Home                 > ribbon Home\n"
    "H O      Format               > ribbon Home > Format\n"
    "H O I    AutoFit Column Width = ribbon Home > Format > AutoFit Column Width\n"
    "H O A    AutoFit Row Height   = ribbon Home > Format > AutoFit Row Height\n"
    "H O U    Hide & Unhide        > ribbon Home > Format > Hide & Unhide\n"
    "H O U R  Hide Rows            = ribbon Home > Format > Hide & Unhide > Hide Rows\n"
    "H O U C  Hide Columns         = ribbon Home > Format > Hide & Unhide > Hide Columns\n"
    "H 1      Bold                 = keys cmd+b\n"
    "N        Insert               > ribbon Insert\n"
    "N J      Join Cells           = ribbon Insert > Join Cells\n"
    "N H      Match Options        = ribbon Insert > Match Options\n"
    "Q Z      Quick Zoom           = keys cmd+0\n"
    "CHORD opt+shift+v   Paste Special = keys ctrl+cmd+v\n";

const char* const kPowerPoint =
    "G        Design               > ribbon Design\n"
    "G A      Apply Theme          = ribbon Design > Apply Theme\n"
    "H        Home                 > ribbon Home\n"
    "H F      Font                 = focus Home > Font[combo]\n";

const std::string kFooterTail = " shortcuts \u00B7 Press Option in Excel or PowerPoint, release, then type the keys.";

std::vector<CheatSheetKeymap> fixtureKeymaps() {
    return {{"Excel", KeymapParser::parse(kExcel, "excel")},
            {"PowerPoint", KeymapParser::parse(kPowerPoint, "powerpoint")}};
}

// The rows as "App: KEYS | label | group", which reads well in a failure.
std::vector<std::string> described(const std::vector<CheatRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.app + ": " + row.keys + " | " + row.label + " | " + row.group);
    return out;
}

std::vector<std::string> keysOf(const std::vector<CheatRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.keys);
    return out;
}

TEST(CheatSheetRows, OneRowPerLeafInTheKeymapsOrderAndLeafOrder) {
    // PowerPoint first: the rows follow the order given, not the applications' names.
    const auto keymaps = fixtureKeymaps();
    const auto rows = CheatSheet::makeRows({keymaps[1], keymaps[0]});
    EXPECT_EQ(described(rows),
              (std::vector<std::string>{
                  "PowerPoint: G A | Apply Theme | Design",
                  "PowerPoint: H F | Font | Home",
                  "Excel: H O I | AutoFit Column Width | Home",
                  "Excel: H O A | AutoFit Row Height | Home",
                  "Excel: H O U R | Hide Rows | Home",
                  "Excel: H O U C | Hide Columns | Home",
                  "Excel: H 1 | Bold | Home",
                  "Excel: N J | Join Cells | Insert",
                  "Excel: N H | Match Options | Insert",
                  // The parser names a first key that has no line of its own after the key.
                  "Excel: Q Z | Quick Zoom | Q",
              }));
}

TEST(CheatSheetRows, AFirstKeyWithoutALabelGivesAnEmptyGroup) {
    const auto keymap = std::make_shared<Keymap>("built");
    const auto tab = KeyNode::make("Q", "");
    keymap->root()->add(tab);
    tab->add(KeyNode::make("Z", "Quick Zoom"));
    keymap->root()->add(KeyNode::make("W", "Wrap Text"));
    // A leaf on the first level is its own group.
    EXPECT_EQ(described(CheatSheet::makeRows({{"Excel", keymap}})),
              (std::vector<std::string>{"Excel: Q Z | Quick Zoom | ", "Excel: W | Wrap Text | Wrap Text"}));
}

TEST(CheatSheetRows, EveryRowHasItsOwnVersion4Identifier) {
    const std::regex uuid4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const auto first = CheatSheet::makeRows(fixtureKeymaps());
    const auto second = CheatSheet::makeRows(fixtureKeymaps());
    std::set<std::string> ids;
    for (const auto* rows : {&first, &second}) {
        for (const auto& row : *rows) {
            EXPECT_TRUE(std::regex_match(row.id, uuid4)) << row.id;
            ids.insert(row.id);
        }
    }
    // The same keymaps built again still give new identifiers.
    EXPECT_EQ(ids.size(), first.size() + second.size());
}

TEST(CheatSheetRows, AKeymapWithoutLeavesAddsNoRowAndNoChoice) {
    auto keymaps = fixtureKeymaps();
    keymaps.insert(keymaps.begin(), {"Word", KeymapParser::parse("# nothing yet\n", "word")});
    const CheatSheet sheet(CheatSheet::makeRows(keymaps));
    EXPECT_EQ(sheet.rows().size(), 10u);
    EXPECT_EQ(sheet.apps(), (std::vector<std::string>{"All", "Excel", "PowerPoint"}));
}

TEST(CheatSheetFilter, MatchesLabelsAndTabsAnywhereAndKeysFromTheStart) {
    struct Case {
        std::string query;
        std::string app;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> excelRows{"H O I", "H O A", "H O U R", "H O U C", "H 1", "N J", "N H", "Q Z"};
    const Case cases[] = {
        {"", "All", {"H O I", "H O A", "H O U R", "H O U C", "H 1", "N J", "N H", "Q Z", "G A", "H F"}},
        {"autofit", "All", {"H O I", "H O A"}},
        {"  AutoFit\t ", "All", {"H O I", "H O A"}},
        // Keys from the start, plus the labels holding "h o" (Match Options).
        {"H O", "All", {"H O I", "H O A", "H O U R", "H O U C", "N H"}},
        // Not the keys H O I, whose "oi" is not at the start; the label Join Cells.
        {"oi", "All", {"N J"}},
        {"HOI", "All", {"H O I"}},
        {"hoi", "All", {"H O I"}},
        {"h o i", "All", {"H O I"}},
        {"HOU", "All", {"H O U R", "H O U C"}},
        {"h ou", "All", {"H O U R", "H O U C"}},
        // A tab's label finds everything under it.
        {"insert", "All", {"N J", "N H"}},
        {"home", "PowerPoint", {"H F"}},
        {"", "Excel", excelRows},
        {"font", "Excel", {}},
        {"no such command", "All", {}},
        // An application the picker does not offer shows nothing rather than everything.
        {"", "excel", {}},
    };
    CheatSheet sheet(CheatSheet::makeRows(fixtureKeymaps()));
    for (const auto& c : cases) {
        sheet.query = c.query;
        sheet.app = c.app;
        EXPECT_EQ(keysOf(sheet.filtered()), c.keys) << "'" << c.query << "' in " << c.app;
    }
}

TEST(CheatSheetFilter, StartsWithEverythingAndTheFooterCountsWhatIsShown) {
    CheatSheet sheet(CheatSheet::makeRows(fixtureKeymaps()));
    EXPECT_EQ(sheet.query, "");
    EXPECT_EQ(sheet.app, "All");
    EXPECT_EQ(sheet.filtered(), sheet.rows());
    EXPECT_EQ(sheet.footer(), "10 of 10" + kFooterTail);

    sheet.app = "PowerPoint";
    const auto shown = sheet.filtered();
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](const CheatRow& row) { return row.app == "PowerPoint"; }));
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(sheet.footer().starts_with("2 of 10 shortcuts ")) << sheet.footer();

    sheet.app = "All";
    sheet.query = "zzz";
    EXPECT_TRUE(sheet.filtered().empty());
    EXPECT_TRUE(sheet.footer().starts_with("0 of 10 shortcuts ")) << sheet.footer();
}

TEST(CheatSheetLoading, EachApplicationsKeymapInTheTablesOrderAndOnlyThoseThatLoad) {
    const ScratchFolder builtIn, user;
    builtIn.write("powerpoint.keys", kPowerPoint);
    user.write("excel.keys", "H O I    AutoFit (mine)   = keys ctrl+cmd+0\n");
    const FileSystemFolders folders(std::nullopt, std::nullopt, {});

    // PowerPoint has only built-in files, Excel only the user's; both load, in the table's order.
    auto keymaps = loadFrom({builtIn.path, user.path}, folders);
    ASSERT_EQ(keymaps.size(), 2u);
    EXPECT_EQ(keymaps[0].first, "Excel");
    EXPECT_EQ(keymaps[0].second->node({"H", "O", "I"})->label, "AutoFit (mine)");
    EXPECT_EQ(keymaps[1].first, "PowerPoint");

    // Without the user's folder Excel has no keymap and is left out.
    keymaps = loadFrom({builtIn.path, std::nullopt}, folders);
    ASSERT_EQ(keymaps.size(), 1u);
    EXPECT_EQ(keymaps[0].first, "PowerPoint");
}

TEST(CheatSheetLoading, TheBuiltInKeymapsListExcelsAutoFitUnderHome) {
    const auto folders = FileSystemFolders::forThisProgram();
    CheatSheet sheet(CheatSheet::makeRows(loadFrom({KeymapLoader::locate(folders).builtIn, {}}, folders)));
    EXPECT_EQ(sheet.apps(), (std::vector<std::string>{"All", "Excel", "PowerPoint"}));
    sheet.query = "HOI";
    sheet.app = "Excel";
    const auto shown = sheet.filtered();
    const auto row = std::find_if(shown.begin(), shown.end(), [](const CheatRow& r) { return r.keys == "H O I"; });
    ASSERT_NE(row, shown.end()) << ::testing::PrintToString(described(shown));
    EXPECT_EQ(described({*row}), (std::vector<std::string>{"Excel: H O I | AutoFit Column Width | Home"}));
}

using Run = testing::ProgramRun;
using testing::runVelloquart;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(SearchCommand, PrintsTheMatchingRowsAsAnAlignedTableThenTheCount) {
    const ScratchFolder builtIn, user;
    builtIn.write("excel.keys", kExcel);
    builtIn.write("powerpoint.keys", kPowerPoint);
    const auto run = runVelloquart({"search",
                                    "h",
                                    "o",
                                    "--app",
                                    "Excel",
                                    "--builtin-dir",
                                    builtIn.path.string(),
                                    "--user-dir",
                                    user.path.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines(run.out),
              (std::vector<std::string>{
                  "Keys       Command               Tab     App",
                  "\u2325 H O I    AutoFit Column Width  Home    Excel",
                  "\u2325 H O A    AutoFit Row Height    Home    Excel",
                  "\u2325 H O U R  Hide Rows             Home    Excel",
                  "\u2325 H O U C  Hide Columns          Home    Excel",
                  "\u2325 N H      Match Options         Insert  Excel",
                  "",
                  "5 of 10" + kFooterTail,
              }));
}

TEST(SearchCommand, FindsAutoFitInTheBuiltInExcelKeymap) {
    const ScratchFolder user;
    const auto run = runVelloquart({"search", "hoi", "--app", "Excel", "--user-dir", user.path.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto printed = lines(run.out);
    ASSERT_GE(printed.size(), 4u);
    EXPECT_TRUE(printed[0].starts_with("Keys ")) << printed[0];
    const auto commandColumn = printed[0].find("Command");
    const auto tabColumn = printed[0].find("Tab");
    ASSERT_NE(tabColumn, std::string::npos);
    const auto row = std::find_if(
        printed.begin(), printed.end(), [](const std::string& line) { return line.starts_with("\u2325 H O I "); });
    ASSERT_NE(row, printed.end()) << run.out;
    // "⌥" is three bytes for one column, so the row's byte offsets sit two past the header's.
    EXPECT_EQ(row->find("AutoFit Column Width"), commandColumn + 2) << *row;
    EXPECT_EQ(row->find("Home"), tabColumn + 2) << *row;
    EXPECT_TRUE(row->ends_with("  Excel")) << *row;
    EXPECT_EQ(printed[printed.size() - 2], "");
    EXPECT_TRUE(std::regex_match(printed.back(),
                                 std::regex("[1-9][0-9]* of [0-9]+ shortcuts \u00B7 Press Option in Excel or "
                                            "PowerPoint, release, then type the keys\\.")))
        << printed.back();
}

TEST(SearchCommand, AnApplicationThePickerDoesNotOfferIsAUsageError) {
    const auto run = runVelloquart({"search", "hoi", "--app", "Word"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velloquart: --app 'Word' is not one of: All, Excel, PowerPoint\n");
}

}  // namespace
}  // namespace velloquart
