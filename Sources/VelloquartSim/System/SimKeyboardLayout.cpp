#include "VelloquartSim/System/SimKeyboardLayout.h"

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
    {0, "AC01"},   {1, "AC02"},   {2, "AC03"},   {3, "AC04"},   {4, "AC06"},   {5, "AC05"},   {6, "AB01"},
    {7, "AB02"},   {8, "AB03"},   {9, "AB04"},   {11, "AB05"},  {12, "AD01"},  {13, "AD02"},  {14, "AD03"},
    {15, "AD04"},  {16, "AD06"},  {17, "AD05"},  {18, "AE01"},  {19, "AE02"},  {20, "AE03"},  {21, "AE04"},
    {22, "AE06"},  {23, "AE05"},  {24, "AE12"},  {25, "AE09"},  {26, "AE07"},  {27, "AE11"},  {28, "AE08"},
    {29, "AE10"},  {30, "AD12"},  {31, "AD09"},  {32, "AD07"},  {33, "AD11"},  {34, "AD08"},  {35, "AD10"},
    {36, "RTRN"},  {37, "AC09"},  {38, "AC07"},  {39, "AC11"},  {40, "AC08"},  {41, "AC10"},  {42, "BKSL"},
    {43, "AB08"},  {44, "AB10"},  {45, "AB06"},  {46, "AB07"},  {47, "AB09"},  {48, "TAB"},   {49, "SPCE"},
    {50, "TLDE"},  {51, "BKSP"},  {53, "ESC"},   {65, "KPDL"},  {67, "KPMU"},  {69, "KPAD"},  {75, "KPDV"},
    {76, "KPEN"},  {78, "KPSU"},  {81, "KPEQ"},  {82, "KP0"},   {83, "KP1"},   {84, "KP2"},   {85, "KP3"},
    {86, "KP4"},   {87, "KP5"},   {88, "KP6"},   {89, "KP7"},   {91, "KP8"},   {92, "KP9"},   {96, "FK05"},
    {97, "FK06"},  {98, "FK07"},  {99, "FK03"},  {100, "FK08"}, {101, "FK09"}, {103, "FK11"}, {109, "FK10"},
    {111, "FK12"}, {114, "INS"},  {115, "HOME"}, {116, "PGUP"}, {117, "DELE"}, {118, "FK04"}, {119, "END"},
    {120, "FK02"}, {121, "PGDN"}, {122, "FK01"}, {123, "LEFT"}, {124, "RGHT"}, {125, "DOWN"}, {126, "UP"},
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
