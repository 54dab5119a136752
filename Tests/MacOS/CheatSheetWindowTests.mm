// The shortcut window's AppKit objects, found by their identifiers: the window and its columns as
// designed, the table's cells from the model's rows, and typing and picking filtering both the table
// and the footer.
#include "VelloquartMacOS/Shell/MacCheatSheetWindow.h"

#import <AppKit/AppKit.h>

#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartMacOS/Support/Strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velloquart::macos {
namespace {

// A leaf two levels below its tab (H O I), one right below it (H 1), and a tab that PowerPoint shares.
const char* const kExcel = "H        Home                 > ribbon Home\n"
                           "H O      Format               > ribbon Home > Format\n"
                           "H O I    AutoFit Column Width = ribbon Home > Format > AutoFit Column Width\n"
                           "H O A    AutoFit Row Height   = ribbon Home > Format > AutoFit Row Height\n"
                           "H 1      Bold                 = keys cmd+b\n"
                           "N        Insert               > ribbon Insert\n"
                           "N J      Join Cells           = ribbon Insert > Join Cells\n";

const char* const kPowerPoint = "G        Design               > ribbon Design\n"
                                "G A      Apply Theme          = ribbon Design > Apply Theme\n"
                                "H        Home                 > ribbon Home\n"
                                "H F      Font                 = focus Home > Font[combo]\n";

const std::string kFooterTail = " shortcuts \u00B7 Press Option in Excel or PowerPoint, release, then type the keys.";

NSView* findView(NSView* root, std::string_view identifier) {
    if ([root.identifier isEqualToString:toNSString(identifier)]) return root;
    for (NSView* child in root.subviews) {
        if (NSView* found = findView(child, identifier)) return found;
    }
    return nil;
}

class CheatSheetWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        [NSApplication sharedApplication];
        sheet = std::make_unique<MacCheatSheetWindow>(CheatSheet(CheatSheet::makeRows({
            {"Excel", KeymapParser::parse(kExcel, "excel")},
            {"PowerPoint", KeymapParser::parse(kPowerPoint, "powerpoint")},
        })));
        NSView* content = sheet->window().contentView;
        search = (NSSearchField*)findView(content, MacCheatSheetWindow::kSearchFieldID);
        picker = (NSPopUpButton*)findView(content, MacCheatSheetWindow::kPickerID);
        table = (NSTableView*)findView(content, MacCheatSheetWindow::kTableID);
        footer = (NSTextField*)findView(content, MacCheatSheetWindow::kFooterID);
        ASSERT_TRUE([search isKindOfClass:[NSSearchField class]]);
        ASSERT_TRUE([picker isKindOfClass:[NSPopUpButton class]]);
        ASSERT_TRUE([table isKindOfClass:[NSTableView class]]);
        ASSERT_TRUE([footer isKindOfClass:[NSTextField class]]);
    }

    void type(const std::string& text) {
        search.stringValue = toNSString(text);
        [search sendAction:search.action to:search.target];
    }

    void pick(const std::string& app) {
        [picker selectItemWithTitle:toNSString(app)];
        ASSERT_EQ(toString(picker.titleOfSelectedItem), app);
        [picker sendAction:picker.action to:picker.target];
    }

    std::string cell(NSInteger column, NSInteger row) const {
        NSView* view = [table viewAtColumn:column row:row makeIfNecessary:YES];
        if (![view isKindOfClass:[NSTextField class]]) return "<no text field>";
        return toString(((NSTextField*)view).stringValue);
    }

    // The table as the user reads it, one "Keys | Command | Tab | App" line per row.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (NSInteger row = 0; row < table.numberOfRows; ++row) {
            std::string line;
            for (NSInteger column = 0; column < static_cast<NSInteger>(table.tableColumns.count); ++column) {
                line += (column ? " | " : "") + cell(column, row);
            }
            out.push_back(line);
        }
        return out;
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (NSInteger row = 0; row < table.numberOfRows; ++row) out.push_back(cell(0, row));
        return out;
    }

    std::unique_ptr<MacCheatSheetWindow> sheet;
    NSSearchField* search = nil;
    NSPopUpButton* picker = nil;
    NSTableView* table = nil;
    NSTextField* footer = nil;
};

