#include "VelloquartSession/Script/KeyNames.h"

#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartCore/Keys/KeyCombo.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"

#include <array>
#include <cctype>
#include <set>

namespace velloquart::session {
namespace {

struct ModifierKey {
    std::string_view name;
    Key key;
};

constexpr std::array<ModifierKey, 7> kModifierKeys{{
    {"option", {kKeyOption, kFlagAlternate}},
    {"right-option", {kKeyRightOption, kFlagAlternate}},
    {"shift", {kKeyShift, kFlagShift}},
    {"control", {kKeyControl, kFlagControl}},
    {"command", {kKeyCommand, kFlagCommand}},
    {"fn", {kKeyFunction, kFlagSecondaryFn}},
    {"capslock", {kKeyCapsLock, kFlagCapsLock}},
}};

struct ModifierWord {
    std::string_view word;
    std::uint64_t flag;
};

// In the order the transcript writes them: the combination text's order, then fn and Caps Lock.
constexpr std::array<ModifierWord, 6> kModifierWords{{
    {"ctrl", kFlagControl},
    {"opt", kFlagAlternate},
    {"shift", kFlagShift},
    {"cmd", kFlagCommand},
    {"fn", kFlagSecondaryFn},
    {"capslock", kFlagCapsLock},
}};

}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& modifier : kModifierKeys) {
        if (modifier.name == name) return modifier.key;
    }
    const auto& codes = KeyCombo::codes();
    const auto found = codes.find(name);
    if (found == codes.end()) return std::nullopt;
    return Key{found->second, 0};
}

std::string keyNamesHint() {
    std::set<std::string> names;
    for (const auto& modifier : kModifierKeys) names.emplace(modifier.name);
    // One-character names are the letters, digits and punctuation of the US keyboard; the function
    // keys are told as one range.
    int functionKeys = 0;
    for (const auto& [name, code] : KeyCombo::codes()) {
        const bool functionKey = name.size() > 1 && name[0] == 'f' && std::isdigit(static_cast<unsigned char>(name[1]));
        if (functionKey) ++functionKeys;
        if (name.size() > 1 && !functionKey) names.insert(name);
    }
    if (functionKeys > 0) names.insert("f1–f" + std::to_string(functionKeys));
    std::string hint = "a letter, a digit, a US punctuation key, or one of";
    for (const auto& name : names) hint.append(name == *names.begin() ? " " : ", ").append(name);
    return hint;
}

std::string keyName(const Key& key) {
    for (const auto& modifier : kModifierKeys) {
        if (modifier.key == key) return std::string(modifier.name);
    }
    return KeyCombo::name(key.code).value_or("code" + std::to_string(key.code));
}

std::optional<std::uint64_t> modifiersNamed(std::string_view mods) {
    std::uint64_t flags = 0;
    while (true) {
        const auto plus = mods.find('+');
        const std::string_view word = mods.substr(0, plus);
        bool known = false;
        for (const auto& modifier : kModifierWords) {
            // Caps Lock is a key that locks, not one held with another: only its own events carry it.
            if (modifier.word == word && modifier.flag != kFlagCapsLock) {
                flags |= modifier.flag;
                known = true;
            }
        }
        if (!known) return std::nullopt;
        if (plus == std::string_view::npos) return flags;
        mods.remove_prefix(plus + 1);
    }
}

std::string modifiersText(std::uint64_t flags) {
    std::string text;
    for (const auto& modifier : kModifierWords) {
        if (flags & modifier.flag) text += (text.empty() ? "" : "+") + std::string(modifier.word);
    }
    return text.empty() ? "-" : text;
}

}  // namespace velloquart::session
