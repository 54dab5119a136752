#include "VelloquartCore/Keys/KeyVocabulary.h"

#include "VelloquartCore/Keys/KeyCombo.h"

#include <array>
#include <utility>

namespace velloquart {

std::optional<std::uint64_t> modifierFlag(std::string_view word) {
    if (word == "cmd" || word == "command") return kFlagCommand;
    if (word == "ctrl" || word == "control") return kFlagControl;
    if (word == "opt" || word == "option" || word == "alt") return kFlagAlternate;
    if (word == "shift") return kFlagShift;
    return std::nullopt;
}

std::string canonicalCombo(std::uint64_t flags, std::string_view key) {
    static constexpr std::array<std::pair<std::uint64_t, std::string_view>, 4> kOrder{{
        {kFlagControl, "ctrl+"},
        {kFlagAlternate, "opt+"},
        {kFlagShift, "shift+"},
        {kFlagCommand, "cmd+"},
    }};
    std::string text;
    for (const auto& [flag, word] : kOrder) {
        if (flags & flag) text += word;
    }
    return text += key;
}

std::optional<std::string> comboText(std::uint16_t code, std::uint64_t flags) {
    const auto key = KeyCombo::name(code);
    if (!key) return std::nullopt;
    return canonicalCombo(flags, *key);
}

}  // namespace velloquart
