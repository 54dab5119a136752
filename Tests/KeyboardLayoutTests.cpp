// Keyboard layouts of the simulated desktop (XKB data) and what the key listener makes of them: the
// upper-cased base character of a key and the canonical combination text.
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "KeyInterceptorTesting.h"
#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartSim/System/SimKeyboardLayout.h"

namespace velloquart {

void PrintTo(const KeyboardLayout::Translation& translation, std::ostream* os) {
    using Kind = KeyboardLayout::Translation::Kind;
    switch (translation.kind) {
        case Kind::produced: *os << "produced"; break;
        case Kind::deadKey: *os << "dead key"; break;
        case Kind::nothingProduced: *os << "nothing produced"; break;
        case Kind::noLayoutData: *os << "no layout data"; break;
    }
    for (const char16_t unit : translation.units) *os << " 0x" << std::hex << static_cast<int>(unit) << std::dec;
}

}  // namespace velloquart

namespace velloquart::testing {
namespace {

using Kind = KeyboardLayout::Translation::Kind;

struct Layout {
    std::string name;     // empty: no layout data
    std::string variant;  // XKB variant
};

const Layout kUS{"us", ""};
const Layout kUSIntl{"us", "intl"};
const Layout kFrench{"fr", ""};
const Layout kGerman{"de", ""};
const Layout kGreek{"gr", ""};
const Layout kNoData{"", ""};

void choose(sim::SimKeyboardLayout& layout, const Layout& which) {
    if (which.name.empty()) {
        layout.selectNoLayoutData();
    } else {
        ASSERT_TRUE(layout.select(which.name, which.variant)) << which.name << "(" << which.variant << ")";
    }
}

std::string label(const Layout& layout) {
    return layout.name.empty() ? "no layout data" : layout.name + "(" + layout.variant + ")";
}

TEST(SimKeyboardLayout, TranslatesTheKeyAtItsAnsiPositionWithNoModifier) {
    struct Case {
        Layout layout;
        std::uint16_t code;
        KeyboardLayout::Translation expected;
    };
    const std::vector<Case> cases{
        {kUS, 0, {Kind::produced, u"a"}},
        {kUS, 50, {Kind::produced, u"`"}},
        {kUS, 36, {Kind::produced, u"\r"}},
        {kUS, 83, {Kind::produced, u"1"}},  // keypad digits whatever Num Lock says
        {kUS, 96, {Kind::nothingProduced, u""}},
        {kUS, 57, {Kind::nothingProduced, u""}},   // Caps Lock
        {kUS, 200, {Kind::nothingProduced, u""}},  // no such key
        {kFrench, 12, {Kind::produced, u"a"}},
        {kFrench, 19, {Kind::produced, u"é"}},
        {kFrench, 33, {Kind::deadKey, u""}},  // ^ beside P
        {kGerman, 16, {Kind::produced, u"z"}},
        {kGerman, 50, {Kind::deadKey, u""}},
        {kUSIntl, 39, {Kind::deadKey, u""}},
        {kUSIntl, 0, {Kind::produced, u"a"}},
        {kNoData, 0, {Kind::noLayoutData, u""}},
    };
    sim::SimKeyboardLayout layout;
    for (const auto& c : cases) {
        choose(layout, c.layout);
        EXPECT_EQ(layout.translate(c.code), c.expected) << label(c.layout) << " key " << c.code;
    }
}

TEST(SimKeyboardLayout, StartsOnUSAndKeepsItsLayoutWhenAskedForOneThatDoesNotExist) {
    sim::SimKeyboardLayout layout;
    EXPECT_EQ(layout.translate(12), (KeyboardLayout::Translation{Kind::produced, u"q"}));
    ASSERT_TRUE(layout.select("fr"));
    EXPECT_FALSE(layout.select("no-such-layout"));
    EXPECT_EQ(layout.translate(12), (KeyboardLayout::Translation{Kind::produced, u"a"}));
    layout.selectNoLayoutData();
    ASSERT_TRUE(layout.select("de"));  // layout data is back with the new layout
    EXPECT_EQ(layout.translate(6), (KeyboardLayout::Translation{Kind::produced, u"y"}));
}

// The key names and the simulated keyboard's XKB positions are two tables over the same codes: on
// the US layout each named key types what its name says.
TEST(SimKeyboardLayout, EachNamedKeyTypesItsNameOnTheUSLayout) {
    // The words for keys that type a control character or a space; the other words type nothing.
    const std::map<std::string_view, std::u16string> typedByWord{
        {"return", u"\r"},
        {"enter", u"\r"},
        {"tab", u"\t"},
        {"space", u" "},
        {"delete", u"\b"},
        {"esc", u"\x1B"},
        {"escape", u"\x1B"},
        {"fwddelete", u"\x7F"},
    };
    const sim::SimKeyboardLayout layout;
    for (const auto& [name, code] : kKeyNames) {
        KeyboardLayout::Translation expected;
        if (name.size() == 1) {
            expected = {Kind::produced, std::u16string(1, static_cast<char16_t>(name[0]))};
        } else if (const auto typed = typedByWord.find(name); typed != typedByWord.end()) {
            expected = {Kind::produced, typed->second};
        }
        EXPECT_EQ(layout.translate(code), expected) << name;
    }
}

TEST(KeyInterceptorKeys, BaseCharacterIsTheUpperCasedCharacterOfTheLayoutOrNone) {
    struct Case {
        Layout layout;
        std::uint16_t code;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases{
        {kUS, 0, "A"},
        {kUS, 4, "H"},
        {kUS, 18, "1"},
        {kUS, 83, "1"},
        // The eleven punctuation keys that KeyTips may use.
        {kUS, 24, "="},
        {kUS, 27, "-"},
        {kUS, 33, "["},
        {kUS, 30, "]"},
        {kUS, 41, ";"},
        {kUS, 39, "'"},
        {kUS, 43, ","},
        {kUS, 47, "."},
        {kUS, 44, "/"},
        {kUS, 42, "\\"},
        {kUS, 50, "`"},
        // Characters no KeyTip uses, and keys that type none.
        {kUS, 49, std::nullopt},  // space
        {kUS, 36, std::nullopt},  // return
        {kUS, 67, std::nullopt},  // keypad *
        {kUS, 96, std::nullopt},
        {kFrench, 12, "A"},
        {kFrench, 0, "Q"},
        {kFrench, 41, "M"},
        {kFrench, 19, "É"},
        {kFrench, 18, std::nullopt},  // &
        {kFrench, 33, std::nullopt},  // dead ^
        {kGerman, 16, "Z"},
        {kGerman, 6, "Y"},
        {kGerman, 41, "Ö"},
        {kGerman, 27, std::nullopt},  // ß upper-cases to two characters
        {kGerman, 50, std::nullopt},
        {kGreek, 0, "Α"},
        {kUSIntl, 39, std::nullopt},
        // Without layout data the key-code table's one-character names stand in.
        {kNoData, 0, "A"},
        {kNoData, 12, "Q"},
        {kNoData, 27, "-"},
        {kNoData, 96, std::nullopt},
        {kNoData, 83, std::nullopt},
    };
    sim::SimKeyboardLayout layout;
    for (const auto& c : cases) {
        choose(layout, c.layout);
        EXPECT_EQ(KeyInterceptor::baseCharacter(c.code, layout), c.expected) << label(c.layout) << " key " << c.code;
    }
}

TEST(KeyInterceptorKeys, ComboNamesModifiersInCanonicalOrderThenTheKey) {
    struct Case {
        Layout layout;
        std::uint16_t code;
        std::uint64_t flags;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases{
        {kUS, 4, kFlagAlternate, "opt+h"},
        {kUS, 4, kFlagCommand | kFlagShift | kFlagAlternate | kFlagControl, "ctrl+opt+shift+cmd+h"},
        {kUS, 4, kFlagAlternate | kFlagSecondaryFn, "opt+h"},
        {kUS, 96, 0, "f5"},
        {kUS, 96, kFlagCommand, "cmd+f5"},
        {kUS, 123, kFlagAlternate, "opt+left"},
        {kUS, 36, 0, "return"},
        {kUS, 49, kFlagControl, "ctrl+space"},
        {kUS, 53, 0, "esc"},
        {kUS, 83, kFlagAlternate, "opt+1"},  // no table name: the layout's character
        {kFrench, 12, kFlagAlternate, "opt+a"},
        {kGerman, 41, kFlagControl, "ctrl+ö"},
        {kGerman, 50, kFlagAlternate, std::nullopt},
        {kFrench, 18, kFlagAlternate, std::nullopt},
        {kNoData, 12, kFlagAlternate, "opt+q"},
        {kNoData, 83, kFlagAlternate, std::nullopt},
    };
    sim::SimKeyboardLayout layout;
    for (const auto& c : cases) {
        choose(layout, c.layout);
        EXPECT_EQ(KeyInterceptor::combo(c.code, c.flags, layout), c.expected) << label(c.layout) << " key " << c.code;
    }
}

// The tap thread reads the layout that the test switches between events.
TEST(KeyInterceptorKeys, SessionKeysFollowTheCurrentLayout) {
    InterceptorDesk d;
    ASSERT_TRUE(d.interceptor->start());
    d.openSession();
    ASSERT_TRUE(d.desk.keyboardLayout().select("fr"));
    EXPECT_EQ(d.post(keyDown(kKeyQ)), TapDecision::swallow);
    EXPECT_EQ(d.post(keyDown(33)), TapDecision::swallow);  // dead key: swallowed, no character, ignored
    d.desk.keyboardLayout().selectNoLayoutData();
    EXPECT_EQ(d.post(keyDown(kKeyQ)), TapDecision::swallow);
    EXPECT_EQ(d.controller.take(), (std::vector<std::string>{"key(A)", "ignored", "key(Q)"}));
}

}  // namespace
}  // namespace velloquart::testing
