#pragma once
// The Mac's virtual key codes and the names that key combinations and scripts give keys. A code
// stands for a physical key, named by what it types on a US (ANSI) keyboard; another layout may
// type something else there. The macOS backend posts and reads these codes as they are
// (CGEventCreateKeyboardEvent, kCGKeyboardEventKeycode), so each kKeyX has the value of the
// platform's kVK_X, or of kVK_ANSI_X for a key whose place follows the US layout.
#include <array>
#include <cstdint>
#include <string_view>

namespace velloquart {

// Letters, digits and punctuation.
inline constexpr std::uint16_t kKeyA = 0x00;
inline constexpr std::uint16_t kKeyS = 0x01;
inline constexpr std::uint16_t kKeyD = 0x02;
inline constexpr std::uint16_t kKeyF = 0x03;
inline constexpr std::uint16_t kKeyH = 0x04;
inline constexpr std::uint16_t kKeyG = 0x05;
inline constexpr std::uint16_t kKeyZ = 0x06;
inline constexpr std::uint16_t kKeyX = 0x07;
inline constexpr std::uint16_t kKeyC = 0x08;
inline constexpr std::uint16_t kKeyV = 0x09;
inline constexpr std::uint16_t kKeyB = 0x0B;
inline constexpr std::uint16_t kKeyQ = 0x0C;
inline constexpr std::uint16_t kKeyW = 0x0D;
inline constexpr std::uint16_t kKeyE = 0x0E;
inline constexpr std::uint16_t kKeyR = 0x0F;
inline constexpr std::uint16_t kKeyY = 0x10;
inline constexpr std::uint16_t kKeyT = 0x11;
inline constexpr std::uint16_t kKey1 = 0x12;
inline constexpr std::uint16_t kKey2 = 0x13;
inline constexpr std::uint16_t kKey3 = 0x14;
inline constexpr std::uint16_t kKey4 = 0x15;
inline constexpr std::uint16_t kKey6 = 0x16;
inline constexpr std::uint16_t kKey5 = 0x17;
inline constexpr std::uint16_t kKeyEqual = 0x18;
inline constexpr std::uint16_t kKey9 = 0x19;
inline constexpr std::uint16_t kKey7 = 0x1A;
inline constexpr std::uint16_t kKeyMinus = 0x1B;
inline constexpr std::uint16_t kKey8 = 0x1C;
inline constexpr std::uint16_t kKey0 = 0x1D;
inline constexpr std::uint16_t kKeyRightBracket = 0x1E;
inline constexpr std::uint16_t kKeyO = 0x1F;
inline constexpr std::uint16_t kKeyU = 0x20;
inline constexpr std::uint16_t kKeyLeftBracket = 0x21;
inline constexpr std::uint16_t kKeyI = 0x22;
inline constexpr std::uint16_t kKeyP = 0x23;
inline constexpr std::uint16_t kKeyL = 0x25;
inline constexpr std::uint16_t kKeyJ = 0x26;
inline constexpr std::uint16_t kKeyQuote = 0x27;
inline constexpr std::uint16_t kKeyK = 0x28;
inline constexpr std::uint16_t kKeySemicolon = 0x29;
inline constexpr std::uint16_t kKeyBackslash = 0x2A;
inline constexpr std::uint16_t kKeyComma = 0x2B;
inline constexpr std::uint16_t kKeySlash = 0x2C;
inline constexpr std::uint16_t kKeyN = 0x2D;
inline constexpr std::uint16_t kKeyM = 0x2E;
inline constexpr std::uint16_t kKeyPeriod = 0x2F;
inline constexpr std::uint16_t kKeyGrave = 0x32;

// Keys that are the same in every layout: editing keys and modifier keys. Delete is the one that
// deletes backwards.
inline constexpr std::uint16_t kKeyReturn = 0x24;
inline constexpr std::uint16_t kKeyTab = 0x30;
inline constexpr std::uint16_t kKeySpace = 0x31;
inline constexpr std::uint16_t kKeyDelete = 0x33;
inline constexpr std::uint16_t kKeyEscape = 0x35;
inline constexpr std::uint16_t kKeyCommand = 0x37;
inline constexpr std::uint16_t kKeyShift = 0x38;
inline constexpr std::uint16_t kKeyCapsLock = 0x39;
inline constexpr std::uint16_t kKeyOption = 0x3A;
inline constexpr std::uint16_t kKeyControl = 0x3B;
inline constexpr std::uint16_t kKeyRightOption = 0x3D;
inline constexpr std::uint16_t kKeyFunction = 0x3F;

// The keypad.
inline constexpr std::uint16_t kKeyKeypadDecimal = 0x41;
inline constexpr std::uint16_t kKeyKeypadMultiply = 0x43;
inline constexpr std::uint16_t kKeyKeypadPlus = 0x45;
inline constexpr std::uint16_t kKeyKeypadDivide = 0x4B;
inline constexpr std::uint16_t kKeyKeypadEnter = 0x4C;
inline constexpr std::uint16_t kKeyKeypadMinus = 0x4E;
inline constexpr std::uint16_t kKeyKeypadEquals = 0x51;
inline constexpr std::uint16_t kKeyKeypad0 = 0x52;
inline constexpr std::uint16_t kKeyKeypad1 = 0x53;
inline constexpr std::uint16_t kKeyKeypad2 = 0x54;
inline constexpr std::uint16_t kKeyKeypad3 = 0x55;
inline constexpr std::uint16_t kKeyKeypad4 = 0x56;
inline constexpr std::uint16_t kKeyKeypad5 = 0x57;
inline constexpr std::uint16_t kKeyKeypad6 = 0x58;
inline constexpr std::uint16_t kKeyKeypad7 = 0x59;
inline constexpr std::uint16_t kKeyKeypad8 = 0x5B;
inline constexpr std::uint16_t kKeyKeypad9 = 0x5C;

// Function keys, the block above the arrows (Help stands where a PC keyboard has Insert), and the
// arrows.
inline constexpr std::uint16_t kKeyF5 = 0x60;
inline constexpr std::uint16_t kKeyF6 = 0x61;
inline constexpr std::uint16_t kKeyF7 = 0x62;
inline constexpr std::uint16_t kKeyF3 = 0x63;
inline constexpr std::uint16_t kKeyF8 = 0x64;
inline constexpr std::uint16_t kKeyF9 = 0x65;
inline constexpr std::uint16_t kKeyF11 = 0x67;
inline constexpr std::uint16_t kKeyF10 = 0x6D;
inline constexpr std::uint16_t kKeyF12 = 0x6F;
inline constexpr std::uint16_t kKeyHelp = 0x72;
inline constexpr std::uint16_t kKeyHome = 0x73;
inline constexpr std::uint16_t kKeyPageUp = 0x74;
inline constexpr std::uint16_t kKeyForwardDelete = 0x75;
inline constexpr std::uint16_t kKeyF4 = 0x76;
inline constexpr std::uint16_t kKeyEnd = 0x77;
inline constexpr std::uint16_t kKeyF2 = 0x78;
inline constexpr std::uint16_t kKeyPageDown = 0x79;
inline constexpr std::uint16_t kKeyF1 = 0x7A;
inline constexpr std::uint16_t kKeyLeftArrow = 0x7B;
inline constexpr std::uint16_t kKeyRightArrow = 0x7C;
inline constexpr std::uint16_t kKeyDownArrow = 0x7D;
inline constexpr std::uint16_t kKeyUpArrow = 0x7E;

struct KeyName {
    std::string_view name;
    std::uint16_t code;
};

// The names of keys in key combinations and scripts: lower case, each the character the key types
// on a US keyboard or a word. KeyCombo::codes() and KeyCombo::name() look them up both ways; where
// two names share a code, the first one listed is the name the code is given back by.
inline constexpr std::array<KeyName, 75> kKeyNames{{
    {"a", kKeyA},
    {"b", kKeyB},
    {"c", kKeyC},
    {"d", kKeyD},
    {"e", kKeyE},
    {"f", kKeyF},
    {"g", kKeyG},
    {"h", kKeyH},
    {"i", kKeyI},
    {"j", kKeyJ},
    {"k", kKeyK},
    {"l", kKeyL},
    {"m", kKeyM},
    {"n", kKeyN},
    {"o", kKeyO},
    {"p", kKeyP},
    {"q", kKeyQ},
    {"r", kKeyR},
    {"s", kKeyS},
    {"t", kKeyT},
    {"u", kKeyU},
    {"v", kKeyV},
    {"w", kKeyW},
    {"x", kKeyX},
    {"y", kKeyY},
    {"z", kKeyZ},
    {"0", kKey0},
    {"1", kKey1},
    {"2", kKey2},
    {"3", kKey3},
    {"4", kKey4},
    {"5", kKey5},
    {"6", kKey6},
    {"7", kKey7},
    {"8", kKey8},
    {"9", kKey9},
    {"=", kKeyEqual},
    {"-", kKeyMinus},
    {"[", kKeyLeftBracket},
    {"]", kKeyRightBracket},
    {";", kKeySemicolon},
    {"'", kKeyQuote},
    {"\\", kKeyBackslash},
    {",", kKeyComma},
    {".", kKeyPeriod},
    {"/", kKeySlash},
    {"`", kKeyGrave},
    {"return", kKeyReturn},
    {"enter", kKeyKeypadEnter},
    {"tab", kKeyTab},
    {"space", kKeySpace},
    {"delete", kKeyDelete},
    {"esc", kKeyEscape},
    {"escape", kKeyEscape},
    {"f1", kKeyF1},
    {"f2", kKeyF2},
    {"f3", kKeyF3},
    {"f4", kKeyF4},
    {"f5", kKeyF5},
    {"f6", kKeyF6},
    {"f7", kKeyF7},
    {"f8", kKeyF8},
    {"f9", kKeyF9},
    {"f10", kKeyF10},
    {"f11", kKeyF11},
    {"f12", kKeyF12},
    {"home", kKeyHome},
    {"end", kKeyEnd},
    {"pageup", kKeyPageUp},
    {"pagedown", kKeyPageDown},
    {"fwddelete", kKeyForwardDelete},
    {"left", kKeyLeftArrow},
    {"right", kKeyRightArrow},
    {"down", kKeyDownArrow},
    {"up", kKeyUpArrow},
}};

}  // namespace velloquart