TEST_F(CheatSheetWindowTest, WindowControlsAndColumnsAsDesigned) {
    NSWindow* window = sheet->window();
    EXPECT_EQ(toString(window.title), std::string(cheatsheet::kTitle));
    const NSSize content = [window contentRectForFrameRect:window.frame].size;
    EXPECT_EQ(content.width, 640);
    EXPECT_EQ(content.height, 560);
    const NSUInteger style = NSWindowStyleMaskTitled | NSWindowStyleMaskClosable | NSWindowStyleMaskResizable |
                             NSWindowStyleMaskMiniaturizable;
    EXPECT_EQ(window.styleMask & style, style);
    EXPECT_FALSE([window isReleasedWhenClosed]);

    EXPECT_EQ(toString(search.placeholderString), std::string(cheatsheet::kSearchPrompt));
    EXPECT_EQ(picker.frame.size.width, cheatsheet::kPickerWidth);
    std::vector<std::string> choices;
    for (NSString* title in picker.itemTitles) choices.push_back(toString(title));
    EXPECT_EQ(choices, (std::vector<std::string>{"All", "Excel", "PowerPoint"}));
    EXPECT_EQ(toString(picker.titleOfSelectedItem), "All");

    // Top to bottom: the search row, the table, the footer.
    NSScrollView* scrollView = table.enclosingScrollView;
    ASSERT_NE(scrollView, nil);
    EXPECT_GE(NSMinY(search.frame), NSMaxY(scrollView.frame));
    EXPECT_GE(NSMinY(picker.frame), NSMaxY(scrollView.frame));
    EXPECT_LE(NSMaxY(footer.frame), NSMinY(scrollView.frame));
    EXPECT_LE(NSMaxX(search.frame), NSMinX(picker.frame));

    struct Expected {
        const char* title;
        CGFloat minWidth;  // 0: AppKit's own
        CGFloat width;     // 0: whatever the others leave
        bool followsTheTable;
    };
    const Expected expected[] = {
        {"Keys", 110, 130, false},
        {"Command", 0, 0, true},
        {"Tab", 80, 110, false},
        {"App", 70, 80, false},
    };
    ASSERT_EQ(table.tableColumns.count, std::size(expected));
    CGFloat total = 0;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        NSTableColumn* column = table.tableColumns[i];
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(toString(column.title), expected[i].title);
        if (expected[i].minWidth > 0) EXPECT_EQ(column.minWidth, expected[i].minWidth);
        if (expected[i].width > 0) EXPECT_EQ(column.width, expected[i].width);
        EXPECT_EQ((column.resizingMask & NSTableColumnAutoresizingMask) != 0, expected[i].followsTheTable);
        total += column.width + table.intercellSpacing.width;
    }
    // The flexible column fills the table without pushing the others out of sight.
    NSTableColumn* command = table.tableColumns[1];
    EXPECT_GT(command.width, 100);
    EXPECT_LE(total, scrollView.contentSize.width + 1);
}

TEST_F(CheatSheetWindowTest, TableShowsEveryRowInTheFourColumns) {
    EXPECT_EQ(lines(),
              (std::vector<std::string>{
                  "\u2325 H O I | AutoFit Column Width | Home | Excel",
                  "\u2325 H O A | AutoFit Row Height | Home | Excel",
                  "\u2325 H 1 | Bold | Home | Excel",
                  "\u2325 N J | Join Cells | Insert | Excel",
                  "\u2325 G A | Apply Theme | Design | PowerPoint",
                  "\u2325 H F | Font | Home | PowerPoint",
              }));
    EXPECT_EQ(toString(footer.stringValue), "6 of 6" + kFooterTail);

    NSTextField* keysCell = [table viewAtColumn:0 row:0 makeIfNecessary:YES];
    NSTextField* commandCell = [table viewAtColumn:1 row:0 makeIfNecessary:YES];
    ASSERT_TRUE([keysCell isKindOfClass:[NSTextField class]]);
    ASSERT_TRUE([commandCell isKindOfClass:[NSTextField class]]);
    EXPECT_TRUE([keysCell.font isFixedPitch]);
    EXPECT_FALSE([commandCell.font isFixedPitch]);
    EXPECT_FALSE([keysCell isEditable]);
}

TEST_F(CheatSheetWindowTest, TypingFiltersTheTableAndTheFooter) {
    struct Case {
        const char* query;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"autofit", {"\u2325 H O I", "\u2325 H O A"}},
        {"  AutoFit ", {"\u2325 H O I", "\u2325 H O A"}},
        {"HOI", {"\u2325 H O I"}},
        {"h o", {"\u2325 H O I", "\u2325 H O A"}},
        // A tab's name finds its commands in both applications.
        {"home", {"\u2325 H O I", "\u2325 H O A", "\u2325 H 1", "\u2325 H F"}},
        // Keys match only from their start: H O I is not found, "Join" is.
        {"oi", {"\u2325 N J"}},
        {"", {"\u2325 H O I", "\u2325 H O A", "\u2325 H 1", "\u2325 N J", "\u2325 G A", "\u2325 H F"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string("query \"") + each.query + "\"");
        type(each.query);
        EXPECT_EQ(keys(), each.keys);
        EXPECT_EQ(toString(footer.stringValue), std::to_string(each.keys.size()) + " of 6" + kFooterTail);
    }
}

TEST_F(CheatSheetWindowTest, PickingAnApplicationFiltersWithTheQuery) {
    pick("PowerPoint");
    EXPECT_EQ(keys(), (std::vector<std::string>{"\u2325 G A", "\u2325 H F"}));
    EXPECT_EQ(toString(footer.stringValue), "2 of 6" + kFooterTail);

    type("home");
    EXPECT_EQ(keys(), (std::vector<std::string>{"\u2325 H F"}));

    pick("Excel");
    EXPECT_EQ(keys(), (std::vector<std::string>{"\u2325 H O I", "\u2325 H O A", "\u2325 H 1"}));
    EXPECT_EQ(toString(footer.stringValue), "3 of 6" + kFooterTail);

    pick("All");
    EXPECT_EQ(table.numberOfRows, 4);
}

}  // namespace
}  // namespace velloquart::macos
