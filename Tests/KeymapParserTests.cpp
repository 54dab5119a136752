#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Keymap/KeymapParser.h"

#include <gtest/gtest.h>

namespace velloquart {
namespace {

std::vector<std::string> messages(const Keymap& keymap) {
    std::vector<std::string> out;
    for (const auto& issue : keymap.issues) out.push_back(issue.description());
    return out;
}

// The only step of the entry at `path`, described.
std::string onlyStep(const Keymap& keymap, const std::vector<std::string>& path) {
    const auto node = keymap.node(path);
    if (!node || node->alternatives.size() != 1 || node->alternatives[0].size() != 1) return "<no single step>";
    return node->alternatives[0][0].description();
}

TEST(KeymapColumns, SplitAtTabsAndRunsOfSpaces) {
    struct Case {
        std::string line;
        std::vector<std::string_view> columns;
    };
    const Case cases[] = {
        {"H O I\tAutoFit  = ribbon Home", {"H O I", "AutoFit", "= ribbon Home"}},
        {"H O I AutoFit = ribbon Home", {"H O I AutoFit", "= ribbon Home"}},
        {"A   B  C", {"A", "B", "C"}},
        {"A\t\tB ", {"A", "B"}},
        {"= x", {"= x"}},
        {"X  a=b  > y", {"X", "a=b", "> y"}},
        {"A\t B  = x", {"A", " B", "= x"}},  // a lone space after a tab is kept
        {"A\t  B", {"A", "B"}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeymapParser::splitColumns(c.line), c.columns) << c.line;
    EXPECT_EQ(KeymapParser::findOperator("a=b > c"), 4u);
    EXPECT_EQ(KeymapParser::findOperator("=x"), 0u);
    EXPECT_EQ(KeymapParser::findOperator("a\t= b"), std::nullopt);
}

TEST(KeymapSteps, ReadEachKeyword) {
    struct Case {
        std::string text;
        std::optional<std::string> description;  // nothing: unreadable
    };
    const Case cases[] = {
        {"ribbon Home > Format > AutoFit Column Width", "ribbon Home > Format > AutoFit Column Width"},
        {"ribbon Home>Font", "ribbon Home>Font"},
        {"open Home > ~Borders#2[button]", "open Home > ~Borders#2[AXButton]"},
        {"focus Home > Font Size[combo]", "focus Home > Font Size[AXComboBox]"},
        {"menu Format >  Sheet  > Rename", "menu Format > Sheet > Rename"},
        {"choose  Values ", "choose Values"},
        {"keys cmd+shift+v", "keys cmd+shift+v"},
        {"press OK", "press OK"},
        {"script tell application \"Excel\"", "script tell application \"Excel\""},
        {"cycle align", "cycle align"},
        {"type  a", "type  a"},
        {"type", std::nullopt},
        {"qat +2", "qat 2"},
        {"qat 2x", std::nullopt},
        {"qat", std::nullopt},
        {"wait Save As", "wait Save As 1500"},
        {"wait Save As 3000", "wait Save As 3000"},
        {"wait 3000", "wait 3000 1500"},
        {"wait Go  3000", "wait Go  3000"},
        {"Ribbon Home", std::nullopt},
        {"> keys a", std::nullopt},
        {"click OK", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto step = KeymapParser::parseStep(c.text);
        ASSERT_EQ(step.has_value(), c.description.has_value()) << c.text;
        if (step) {
            EXPECT_EQ(step->description(), *c.description) << c.text;
        }
    }
    EXPECT_EQ(KeymapParser::parseStep("type  a")->as<Step::Type>()->text, " a");
    EXPECT_EQ(KeymapParser::parseStep("wait Go  3000")->as<Step::WaitFor>()->name, "Go ");
}

TEST(KeymapCombos, NormaliseToCanonicalOrder) {
    const std::pair<std::string, std::string> cases[] = {
        {"Cmd+Shift+V", "shift+cmd+v"},
        {"shift+command+v", "shift+cmd+v"},
        {"alt+option+opt+x", "opt+x"},
        {"x+y", "y"},
        {"cmd", "cmd+"},
        {"fn+f5", "f5"},
        {"control+alt+shift+cmd+X", "ctrl+opt+shift+cmd+x"},
        {"++opt++left+", "opt+left"},
        {"", ""},
        {"OPT+ß", "opt+ß"},
        {"opt+I", "opt+i"},
        {"opt+e\u0301", "opt+\u00e9"},  // composed, as keyboards type it
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(KeymapParser::normalizeCombo(in), out) << in;
}

TEST(KeymapParser, BuildsTheTrieWithLabelsStepsAndStickyMarks) {
    const auto keymap = KeymapParser::parse(
        "# comment\n"
        "H   Home   > ribbon Home\n"
        "H O I   AutoFit column width   = ribbon Home > Format > AutoFit Column Width | keys ctrl+cmd+0 ; type x\n"
        "h fs   Font size   >>\n"
        "H FS U  Grow font  = ribbon Home > Increase Font Size  // bigger\n"
        "A  B  = type 10//2\n",
        "excel");
    EXPECT_TRUE(keymap->issues.empty()) << testing::PrintToString(messages(*keymap));
    const auto hoi = keymap->node({"H", "O", "I"});
    ASSERT_TRUE(hoi);
    EXPECT_EQ(hoi->label, "AutoFit column width");
    ASSERT_EQ(hoi->alternatives.size(), 2u);
    EXPECT_EQ(hoi->alternatives[1].size(), 2u);
    EXPECT_EQ(hoi->sourceLine, 3);
    EXPECT_EQ(keymap->node({"H", "O"})->label, "O");  // only passed through
    EXPECT_EQ(keymap->node({"H", "O"})->sourceLine, 0);
    EXPECT_EQ(keymap->node({"H"})->label, "Home");
    EXPECT_TRUE(keymap->node({"H", "FS"})->sticky);
    EXPECT_EQ(onlyStep(*keymap, {"H", "FS", "U"}), "ribbon Home > Increase Font Size");
    EXPECT_EQ(onlyStep(*keymap, {"A"}), "type 10//2");
}

TEST(KeymapParser, ReadsDirectivesAndIdentityLines) {
    const auto keymap = KeymapParser::parse(
        "@app Microsoft Excel\n@app  Excel \n@bundle com.microsoft.Excel\n@bundle com.microsoft.Excel\n"
        "@unsafe Insert > Chart\u2026\n@unsafe Data > Get\u00A0Data... \n@unsafe Home > Non\u2011Contiguous\n"
        "@unsafe Insert > Chart\u2026  // twice\n"
        "@appname x  L  = type y\n",
        "excel");
    EXPECT_EQ(keymap->displayName(), "Excel");
    EXPECT_EQ(keymap->bundleIDs, (std::vector<std::string>{"com.microsoft.Excel", "com.microsoft.Excel"}));
    EXPECT_EQ(keymap->unsafe,
              (std::set<UnsafeControl>{{"Insert", {"Chart\u2026", std::nullopt, 1, false}},
                                       {"Data", {"Get\u00A0Data...", std::nullopt, 1, false}},
                                       {"Home", {"Non\u2011Contiguous", std::nullopt, 1, false}}}));
    EXPECT_TRUE(keymap->node({"@APPNAME", "X"}));  // not a directive: an entry
    EXPECT_EQ(KeymapParser::parse("", "powerpoint")->displayName(), "powerpoint");
}

TEST(KeymapParser, SeparatesKeysLabelAndOperatorLikeTheFormatSays) {
    const auto keymap = KeymapParser::parse(
        "H O I AutoFit = ribbon Home\n"
        "chord cmd+x  Cut  = keys cmd+x\n"
        "CHORD a b  L  = keys x\n"
        "X  Label  => keys a\n"
        "Y  L  = ribbon Home>Font\n"
        "Z\t=label  = type a\n"
        "W  L\t= type a\tb   c d\n"
        "V  L  >> type a\n",
        "excel");
    const auto autofit = keymap->node({"H", "O", "I", "AUTOFIT"});
    ASSERT_TRUE(autofit);
    EXPECT_EQ(autofit->label, "");
    EXPECT_TRUE(keymap->chords.contains("cmd+x"));
    EXPECT_TRUE(keymap->node({"CHORD", "A", "B"}));
    EXPECT_EQ(onlyStep(*keymap, {"Y"}), "ribbon Home>Font");
    EXPECT_EQ(keymap->node({"Y"})->alternatives[0][0].as<Step::Ribbon>()->refs.size(), 1u);
    EXPECT_EQ(onlyStep(*keymap, {"W"}), "type a  b  c d");  // a tab or run of spaces became two spaces
    EXPECT_TRUE(keymap->node({"V"})->sticky);
    EXPECT_FALSE(keymap->node({"X"})->sticky);
    EXPECT_EQ(messages(*keymap),
              (std::vector<std::string>{
                  "line 4: excel: cannot parse step '> keys a'",
                  "line 6: excel: cannot parse step 'label  = type a'",
              }));
}

TEST(KeymapParser, ReportsBadLinesAndKeepsTheRest) {
    const auto keymap = KeymapParser::parse(
        "JUSTONECOLUMN\n"
        "A  label only\n"
        "B  L  = bogus ; type b | bogus2\n"
        "C  L  = bogus\n"
        " @file x.keys\n"
        "D  L  = cycle a ; type x | type y | cycle b\n"
        "E  L  = type e ; cycle a\n",
        "excel");
    EXPECT_EQ(messages(*keymap),
              (std::vector<std::string>{
                  "line 1: excel: expected keys, label and steps",
                  "line 2: excel: missing = / > / >> before steps",
                  "line 3: excel: cannot parse step 'bogus'",
                  "line 3: excel: cannot parse step 'bogus2'",
                  "line 4: excel: cannot parse step 'bogus'",
                  "line 5: excel: expected keys, label and steps",
                  "line 6: excel: mismatched cycle ids in one entry",
                  "line 6: excel: alternative 1 does not start with the cycle step",
                  "line 7: excel: cycle step must be the first step of its alternative",
                  "line 7: excel: alternative 0 does not start with the cycle step",
              }));
    EXPECT_EQ(onlyStep(*keymap, {"B"}), "type b");
    ASSERT_TRUE(keymap->node({"C"}));  // the node exists, without steps
    EXPECT_TRUE(keymap->node({"C"})->alternatives.empty());
    EXPECT_EQ(keymap->node({"D"})->alternatives.size(), 3u);  // kept as written
}

TEST(KeymapParser, NumbersLinesPerFileSectionAndDropsUntrustedScripts) {
    const auto keymap = KeymapParser::parse(
        "A  L  = bogus\n"
        "@file a.keys\n"
        "B  L  = bogus\n"
        "S  L  = script beep\n"
        "@file b.keys @untrusted\n"
        "\n"
        "T  L  = script beep ; type t\n"
        "@file c.keys\n"
        "U  L  = script beep\n",
        "excel");
    EXPECT_EQ(messages(*keymap),
              (std::vector<std::string>{
                  "line 1: excel: cannot parse step 'bogus'",
                  "line 1: a.keys: cannot parse step 'bogus'",
                  "line 2: b.keys: script steps are not allowed in user keymaps (dropped)",
              }));
    EXPECT_EQ(onlyStep(*keymap, {"S"}), "script beep");
    EXPECT_EQ(onlyStep(*keymap, {"T"}), "type t");
    EXPECT_EQ(onlyStep(*keymap, {"U"}), "script beep");
    EXPECT_EQ(keymap->lastFile, "c.keys");
}

TEST(KeymapParser, LaterDefinitionsWinAndReportDuplicates) {
    const auto keymap = KeymapParser::parse(
        "H  Home  >>\n"
        "\n"
        "\n"
        "H O I  First  = type 1\n"
        "H O I  Second  = type 2\n"
        "H  Home tab  >\n"
        "H O I    = \n"
        "CHORD Cmd+Shift+V  Paste  = keys a\n"
        "CHORD shift+command+v  Paste special  >> keys b\n",
        "excel");
    EXPECT_EQ(messages(*keymap),
              (std::vector<std::string>{
                  "line 5: excel: duplicate sequence H O I (first defined on line 4)",
                  "line 9: excel: duplicate chord shift+cmd+v",
              }));
    const auto hoi = keymap->node({"H", "O", "I"});
    EXPECT_EQ(hoi->label, "Second");  // an empty label does not rename
    EXPECT_EQ(onlyStep(*keymap, {"H", "O", "I"}), "type 2");
    EXPECT_EQ(hoi->sourceLine, 7);
    EXPECT_TRUE(keymap->node({"H"})->sticky);  // a later plain ">" does not unstick
    EXPECT_EQ(keymap->node({"H"})->label, "Home tab");
    const auto& chord = keymap->chords.at("shift+cmd+v");
    EXPECT_EQ(chord->label, "Paste special");
    EXPECT_FALSE(chord->sticky);
    EXPECT_EQ(chord->parent(), nullptr);
    EXPECT_EQ(chord->path(), (std::vector<std::string>{"shift+cmd+v"}));
}

TEST(KeymapParser, ReportsEachKeyTipThatAnotherBeginsOnce) {
    const auto keymap = KeymapParser::parse(
        "H F  F  = type f\n"
        "H FF  FF  = type ff\n"
        "H FFA  FFA  = type ffa\n"
        "F  F  = type f\n"
        "FX  FX  = type fx\n",
        "excel");
    EXPECT_EQ(messages(*keymap),
              (std::vector<std::string>{
                  "line 5: KeyTip 'F' is a prefix of 'FX' under ",
                  "line 2: KeyTip 'F' is a prefix of 'FF' under H",
                  "line 3: KeyTip 'F' is a prefix of 'FFA' under H",
              }));
}

TEST(KeymapParser, PrefixReportGrowsWithTheKeymapNotWithItsSquare) {
    // A, AA, AAA … : every key but the first is in the way of nobody but is blocked by A. Reporting
    // every pair made a 517 KB file print 526 MB.
    std::string text;
    const int keys = 400;
    for (int n = 1; n <= keys; ++n) text += std::string(static_cast<std::size_t>(n), 'A') + "  L  = type x\n";
    const auto keymap = KeymapParser::parse(text, "excel");
    ASSERT_EQ(keymap->issues.size(), static_cast<std::size_t>(keys - 1));
    EXPECT_EQ(keymap->issues.back().description(),
              "line 400: KeyTip 'A' is a prefix of '" + std::string(keys, 'A') + "' under ");
}

TEST(KeymapParser, RefusesSequencesOfAbsurdLength) {
    const auto keys = [](std::size_t count) {
        std::string out;
        for (std::size_t i = 0; i < count; ++i) out += i ? " K" : "K";
        return out;
    };
    const auto keymap = KeymapParser::parse(keys(KeymapParser::kMaxSequenceKeys) + "  Longest  = type x\n" +
                                                keys(KeymapParser::kMaxSequenceKeys + 1) + "  Too long  = type x\n" +
                                                keys(100'000) + "  Absurd  = type x\n",
                                            "excel");
    EXPECT_EQ(messages(*keymap),
              (std::vector<std::string>{
                  "line 2: excel: sequence of 13 keys is longer than the limit of 12 (dropped)",
                  "line 3: excel: sequence of 100000 keys is longer than the limit of 12 (dropped)",
              }));
    EXPECT_TRUE(keymap->node(std::vector<std::string>(KeymapParser::kMaxSequenceKeys, "K")));
    EXPECT_FALSE(keymap->node(std::vector<std::string>(KeymapParser::kMaxSequenceKeys + 1, "K")));
}

TEST(KeymapParser, ReportsWaitsLongerThanTheLimitAndKeepsThem) {
    const auto keymap = KeymapParser::parse(
        "A  Fine  = wait Save As 10000\n"
        "B  Long  = keys cmd+s ; wait Save As 3600000 | wait Save 10001\n",
        "excel");
    EXPECT_EQ(messages(*keymap),
              (std::vector<std::string>{
                  "line 2: excel: wait for 'Save As' of 3600000 ms is longer than the limit of 10000 ms",
                  "line 2: excel: wait for 'Save' of 10001 ms is longer than the limit of 10000 ms",
              }));
    EXPECT_EQ(keymap->node({"B"})->alternatives.size(), 2u);
}

TEST(KeymapParser, ReadsKeysAndChordsAsWrittenAndComposed) {
    const auto keymap = KeymapParser::parse(
        "CHORD opt+ß  Sharp s  = type s\n"
        "CHORD opt+ı  Dotless i  = type i\n"
        "CHORD opt+i  Dotted i  = type j\n"
        "CHORD opt+e\u0301  Acute  = type e\n"
        "e\u0301 x  Decomposed  = type e\n"
        "X\tL\t= type\t y\n",  // the operator after a tab: the whole line is columns
        "excel");
    EXPECT_TRUE(keymap->issues.empty()) << testing::PrintToString(messages(*keymap));
    std::vector<std::string> combos;
    for (const auto& [combo, node] : keymap->chords) combos.push_back(combo);
    EXPECT_EQ(combos, (std::vector<std::string>{"opt+i", "opt+\u00df", "opt+\u00e9", "opt+\u0131"}));
    EXPECT_EQ(keymap->chords.at("opt+i")->label, "Dotted i");
    EXPECT_TRUE(keymap->node({"\u00c9", "X"}));  // upper case of the composed é
    EXPECT_EQ(onlyStep(*keymap, {"X"}), "type   y");
}

TEST(KeymapParser, SurvivesLineBreaksOfEveryKind) {
    const auto keymap = KeymapParser::parse("A  L  = bogus\r\nB  L  = bogus\u2028C  L  = type c", "excel");
    EXPECT_EQ(messages(*keymap),
              (std::vector<std::string>{"line 1: excel: cannot parse step 'bogus'",
                                        "line 3: excel: cannot parse step 'bogus'"}));
    EXPECT_TRUE(keymap->node({"C"}));
}

TEST(KeymapLookups, ResolveLettersWithBacktracking) {
    const auto keymap = KeymapParser::parse(
        "H O I  AutoFit  = type a\n"
        "F FA  FA  = type fa\n"
        "FF A  A  = type a\n"
        "G FF A  A  = type a\n"
        "G F  F  = type f\n",
        "excel");
    EXPECT_EQ(keymap->resolve({"H", "OI"}), keymap->node({"H", "O", "I"}));
    EXPECT_EQ(keymap->resolve({"hoi"}), keymap->node({"H", "O", "I"}));
    EXPECT_EQ(keymap->resolve({}), keymap->root());
    EXPECT_EQ(keymap->resolve({"ffa"}), keymap->node({"F", "FA"}));        // F comes first in child order
    EXPECT_EQ(keymap->resolve({"gffa"}), keymap->node({"G", "FF", "A"}));  // F has no FA: back off to FF
    EXPECT_EQ(keymap->resolve({"hox"}), nullptr);
    EXPECT_EQ(keymap->node({"h", "o"}), keymap->node({"H", "O"}));
    EXPECT_EQ(keymap->node({"H", "X"}), nullptr);
}

}  // namespace
}  // namespace velloquart
