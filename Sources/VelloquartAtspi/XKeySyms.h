#pragma once
// The Mac's virtual key codes (Keys/KeyCodes.h) as X keysyms, and the modifier flags as the
// modifier keys that make them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velloquart::atspi {

// An X keysym (Xlib's KeySym), named apart so that this header brings in none of Xlib's macros.
using KeySymbol = unsigned long;

// The keysym of the key at that place on a US keyboard; nothing for a code X has no key for (fn).
// Help, where a PC keyboard has Insert, is Insert; Delete is BackSpace and forward delete Delete.
// Command is Control: LibreOffice on Linux takes Control where the Mac takes Command.
std::optional<KeySymbol> keysymFor(std::uint16_t keyCode);

// The modifier keys to hold for the flags, each once, in the order pressed: Shift, Control (for
// Control or Command), Alt (for Option).
std::vector<KeySymbol> modifierKeysyms(std::uint64_t flags);

// The keysym that types one UTF-16 unit: Latin-1 keysyms are the code point, any other character
// is 0x01000000 plus it (the X keysym encoding of Unicode). Nothing for a surrogate or a control.
std::optional<KeySymbol> keysymForCharacter(char16_t unit);

}  // namespace velloquart::atspi
