// The status item on the real menu bar (a GUI session, no Accessibility permission needed): the
// delegate's items become NSMenuItems each time the menu is about to open, choosing one calls its
// action with it, and the button shows template system symbols and the tooltip.
#include "VelloquartMacOS/Shell/MacStatusBar.h"

#import <AppKit/AppKit.h>

#include "VelloquartMacOS/Support/Strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velloquart::macos {
namespace {

class StatusItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        [NSApplication sharedApplication];
        owner = MacStatusBar().makeStatusItem();
        item = dynamic_cast<MacStatusItem*>(owner.get());
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->statusItem(), nil);
    }

    // What the system does just before the menu shows.
    NSMenu* openMenu() const {
        NSMenu* menu = item->statusItem().menu;
        if (menu) [menu.delegate menuNeedsUpdate:menu];
        return menu;
    }

    std::unique_ptr<StatusItem> owner;
    MacStatusItem* item = nullptr;
};

MenuItem titled(std::string title) {
    MenuItem item;
    item.title = std::move(title);
    return item;
}

TEST_F(StatusItemTest, EachOpeningBuildsTheDelegatesItemsAfresh) {
    std::string lastLine = "Last: H O I";
    item->setMenuDelegate([&] {
        auto heading = titled("Velloquart for Excel on Mac");
        heading.enabled = false;
        auto on = titled("Enabled");
        on.action = [](const MenuItem&) {};
        on.checked = true;
        on.representedObject = "enabled";
        auto off = titled("Show KeyTip badges");
        off.action = [](const MenuItem&) {};
        off.checked = false;
        auto quit = titled("Quit Velloquart");
        quit.action = [](const MenuItem&) {};
        quit.keyEquivalent = "q";
        return std::vector<MenuItem>{heading, MenuItem::separatorItem(), on, off, titled(lastLine), quit};
    });

    NSMenu* menu = openMenu();
    ASSERT_NE(menu, nil);
    ASSERT_EQ(menu.numberOfItems, 6);
    EXPECT_FALSE(menu.autoenablesItems);

    struct Expected {
        const char* title;
        bool separator;
        bool enabled;
        NSInteger state;
        bool hasAction;
        const char* keyEquivalent;
        const char* representedObject;  // null: none
    };
    const Expected expected[] = {
        {"Velloquart for Excel on Mac", false, false, NSControlStateValueOff, false, "", nullptr},
        {"", true, true, NSControlStateValueOff, false, "", nullptr},
        {"Enabled", false, true, NSControlStateValueOn, true, "", "enabled"},
        {"Show KeyTip badges", false, true, NSControlStateValueOff, true, "", nullptr},
        {"Last: H O I", false, true, NSControlStateValueOff, false, "", nullptr},
        {"Quit Velloquart", false, true, NSControlStateValueOff, true, "q", nullptr},
    };
    for (NSInteger i = 0; i < menu.numberOfItems; ++i) {
        const Expected& want = expected[i];
        NSMenuItem* got = [menu itemAtIndex:i];
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_EQ([got isSeparatorItem], want.separator);
        if (want.separator) continue;
        EXPECT_EQ(toString(got.title), want.title);
        EXPECT_EQ([got isEnabled], want.enabled);
        EXPECT_EQ(got.state, want.state);
        EXPECT_EQ(got.action != nullptr, want.hasAction);
        EXPECT_EQ(got.target != nil, want.hasAction);
        EXPECT_EQ(toString(got.keyEquivalent), want.keyEquivalent);
        if (want.representedObject) {
            EXPECT_EQ(toString(static_cast<NSString*>(got.representedObject)), want.representedObject);
        } else {
            EXPECT_EQ(got.representedObject, nil);
        }
    }

    // The next opening replaces the items rather than adding to them.
    lastLine = "Last: N J";
    menu = openMenu();
    ASSERT_EQ(menu.numberOfItems, 6);
    EXPECT_EQ(toString([menu itemAtIndex:4].title), "Last: N J");
}

TEST_F(StatusItemTest, ChoosingAnItemCallsItsActionWithThatItem) {
    std::vector<std::string> chosen;
    item->setMenuDelegate([&] {
        std::vector<MenuItem> items;
        for (const char* key : {"badges", "trigger.tap"}) {
            auto each = titled(std::string("Switch ") + key);
            each.representedObject = key;
            each.checked = false;
            each.action = [&](const MenuItem& which) {
                chosen.push_back(which.title + " = " + *which.representedObject);
            };
            items.push_back(each);
        }
        return items;
    });

    NSMenu* menu = openMenu();
    ASSERT_EQ(menu.numberOfItems, 2);
    [menu performActionForItemAtIndex:1];
    [menu performActionForItemAtIndex:0];
    EXPECT_EQ(chosen, (std::vector<std::string>{"Switch trigger.tap = trigger.tap", "Switch badges = badges"}));
}

TEST_F(StatusItemTest, ButtonShowsTemplateSymbolsAndTheToolTip) {
    ASSERT_TRUE(item->hasButton());
    NSStatusBarButton* button = item->statusItem().button;

    struct Case {
        const char* symbol;
        bool exists;
    };
    const Case cases[] = {
        {"bolt.horizontal.fill", true}, {"bolt.horizontal", true}, {"velloquart.no-such-symbol", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.symbol);
        item->setSymbolImage(each.symbol, "Velloquart");
        if (!each.exists) {
            EXPECT_EQ(button.image, nil);
            continue;
        }
        ASSERT_NE(button.image, nil);
        EXPECT_TRUE([button.image isTemplate]);
        EXPECT_EQ(toString(button.image.accessibilityDescription), "Velloquart");
    }

    item->setToolTip("Velloquart \u2014 off");
    EXPECT_EQ(toString(button.toolTip), "Velloquart \u2014 off");
}

}  // namespace
}  // namespace velloquart::macos
