#pragma once
// The one vocabulary of keys that keymaps, the Office host, the simulator and the key listener share:
// modifier flags (with the values of the platform's keyboard event flags), the modifier words and
// their canonical order, the marker of our own key events, and the canonical text of a combination.
// Stateless; every function may be called from any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velloquart {

inline constexpr std::uint64_t kFlagShift = 0x20000;
inline constexpr std::uint64_t kFlagControl = 0x40000;
inline constexpr std::uint64_t kFlagAlternate = 0x80000;
inline constexpr std::uint64_t kFlagCommand = 0x100000;
inline constexpr std::uint64_t kFlagSecondaryFn = 0x800000;
// The four that a combination's text names.
inline constexpr std::uint64_t kModifierFlags = kFlagControl | kFlagAlternate | kFlagShift | kFlagCommand;

// Written into the source user-data field of every key event we post, so that our own key
// listener lets those events through.
inline constexpr std::int64_t kSyntheticEventMarker = 0x56514B54'49505321;  // "VQKTIPS!"

// The flag a lower-case modifier word names: "cmd" or "command", "ctrl" or "control", "opt",
// "option" or "alt", "shift". Nothing for any other word ("fn" included: a combination's text has
// no fn).
std::optional<std::uint64_t> modifierFlag(std::string_view word);

// "ctrl", "opt", "shift", "cmd" for those present in `flags`, each once and in that order, then
// the key, joined with "+": "ctrl+opt+shift+cmd+x". The key is written as given (even empty).
std::string canonicalCombo(std::uint64_t flags, std::string_view key);

// The canonical text of the key `code` pressed with `flags`, the key named as in the key-code
// table ("shift+cmd+v", "opt+left"); nothing for a code the table does not name.
std::optional<std::string> comboText(std::uint16_t code, std::uint64_t flags);

}  // namespace velloquart
