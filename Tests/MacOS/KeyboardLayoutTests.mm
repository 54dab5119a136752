// The user's keyboard layout as the key listener reads it: each key pressed alone, translated from the
// current input source (the runner's U.S. layout), and the character and combination text the listener
// makes of it; a copy of the layout read on the main thread serves translations on any other.
#include "VelloquartMacOS/Events/MacKeyboardLayout.h"

#include "VelloquartApp/KeyInterceptor/KeyInterceptor.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartCore/Text/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velloquart::macos {
namespace {

using Kind = KeyboardLayout::Translation::Kind;
using Translation = KeyboardLayout::Translation;

std::string show(const Translation& translation) {
    switch (translation.kind) {
        case Kind::produced: return "produced \"" + text::fromUtf16(translation.units) + "\"";
        case Kind::deadKey: return "dead key";
        case Kind::nothingProduced: return "nothing produced";
        case Kind::noLayoutData: return "no layout data";
    }
    return "?";
}

TEST(MacKeyboardLayout, TranslatesEachKeyPressedAloneInTheUSLayout) {
    const MacKeyboardLayout layout;
    struct Case {
        std::uint16_t code;
        Translation expected;
    };
    const std::vector<Case> cases{
        {4, {Kind::produced, u"h"}},
        {0, {Kind::produced, u"a"}},
        {18, {Kind::produced, u"1"}},
        {50, {Kind::produced, u"`"}},
        {36, {Kind::produced, u"\r"}},        // Return keeps its character
        {96, {Kind::nothingProduced, u""}},   // F5
        {122, {Kind::nothingProduced, u""}},  // F1
        {115, {Kind::nothingProduced, u""}},  // Home
        {116, {Kind::nothingProduced, u""}},  // Page Up
        {123, {Kind::nothingProduced, u""}},  // Left arrow
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(show(layout.translate(code)), show(expected)) << "key " << code;
    }
}

TEST(MacKeyboardLayout, GivesTheListenerItsUpperCaseKeyAndOptionCombination) {
    const MacKeyboardLayout layout;
    EXPECT_EQ(KeyInterceptor::baseCharacter(4, layout), std::optional<std::string>("H"));
    EXPECT_EQ(KeyInterceptor::combo(4, kFlagAlternate, layout), std::optional<std::string>("opt+h"));
}

TEST(MacKeyboardLayout, AnswersOnTheTapThreadFromTheCopyReadOnTheMainThread) {
    const MacKeyboardLayout layout;
    Translation onAnotherThread;
    std::thread([&] { onAnotherThread = layout.translate(4); }).join();
    EXPECT_EQ(show(onAnotherThread), show({Kind::produced, u"h"}));
}

TEST(MacKeyboardLayout, WithoutKeyLayoutDataEveryKeySaysSo) {
    const MacKeyboardLayout::LayoutData none;
    for (const std::uint16_t code : {0, 4, 36, 96}) {
        EXPECT_EQ(show(MacKeyboardLayout::translateIn(none, code)), show({Kind::noLayoutData, u""})) << "key " << code;
    }
}

}  // namespace
}  // namespace velloquart::macos
