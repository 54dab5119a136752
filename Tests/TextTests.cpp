#include "VelloquartCore/Text/Canonical.h"
#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/Escaping.h"
#include "VelloquartCore/Text/Lines.h"
#include "VelloquartCore/Text/Utf8.h"
#include "VelloquartCore/Text/Whitespace.h"

#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace velloquart::text {
namespace {

TEST(CaseMapping, UsesFullLocaleIndependentMappings) {
    struct Case {
        std::string in, lower, upper;
    };
    const Case cases[] = {
        {"AutoFit", "autofit", "AUTOFIT"},
        {"straße", "straße", "STRASSE"},       // full mapping: ß upper-cases to two letters
        {"İstanbul", "i̇stanbul", "İSTANBUL"},  // root locale: dotted capital I keeps its dot as a mark
        {"ΣΊΣΥΦΟΣ", "σίσυφος", "ΣΊΣΥΦΟΣ"},     // final sigma
        {"ﬁle", "ﬁle", "FILE"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lowercased(c.in), c.lower) << c.in;
        EXPECT_EQ(uppercased(c.in), c.upper) << c.in;
    }
}

TEST(Whitespace, TrimsSpaceSeparatorsAndTabButNotLineBreaks) {
    EXPECT_EQ(trimmed(" \t\u00A0\u2003Bold\u3000 "), "Bold");
    EXPECT_EQ(trimmed("\nBold\n"), "\nBold\n");
    EXPECT_EQ(trimmed("a  b"), "a  b");
    EXPECT_EQ(trimmed(" \t "), "");
    EXPECT_TRUE(isWhitespace(U'\u202F'));
    EXPECT_FALSE(isWhitespace(U'\u2028'));
    EXPECT_FALSE(isWhitespace(U'\uFEFF'));
}

TEST(Lines, SplitsAtTheSevenLineBreaks) {
    for (const auto crLf : {CrLf::twoBreaks, CrLf::oneBreak}) {
        const auto lines = splitLines(
            "a\nb\x0B"
            "c\x0C"
            "d\re\xC2\x85"
            "f\u2028g\u2029h",
            crLf);
        EXPECT_EQ(lines, (std::vector<std::string_view>{"a", "b", "c", "d", "e", "f", "g", "h"}));
        EXPECT_EQ(splitLines("a\n", crLf), (std::vector<std::string_view>{"a", ""}));
        EXPECT_EQ(splitLines("x\u2027y\u00C2", crLf),
                  (std::vector<std::string_view>{"x\u2027y\u00C2"}));  // look-alikes
    }
    EXPECT_EQ(splitLines("a\r\nb", CrLf::twoBreaks), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(splitLines("a\r\nb\r\n\r\r\n", CrLf::oneBreak), (std::vector<std::string_view>{"a", "b", "", "", ""}));
}

TEST(Utf8, ValidatesAndCountsCodeUnits) {
    EXPECT_TRUE(isValidUtf8("plain ÄÖÜ 😀"));
    EXPECT_FALSE(isValidUtf8("\xFF"));
    EXPECT_FALSE(isValidUtf8("\xC3"));          // truncated
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // encoded surrogate
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));      // overlong
    EXPECT_EQ(utf16Length("a😀é"), 4u);
    EXPECT_EQ(codePoints("a😀"), (std::vector<char32_t>{U'a', U'\U0001F600'}));
    EXPECT_EQ(fromUtf16(toUtf16("Zoë 😀")), "Zoë 😀");
    EXPECT_EQ(fromCodePoint(U'€'), "€");
}

TEST(Utf8, CharacterPrefixCountsUserPerceivedCharacters) {
    EXPECT_EQ(characterPrefix("abcdef", 3), "abc");
    EXPECT_EQ(characterPrefix("e\u0301e\u0301e", 2), "e\u0301e\u0301");
    EXPECT_EQ(characterPrefix("ab", 10), "ab");
    EXPECT_EQ(characterPrefix("👍🏽x", 1), "👍🏽");
}

TEST(Canonical, CharacterPrefixEndsBetweenCharacters) {
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"format painter", "format", true},
        {"format", "format", true},
        {"format", "", true},
        {"form", "format", false},
        {"a\u0332b", "a", false},  // the low line belongs to the a
        {"a\u0332b", "a\u0332", true},
        {"\u0e01\u0e34\u0e19", "\u0e01", false},  // a Thai vowel sign above its consonant
        {"👍🏽x", "👍", false},                // a skin tone belongs to its emoji
        {"👍🏽x", "👍🏽", true},
    };
    for (const auto& [text, prefix, expected] : cases) EXPECT_EQ(hasCharacterPrefix(text, prefix), expected) << text;
}

TEST(Escaping, ShowsWhatATerminalWouldActOnAsEscapes) {
    const std::pair<std::string, std::string> terminal[] = {
        {"plain café \\ ok", "plain café \\ ok"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {"\x1b[2J\x07\x7f", "\\x1B[2J\\x07\\x7F"},
        {"\u009b31m \u0085", "\\u{009B}31m \\u{0085}"},
        {"abc\u202edcba\u2066x\u2069\u2028", "abc\\u{202E}dcba\\u{2066}x\\u{2069}\\u{2028}"},
    };
    for (const auto& [in, out] : terminal) EXPECT_EQ(text::escapedForTerminal(in), out) << in;
    // JSON already escapes C0 controls; what it leaves raw becomes \uHHHH, which reads back the same.
    EXPECT_EQ(text::escapedJson("{\"a\": \"x\u202e\u009b\x7f\\u001b\"}"), "{\"a\": \"x\\u202E\\u009B\\u007F\\u001b\"}");
}

// An echoed word is cut between characters, never inside one, and escaped like any other.
TEST(Escaping, EchoesLongWordsCut) {
    EXPECT_EQ(text::echoedForTerminal("short\x1b", 6), "short\\x1B");
    EXPECT_EQ(text::echoedForTerminal("e\u0301e\u0301e\u0301", 2), "e\u0301e\u0301\u2026 (9 bytes)");
    EXPECT_EQ(text::echoedForTerminal("\x1b\x1b\x1b", 1), "\\x1B\u2026 (3 bytes)");
}

}  // namespace
}  // namespace velloquart::text
