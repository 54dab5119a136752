#include "VelloquartSim/System/SimKeyboardLayout.h"

#include "VelloquartCore/Keys/KeyCodes.h"

#include <xkbcommon/xkbcommon.h>

#include <cstdarg>
#include <utility>

namespace velloquart::sim {
namespace {

struct KeyPosition {
    std::uint16_t code;  // Mac virtual key code
    const char* name;    // XKB key name of the same key on a PC keyboard
};

// The ANSI keyboard: typing keys, keypad, editing and function keys. Modifier keys are left out:
// they produce nothing.
constexpr std::array<KeyPosition, 91> kPositions{{
    {kKeyA, "AC01"},
    {kKeyS, "AC02"},
    {kKeyD, "AC03"},
    {kKeyF, "AC04"},
    {kKeyH, "AC06"},
    {kKeyG, "AC05"},
    {kKeyZ, "AB01"},
    {kKeyX, "AB02"},
    {kKeyC, "AB03"},
    {kKeyV, "AB04"},
    {kKeyB, "AB05"},
    {kKeyQ, "AD01"},
    {kKeyW, "AD02"},
    {kKeyE, "AD03"},
    {kKeyR, "AD04"},
    {kKeyY, "AD06"},
    {kKeyT, "AD05"},
    {kKey1, "AE01"},
    {kKey2, "AE02"},
    {kKey3, "AE03"},
    {kKey4, "AE04"},
    {kKey6, "AE06"},
    {kKey5, "AE05"},
    {kKeyEqual, "AE12"},
    {kKey9, "AE09"},
    {kKey7, "AE07"},
    {kKeyMinus, "AE11"},
    {kKey8, "AE08"},
    {kKey0, "AE10"},
    {kKeyRightBracket, "AD12"},
    {kKeyO, "AD09"},
    {kKeyU, "AD07"},
    {kKeyLeftBracket, "AD11"},
    {kKeyI, "AD08"},
    {kKeyP, "AD10"},
    {kKeyReturn, "RTRN"},
    {kKeyL, "AC09"},
    {kKeyJ, "AC07"},
    {kKeyQuote, "AC11"},
    {kKeyK, "AC08"},
    {kKeySemicolon, "AC10"},
    {kKeyBackslash, "BKSL"},
    {kKeyComma, "AB08"},
    {kKeySlash, "AB10"},
    {kKeyN, "AB06"},
    {kKeyM, "AB07"},
    {kKeyPeriod, "AB09"},
    {kKeyTab, "TAB"},
    {kKeySpace, "SPCE"},
    {kKeyGrave, "TLDE"},
    {kKeyDelete, "BKSP"},
    {kKeyEscape, "ESC"},
    {kKeyKeypadDecimal, "KPDL"},
    {kKeyKeypadMultiply, "KPMU"},
    {kKeyKeypadPlus, "KPAD"},
    {kKeyKeypadDivide, "KPDV"},
    {kKeyKeypadEnter, "KPEN"},
    {kKeyKeypadMinus, "KPSU"},
    {kKeyKeypadEquals, "KPEQ"},
    {kKeyKeypad0, "KP0"},
    {kKeyKeypad1, "KP1"},
    {kKeyKeypad2, "KP2"},
    {kKeyKeypad3, "KP3"},
    {kKeyKeypad4, "KP4"},
    {kKeyKeypad5, "KP5"},
    {kKeyKeypad6, "KP6"},
    {kKeyKeypad7, "KP7"},
    {kKeyKeypad8, "KP8"},
    {kKeyKeypad9, "KP9"},
    {kKeyF5, "FK05"},
    {kKeyF6, "FK06"},
    {kKeyF7, "FK07"},
    {kKeyF3, "FK03"},
    {kKeyF8, "FK08"},
    {kKeyF9, "FK09"},
    {kKeyF11, "FK11"},
    {kKeyF10, "FK10"},
    {kKeyF12, "FK12"},
    {kKeyHelp, "INS"},
    {kKeyHome, "HOME"},
    {kKeyPageUp, "PGUP"},
    {kKeyForwardDelete, "DELE"},
    {kKeyF4, "FK04"},
    {kKeyEnd, "END"},
    {kKeyF2, "FK02"},
    {kKeyPageDown, "PGDN"},
    {kKeyF1, "FK01"},
    {kKeyLeftArrow, "LEFT"},
    {kKeyRightArrow, "RGHT"},
    {kKeyDownArrow, "DOWN"},
    {kKeyUpArrow, "UP"},
}};

struct XkbFree {
    void operator()(xkb_context* p) const { xkb_context_unref(p); }
    void operator()(xkb_keymap* p) const { xkb_keymap_unref(p); }
    void operator()(xkb_state* p) const { xkb_state_unref(p); }
};

// The program writes no log; a layout that does not compile is reported by select()'s answer.
void quiet(xkb_context* /*context*/, xkb_log_level /*level*/, const char* /*format*/, va_list /*args*/) {}

bool isDeadKey(xkb_keysym_t sym) { return sym >= XKB_KEY_dead_grave && sym <= XKB_KEY_dead_longsolidusoverlay; }

std::u16string utf16(char32_t c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    c -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

std::shared_ptr<const SimKeyboardLayout::Table> compile(const std::string& layout, const std::string& variant) {
    using Kind = KeyboardLayout::Translation::Kind;
    const std::unique_ptr<xkb_context, XkbFree> context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (!context) return nullptr;
    xkb_context_set_log_fn(context.get(), quiet);
    const xkb_rule_names names{"evdev", "pc105", layout.c_str(), variant.c_str(), nullptr};
    const std::unique_ptr<xkb_keymap, XkbFree> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) return nullptr;
    const std::unique_ptr<xkb_state, XkbFree> state(xkb_state_new(keymap.get()));
    if (!state) return nullptr;
    // NOTE: a Mac keypad always types digits; an XKB keypad only with Num Lock on.
    if (const auto numLock = xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_NUM); numLock != XKB_MOD_INVALID) {
        xkb_state_update_mask(state.get(), 0, 0, 1U << numLock, 0, 0, 0);
    }
    auto table = std::make_shared<SimKeyboardLayout::Table>();
    for (const auto& [code, name] : kPositions) {
        const xkb_keycode_t key = xkb_keymap_key_by_name(keymap.get(), name);
        if (key == XKB_KEYCODE_INVALID) continue;
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(state.get(), key);
        auto& translation = (*table)[code];
        if (isDeadKey(sym)) {
            translation.kind = Kind::deadKey;
        } else if (const char32_t c = xkb_keysym_to_utf32(sym); c != 0) {
            translation = {Kind::produced, utf16(c)};
        }
    }
    return table;
}

}  // namespace

KeyboardLayout::Translation SimKeyboardLayout::translate(std::uint16_t keyCode) const {
    const std::lock_guard lock(mutex_);
    if (noLayoutData_) return {Translation::Kind::noLayoutData, {}};
    if (!table_) table_ = compile("us", "");
    if (!table_ || keyCode >= table_->size()) return {};
    return (*table_)[keyCode];
}

bool SimKeyboardLayout::select(const std::string& layout, const std::string& variant) {
    auto table = compile(layout, variant);
    if (!table) return false;
    const std::lock_guard lock(mutex_);
    table_ = std::move(table);
    noLayoutData_ = false;
    return true;
}

void SimKeyboardLayout::selectNoLayoutData() {
    const std::lock_guard lock(mutex_);
    noLayoutData_ = true;
}

}  // namespace velloquart::sim
