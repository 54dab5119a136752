#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Keys/KeyCombo.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace velloquart::KeyCombo {

void PrintTo(const Parsed& parsed, std::ostream* os) {
    *os << "{code " << parsed.keyCode << ", flags 0x" << std::hex << parsed.flags << std::dec << "}";
}

namespace {

TEST(KeyComboParse, ReadsModifiersAndTheLastKeyName) {
    // Flags are spelled as numbers: they must be the platform's own event flag values.
    struct Case {
        std::string text;
        std::optional<Parsed> expected;
    };
    const Case cases[] = {
        {"v", Parsed{9, 0}},
        {"Cmd+Shift+V", Parsed{9, 0x120000}},
        {"shift+command+v", Parsed{9, 0x120000}},
        {"ctrl+opt+shift+cmd+a", Parsed{0, 0x1E0000}},
        {"control+option+left", Parsed{123, 0xC0000}},
        {"alt+option+opt+x", Parsed{7, 0x80000}},   // a repeated modifier counts once
        {"cmd+x+cmd", Parsed{7, 0x100000}},         // modifiers may follow the key
        {"x+y", Parsed{16, 0}},                     // the last key name counts
        {"cmd+nosuchkey+y", Parsed{16, 0x100000}},  // an unknown name is replaced by a later key
        {"fn+f5", Parsed{96, 0x800000}},
        {"ctrl+F12", Parsed{111, 0x40000}},
        {"escape", Parsed{53, 0}},
        {"ESC", Parsed{53, 0}},
        {"++cmd+++k+", Parsed{40, 0x100000}},  // empty parts are dropped
        {"cmd+\\", Parsed{42, 0x100000}},
        {"shift+=", Parsed{24, 0x20000}},
        {"PageDown", Parsed{121, 0}},
        {"cmd+\u212A", Parsed{40, 0x100000}},  // KELVIN SIGN lower-cases to k under Unicode's mapping
    };
    for (const auto& c : cases) EXPECT_EQ(parse(c.text), c.expected) << c.text;
}

TEST(KeyComboParse, RejectsTextWithoutAUsableKey) {
    const std::string texts[] = {
        "",
        "+",
        "cmd",
        "cmd++",     // nothing left once the empty parts are dropped
        "shift+fn",  // fn is a modifier here, never a key
        "ctrl+f13",
        "cmd+v+nosuchkey",  // the last key name counts even when it is unknown
        "cmd + v",          // parts are not trimmed
        "cmd+plus",
        "kp1",
        "cmd+\u00E4",
    };
    for (const auto& text : texts) EXPECT_EQ(parse(text), std::nullopt) << text;
}

TEST(KeyComboCodes, MapsTheIrregularUsLayoutPositions) {
    // The codes follow key positions, not the alphabet; these are the ones easiest to get wrong.
    const std::map<std::string, std::uint16_t> samples = {
        {"a", 0},           {"b", 11},     {"q", 12},       {"o", 31},   {"l", 37},      {"6", 22},     {"5", 23},
        {"0", 29},          {"'", 39},     {"\\", 42},      {"`", 50},   {"return", 36}, {"enter", 76}, {"delete", 51},
        {"fwddelete", 117}, {"f1", 122},   {"f2", 120},     {"f3", 99},  {"f4", 118},    {"f10", 109},  {"f11", 103},
        {"f12", 111},       {"home", 115}, {"pageup", 116}, {"up", 126},
    };
    for (const auto& [keyName, code] : samples) {
        const auto it = codes().find(keyName);
        ASSERT_NE(it, codes().end()) << keyName;
        EXPECT_EQ(it->second, code) << keyName;
    }
}

TEST(KeyComboCodes, EveryNameParsesAndOnlyEscapeSharesACode) {
    std::map<std::uint16_t, std::set<std::string>> namesByCode;
    for (const auto& [keyName, code] : codes()) {
        EXPECT_EQ(parse(keyName), (Parsed{code, 0})) << keyName;
        EXPECT_EQ(keyName.find('+'), std::string::npos) << keyName;
        namesByCode[code].insert(keyName);
    }
    EXPECT_EQ(codes().size(), 75u);
    EXPECT_EQ(namesByCode.size(), 74u);
    EXPECT_EQ(namesByCode[53], (std::set<std::string>{"esc", "escape"}));
}

TEST(KeyComboName, NamesEachCodeOfTheTable) {
    EXPECT_EQ(name(0), "a");
    EXPECT_EQ(name(49), "space");
    EXPECT_EQ(name(53), "esc");  // Escape has two names; this one is the fixed choice
    EXPECT_EQ(name(10), std::nullopt);
    EXPECT_EQ(name(52), std::nullopt);
    EXPECT_EQ(name(0xFFFF), std::nullopt);
    for (const auto& [keyName, code] : codes()) {
        const auto named = name(code);
        ASSERT_TRUE(named.has_value()) << keyName;
        EXPECT_EQ(codes().at(*named), code) << keyName;
    }
}

TEST(KeyVocabulary, OneCanonicalTextForKeymapsPostingAndPressedKeys) {
    EXPECT_EQ(comboText(9, kFlagShift | kFlagCommand), "shift+cmd+v");
    EXPECT_EQ(comboText(123, kFlagAlternate | kFlagSecondaryFn), "opt+left");  // fn is never named
    EXPECT_EQ(comboText(52, kFlagCommand), std::nullopt);
    EXPECT_EQ(canonicalCombo(kModifierFlags, ""), "ctrl+opt+shift+cmd+");
    // Whatever a pressed key is, its text reads back as the same key (posting) and is already in
    // the form keymap chords are stored in (lookup).
    for (const auto& [keyName, code] : codes()) {
        // The four flags are adjacent bits, so these steps run through every set of them.
        for (std::uint64_t flags = 0; flags <= kModifierFlags; flags += kFlagShift) {
            const auto text = comboText(code, flags);
            ASSERT_TRUE(text) << keyName;
            EXPECT_EQ(parse(*text), (Parsed{code, flags})) << *text;
            EXPECT_EQ(KeymapParser::normalizeCombo(*text), *text);
        }
    }
}

}  // namespace
}  // namespace velloquart::KeyCombo
