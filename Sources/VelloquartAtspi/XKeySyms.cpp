#include "VelloquartAtspi/XKeySyms.h"

#include <X11/keysym.h>

#include <algorithm>
#include <array>

#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"

namespace velloquart::atspi {
namespace {

struct CodeKeysym {
    std::uint16_t code;
    KeySymbol keysym;
};

constexpr std::array kKeysyms{
    CodeKeysym{kKeyA, XK_a},
    CodeKeysym{kKeyB, XK_b},
    CodeKeysym{kKeyC, XK_c},
    CodeKeysym{kKeyD, XK_d},
    CodeKeysym{kKeyE, XK_e},
    CodeKeysym{kKeyF, XK_f},
    CodeKeysym{kKeyG, XK_g},
    CodeKeysym{kKeyH, XK_h},
    CodeKeysym{kKeyI, XK_i},
    CodeKeysym{kKeyJ, XK_j},
    CodeKeysym{kKeyK, XK_k},
    CodeKeysym{kKeyL, XK_l},
    CodeKeysym{kKeyM, XK_m},
    CodeKeysym{kKeyN, XK_n},
    CodeKeysym{kKeyO, XK_o},
    CodeKeysym{kKeyP, XK_p},
    CodeKeysym{kKeyQ, XK_q},
    CodeKeysym{kKeyR, XK_r},
    CodeKeysym{kKeyS, XK_s},
    CodeKeysym{kKeyT, XK_t},
    CodeKeysym{kKeyU, XK_u},
    CodeKeysym{kKeyV, XK_v},
    CodeKeysym{kKeyW, XK_w},
    CodeKeysym{kKeyX, XK_x},
    CodeKeysym{kKeyY, XK_y},
    CodeKeysym{kKeyZ, XK_z},
    CodeKeysym{kKey0, XK_0},
    CodeKeysym{kKey1, XK_1},
    CodeKeysym{kKey2, XK_2},
    CodeKeysym{kKey3, XK_3},
    CodeKeysym{kKey4, XK_4},
    CodeKeysym{kKey5, XK_5},
    CodeKeysym{kKey6, XK_6},
    CodeKeysym{kKey7, XK_7},
    CodeKeysym{kKey8, XK_8},
    CodeKeysym{kKey9, XK_9},
    CodeKeysym{kKeyEqual, XK_equal},
    CodeKeysym{kKeyMinus, XK_minus},
    CodeKeysym{kKeyLeftBracket, XK_bracketleft},
    CodeKeysym{kKeyRightBracket, XK_bracketright},
    CodeKeysym{kKeySemicolon, XK_semicolon},
    CodeKeysym{kKeyQuote, XK_apostrophe},
    CodeKeysym{kKeyBackslash, XK_backslash},
    CodeKeysym{kKeyComma, XK_comma},
    CodeKeysym{kKeyPeriod, XK_period},
    CodeKeysym{kKeySlash, XK_slash},
    CodeKeysym{kKeyGrave, XK_grave},
    CodeKeysym{kKeyReturn, XK_Return},
    CodeKeysym{kKeyTab, XK_Tab},
    CodeKeysym{kKeySpace, XK_space},
    CodeKeysym{kKeyDelete, XK_BackSpace},
    CodeKeysym{kKeyEscape, XK_Escape},
    CodeKeysym{kKeyCommand, XK_Control_L},
    CodeKeysym{kKeyShift, XK_Shift_L},
    CodeKeysym{kKeyCapsLock, XK_Caps_Lock},
    CodeKeysym{kKeyOption, XK_Alt_L},
    CodeKeysym{kKeyControl, XK_Control_L},
    CodeKeysym{kKeyRightOption, XK_Alt_R},
    CodeKeysym{kKeyKeypadDecimal, XK_KP_Decimal},
    CodeKeysym{kKeyKeypadMultiply, XK_KP_Multiply},
    CodeKeysym{kKeyKeypadPlus, XK_KP_Add},
    CodeKeysym{kKeyKeypadDivide, XK_KP_Divide},
    CodeKeysym{kKeyKeypadEnter, XK_KP_Enter},
    CodeKeysym{kKeyKeypadMinus, XK_KP_Subtract},
    CodeKeysym{kKeyKeypadEquals, XK_KP_Equal},
    CodeKeysym{kKeyKeypad0, XK_KP_0},
    CodeKeysym{kKeyKeypad1, XK_KP_1},
    CodeKeysym{kKeyKeypad2, XK_KP_2},
    CodeKeysym{kKeyKeypad3, XK_KP_3},
    CodeKeysym{kKeyKeypad4, XK_KP_4},
    CodeKeysym{kKeyKeypad5, XK_KP_5},
    CodeKeysym{kKeyKeypad6, XK_KP_6},
    CodeKeysym{kKeyKeypad7, XK_KP_7},
    CodeKeysym{kKeyKeypad8, XK_KP_8},
    CodeKeysym{kKeyKeypad9, XK_KP_9},
    CodeKeysym{kKeyF1, XK_F1},
    CodeKeysym{kKeyF2, XK_F2},
    CodeKeysym{kKeyF3, XK_F3},
    CodeKeysym{kKeyF4, XK_F4},
    CodeKeysym{kKeyF5, XK_F5},
    CodeKeysym{kKeyF6, XK_F6},
    CodeKeysym{kKeyF7, XK_F7},
    CodeKeysym{kKeyF8, XK_F8},
    CodeKeysym{kKeyF9, XK_F9},
    CodeKeysym{kKeyF10, XK_F10},
    CodeKeysym{kKeyF11, XK_F11},
    CodeKeysym{kKeyF12, XK_F12},
    CodeKeysym{kKeyHelp, XK_Insert},
    CodeKeysym{kKeyHome, XK_Home},
    CodeKeysym{kKeyPageUp, XK_Prior},
    CodeKeysym{kKeyForwardDelete, XK_Delete},
    CodeKeysym{kKeyEnd, XK_End},
    CodeKeysym{kKeyPageDown, XK_Next},
    CodeKeysym{kKeyLeftArrow, XK_Left},
    CodeKeysym{kKeyRightArrow, XK_Right},
    CodeKeysym{kKeyDownArrow, XK_Down},
    CodeKeysym{kKeyUpArrow, XK_Up},
};

}  // namespace

std::optional<KeySymbol> keysymFor(std::uint16_t keyCode) {
    const auto found = std::ranges::find(kKeysyms, keyCode, &CodeKeysym::code);
    if (found == kKeysyms.end()) return std::nullopt;
    return found->keysym;
}

std::vector<KeySymbol> modifierKeysyms(std::uint64_t flags) {
    std::vector<KeySymbol> keys;
    if (flags & kFlagShift) keys.push_back(XK_Shift_L);
    if (flags & (kFlagControl | kFlagCommand)) keys.push_back(XK_Control_L);
    if (flags & kFlagAlternate) keys.push_back(XK_Alt_L);
    return keys;
}

std::optional<KeySymbol> keysymForCharacter(char16_t unit) {
    constexpr char16_t kFirstSurrogate = 0xD800;
    constexpr char16_t kLastSurrogate = 0xDFFF;
    constexpr KeySymbol kUnicodeKeysyms = 0x01000000;
    if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || (unit >= kFirstSurrogate && unit <= kLastSurrogate))
        return std::nullopt;
    if (unit <= 0xFF) return static_cast<KeySymbol>(unit);
    return kUnicodeKeysyms + unit;
}

}  // namespace velloquart::atspi
