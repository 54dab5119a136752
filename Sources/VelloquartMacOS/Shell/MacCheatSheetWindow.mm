#include "VelloquartMacOS/Shell/MacCheatSheetWindow.h"

#import <AppKit/AppKit.h>

#include "VelloquartMacOS/Shell/MacApplication.h"
#include "VelloquartMacOS/Support/Strings.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace cheatsheet = velloquart::cheatsheet;
using velloquart::CheatRow;
using velloquart::CheatSheet;
using velloquart::macos::toNSString;
using velloquart::macos::toString;

namespace {

constexpr CGFloat kMargin = 12;
constexpr CGFloat kSpacing = 8;

// A row's text in the column of that title.
std::string cellText(const CheatRow& row, std::string_view column) {
    if (column == cheatsheet::kKeysColumn.title) return cheatsheet::shownKeys(row.keys);
    if (column == cheatsheet::kCommandColumn.title) return row.label;
    if (column == cheatsheet::kTabColumn.title) return row.group;
    if (column == cheatsheet::kAppColumn.title) return row.app;
    return {};
}

}  // namespace

@interface VQCheatSheetController : NSObject <NSTableViewDataSource, NSTableViewDelegate>
@property(nonatomic, weak) NSTableView* table;
@property(nonatomic, weak) NSTextField* footer;
- (instancetype)initWithModel:(CheatSheet)model;
- (const CheatSheet&)model;
// Shows the model's rows and footer as they are now.
- (void)reload;
@end

@implementation VQCheatSheetController {
    std::optional<CheatSheet> _model;  // always there; optional because an ivar must start empty
    std::vector<CheatRow> _shown;
}

- (instancetype)initWithModel:(CheatSheet)model {
    if ((self = [super init])) _model.emplace(std::move(model));
    return self;
}

- (const CheatSheet&)model {
    return *_model;
}

- (void)reload {
    _shown = _model->filtered();
    [self.table reloadData];
    self.footer.stringValue = toNSString(_model->footer());
}

- (void)searchChanged:(NSSearchField*)sender {
    _model->query = toString(sender.stringValue);
    [self reload];
}

- (void)appChosen:(NSPopUpButton*)sender {
    _model->app = toString(sender.titleOfSelectedItem);
    [self reload];
}

- (NSInteger)numberOfRowsInTableView:(NSTableView*)tableView {
    return static_cast<NSInteger>(_shown.size());
}

- (NSView*)tableView:(NSTableView*)tableView viewForTableColumn:(NSTableColumn*)column row:(NSInteger)row {
    if (!column || row < 0 || static_cast<std::size_t>(row) >= _shown.size()) return nil;
    NSString* identifier = column.identifier;
    NSTextField* cell = [tableView makeViewWithIdentifier:identifier owner:self];
    if (!cell) {
        cell = [NSTextField labelWithString:@""];
        cell.identifier = identifier;
        cell.lineBreakMode = NSLineBreakByTruncatingTail;
        if (toString(identifier) == cheatsheet::kKeysColumn.title) {
            cell.font = [NSFont monospacedSystemFontOfSize:NSFont.systemFontSize weight:NSFontWeightSemibold];
        }
    }
    cell.stringValue = toNSString(cellText(_shown[static_cast<std::size_t>(row)], toString(identifier)));
    return cell;
}

@end

