#pragma once
// The names `velloquart simulate` gives keys and modifiers, in scripts and in its transcript: the
// key-code table's names for ordinary keys, the modifier keys by name (option, right-option …), and
// held modifiers as opt, shift, ctrl, cmd, fn.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velloquart::session {

// Caps Lock's flag (kCGEventFlagMaskAlphaShift); the key vocabulary has no use for it elsewhere.
inline constexpr std::uint64_t kFlagCapsLock = 0x10000;

// A physical key by its US position. A modifier key has a flag, and its presses and releases reach
// the tap as flag changes.
struct Key {
    std::uint16_t code = 0;
    std::uint64_t modifierFlag = 0;

    bool isModifier() const { return modifierFlag != 0; }
    bool operator==(const Key&) const = default;
};

// "h", "f5", "return", "option", "right-option" …; nothing for an unknown name.
std::optional<Key> keyNamed(std::string_view name);
// What a script may call a key, for the message about an unknown one.
std::string keyNamesHint();
// The name a transcript gives the key: its modifier name, else the key-code table's ("esc").
std::string keyName(const Key& key);

// The flags of a script's MODS ("opt+shift"); nothing when a word is not one of opt, shift, ctrl,
// cmd, fn.
std::optional<std::uint64_t> modifiersNamed(std::string_view mods);
// The held modifiers in the order ctrl, opt, shift, cmd, fn, capslock, joined with "+"; "-" for none.
std::string modifiersText(std::uint64_t flags);

}  // namespace velloquart::session
