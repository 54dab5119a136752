#include "VelloquartMacOS/Shell/MacStatusBar.h"

#import <AppKit/AppKit.h>

#include "VelloquartMacOS/Support/Strings.h"

#include <utility>
#include <vector>

using velloquart::MenuItem;
using velloquart::StatusItem;

// NOTE: declared without <NSMenuDelegate>: GNUstep, which the compile check reads, makes all of that
// protocol's methods required; Apple's are optional. The menu gets it through a cast instead.
@interface VQStatusMenuDelegate : NSObject
@property(nonatomic) StatusItem::MenuDelegate itemsProvider;
@end

@implementation VQStatusMenuDelegate {
    // The items the menu shows now, found by their NSMenuItem's tag when one is chosen; kept until
    // the next opening because the choice arrives after the menu has closed.
    std::vector<MenuItem> _items;
}

- (void)menuNeedsUpdate:(NSMenu*)menu {
    using velloquart::macos::toNSString;
    [menu removeAllItems];
    _items = _itemsProvider ? _itemsProvider() : std::vector<MenuItem>{};
    for (std::size_t index = 0; index < _items.size(); ++index) {
        const MenuItem& item = _items[index];
        if (item.separator) {
            [menu addItem:[NSMenuItem separatorItem]];
            continue;
        }
        const SEL action = item.action ? @selector(choose:) : nullptr;
        NSMenuItem* menuItem = [[NSMenuItem alloc] initWithTitle:toNSString(item.title)
                                                          action:action
                                                   keyEquivalent:toNSString(item.keyEquivalent)];
        menuItem.tag = static_cast<NSInteger>(index);
        if (item.action) menuItem.target = self;
        menuItem.enabled = item.enabled;
        if (item.checked) menuItem.state = *item.checked ? NSControlStateValueOn : NSControlStateValueOff;
        if (item.representedObject) menuItem.representedObject = toNSString(*item.representedObject);
        [menu addItem:menuItem];
    }
}

- (void)choose:(NSMenuItem*)sender {
    const auto index = static_cast<std::size_t>(sender.tag);
    if (sender.tag < 0 || index >= _items.size() || !_items[index].action) return;
    // A copy: the action may open the menu again, which replaces the items.
    const MenuItem chosen = _items[index];
    chosen.action(chosen);
}

@end

namespace velloquart::macos {

MacStatusItem::MacStatusItem()
    : item_([[NSStatusBar systemStatusBar] statusItemWithLength:NSVariableStatusItemLength]),
      menu_([[NSMenu alloc] initWithTitle:@""]),
      menuDelegate_([[VQStatusMenuDelegate alloc] init]) {
    // Otherwise AppKit enables every item whose target answers its action, whatever `enabled` says.
    menu_.autoenablesItems = NO;
    menu_.delegate = (id<NSMenuDelegate>)menuDelegate_;
}

MacStatusItem::~MacStatusItem() {
    menu_.delegate = nil;
    [[NSStatusBar systemStatusBar] removeStatusItem:item_];
}

bool MacStatusItem::hasButton() const { return item_.button != nil; }

void MacStatusItem::setSymbolImage(const std::string& symbolName, const std::string& accessibilityDescription) {
    NSImage* image = [NSImage imageWithSystemSymbolName:toNSString(symbolName)
                               accessibilityDescription:toNSString(accessibilityDescription)];
    [image setTemplate:YES];  // `template` is a C++ keyword, so no dot syntax
    item_.button.image = image;
}

void MacStatusItem::setToolTip(const std::string& toolTip) { item_.button.toolTip = toNSString(toolTip); }

void MacStatusItem::setMenuDelegate(MenuDelegate delegate) {
    menuDelegate_.itemsProvider = std::move(delegate);
    item_.menu = menu_;
}

}  // namespace velloquart::macos