namespace velloquart::macos {
namespace {

NSSearchField* makeSearchField(const CheatSheet& model, VQCheatSheetController* controller) {
    NSSearchField* field = [[NSSearchField alloc] initWithFrame:NSZeroRect];
    field.identifier = toNSString(MacCheatSheetWindow::kSearchFieldID);
    field.placeholderString = toNSString(cheatsheet::kSearchPrompt);
    field.stringValue = toNSString(model.query);
    // An action for every edit, at once, rather than on Return or after a pause.
    field.sendsWholeSearchString = NO;
    field.sendsSearchStringImmediately = YES;
    field.target = controller;
    field.action = @selector(searchChanged:);
    [field sizeToFit];
    return field;
}

NSPopUpButton* makePicker(const CheatSheet& model, VQCheatSheetController* controller) {
    NSPopUpButton* picker = [[NSPopUpButton alloc] initWithFrame:NSZeroRect pullsDown:NO];
    picker.identifier = toNSString(MacCheatSheetWindow::kPickerID);
    for (const auto& app : model.apps()) [picker addItemWithTitle:toNSString(app)];
    [picker selectItemWithTitle:toNSString(model.app)];
    picker.target = controller;
    picker.action = @selector(appChosen:);
    [picker sizeToFit];
    return picker;
}

// The four columns in a scroll view of that frame; the column without an ideal width takes what the
// others leave, now and whenever the window is resized.
NSScrollView* makeTable(NSRect frame, VQCheatSheetController* controller) {
    NSScrollView* scrollView = [[NSScrollView alloc] initWithFrame:frame];
    scrollView.hasVerticalScroller = YES;
    scrollView.borderType = NSBezelBorder;
    NSTableView* table = [[NSTableView alloc] initWithFrame:NSMakeRect(0, 0, scrollView.contentSize.width, 0)];
    table.identifier = toNSString(MacCheatSheetWindow::kTableID);
    table.columnAutoresizingStyle = NSTableViewUniformColumnAutoresizingStyle;

    CGFloat leftover =
        scrollView.contentSize.width - table.intercellSpacing.width * static_cast<CGFloat>(cheatsheet::kColumns.size());
    for (const auto& each : cheatsheet::kColumns) leftover -= each.idealWidth.value_or(0);
    for (const auto& each : cheatsheet::kColumns) {
        NSTableColumn* column = [[NSTableColumn alloc] initWithIdentifier:toNSString(each.title)];
        column.title = toNSString(each.title);
        if (each.minWidth) column.minWidth = *each.minWidth;
        // Only the flexible column follows the table's width; every column can be dragged wider.
        column.resizingMask = each.idealWidth ? NSTableColumnUserResizingMask
                                              : NSTableColumnAutoresizingMask | NSTableColumnUserResizingMask;
        column.width = each.idealWidth.value_or(std::max(leftover, column.minWidth));
        [table addTableColumn:column];
    }
    table.dataSource = controller;
    table.delegate = controller;
    controller.table = table;
    scrollView.documentView = table;
    return scrollView;
}

NSTextField* makeFooter(VQCheatSheetController* controller) {
    NSTextField* footer = [NSTextField labelWithString:toNSString(controller.model.footer())];
    footer.identifier = toNSString(MacCheatSheetWindow::kFooterID);
    footer.font = [NSFont preferredFontForTextStyle:NSFontTextStyleCaption1 options:@{}];
    footer.textColor = NSColor.secondaryLabelColor;
    footer.lineBreakMode = NSLineBreakByTruncatingTail;
    [footer sizeToFit];
    controller.footer = footer;
    return footer;
}

}  // namespace

MacCheatSheetWindow::MacCheatSheetWindow(CheatSheet model)
    : window_([[NSWindow alloc]
          initWithContentRect:NSMakeRect(0, 0, cheatsheet::kContentWidth, cheatsheet::kContentHeight)
                    styleMask:NSWindowStyleMaskTitled | NSWindowStyleMaskClosable | NSWindowStyleMaskResizable |
                              NSWindowStyleMaskMiniaturizable
                      backing:NSBackingStoreBuffered
                        defer:YES]) {
    controller_ = [[VQCheatSheetController alloc] initWithModel:std::move(model)];
    window_.title = toNSString(cheatsheet::kTitle);
    // NOTE: the window is ours to keep; AppKit must not release it on close under ARC.
    window_.releasedWhenClosed = NO;

    // Frames from the bottom left, each with the springs that keep the layout when the window is
    // resized: the top row and the footer keep their heights, the table takes the rest.
    const CGFloat width = cheatsheet::kContentWidth;
    const CGFloat height = cheatsheet::kContentHeight;
    searchField_ = makeSearchField(controller_.model, controller_);
    NSPopUpButton* picker = makePicker(controller_.model, controller_);
    NSTextField* footer = makeFooter(controller_);

    const CGFloat searchHeight = searchField_.frame.size.height;
    const CGFloat pickerHeight = picker.frame.size.height;
    const CGFloat rowHeight = std::max(searchHeight, pickerHeight);
    const CGFloat rowY = height - kMargin - rowHeight;
    searchField_.frame = NSMakeRect(kMargin,
                                    rowY + (rowHeight - searchHeight) / 2,
                                    width - 2 * kMargin - kSpacing - cheatsheet::kPickerWidth,
                                    searchHeight);
    searchField_.autoresizingMask = NSViewWidthSizable | NSViewMinYMargin;
    picker.frame = NSMakeRect(width - kMargin - cheatsheet::kPickerWidth,
                              rowY + (rowHeight - pickerHeight) / 2,
                              cheatsheet::kPickerWidth,
                              pickerHeight);
    picker.autoresizingMask = NSViewMinXMargin | NSViewMinYMargin;

    const CGFloat footerHeight = footer.frame.size.height;
    footer.frame = NSMakeRect(kMargin, kMargin, width - 2 * kMargin, footerHeight);
    footer.autoresizingMask = NSViewWidthSizable | NSViewMaxYMargin;

    const CGFloat tableY = kMargin + footerHeight + kSpacing;
    NSScrollView* table =
        makeTable(NSMakeRect(kMargin, tableY, width - 2 * kMargin, rowY - kSpacing - tableY), controller_);
    table.autoresizingMask = NSViewWidthSizable | NSViewHeightSizable;

    NSView* content = window_.contentView;
    for (NSView* view in @[ searchField_, picker, table, footer ]) [content addSubview:view];
    [window_ center];
    [controller_ reload];
}

MacCheatSheetWindow::~MacCheatSheetWindow() { [window_ close]; }

void MacCheatSheetWindow::show() {
    MacApplication::bringToFront();
    [window_ makeKeyAndOrderFront:nil];
    [window_ makeFirstResponder:searchField_];
}

}  // namespace velloquart::macos
