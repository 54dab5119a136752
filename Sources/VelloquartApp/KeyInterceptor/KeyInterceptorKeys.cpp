// The character and the combination text of a key, from the current layout and the key-code table.
#include "VelloquartApp/KeyInterceptor/KeyInterceptor.h"

#include "VelloquartCore/Keys/KeyCombo.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/CharacterClass.h"
#include "VelloquartCore/Text/Utf8.h"

#include <string_view>

namespace velloquart {
namespace {

// Punctuation that a KeyTip may use beside letters and digits.
constexpr std::u16string_view kKeyTipPunctuation = u"=-[];',./\\`";

}  // namespace

std::optional<std::string> KeyInterceptor::baseCharacter(std::uint16_t code, const KeyboardLayout& layout) {
    const auto translation = layout.translate(code);
    using Kind = KeyboardLayout::Translation::Kind;
    if (translation.kind == Kind::noLayoutData) {
        const auto name = KeyCombo::name(code);
        if (name && name->size() == 1) return text::uppercased(*name);
        return std::nullopt;
    }
    if (translation.kind != Kind::produced || translation.units.empty()) return std::nullopt;
    const std::string upper = text::uppercased(text::fromUtf16(translation.units));
    if (!text::isOneCharacter(upper)) return std::nullopt;  // "ß" becomes "SS"
    const auto first = text::decodeAt(upper, 0).first;
    if (text::isAlphanumeric(first)) return upper;
    if (first < 0x80 && kKeyTipPunctuation.find(static_cast<char16_t>(first)) != std::u16string_view::npos) {
        return upper;
    }
    return std::nullopt;
}

std::optional<std::string> KeyInterceptor::combo(std::uint16_t code, std::uint64_t flags,
                                                 const KeyboardLayout& layout) {
    std::string key;
    if (auto name = KeyCombo::name(code); name && name->size() > 1) {
        key = std::move(*name);
    } else if (const auto character = baseCharacter(code, layout)) {
        key = text::lowercased(*character);
    } else {
        return std::nullopt;
    }
    return canonicalCombo(flags, key);
}

}  // namespace velloquart
