#pragma once
// Key combinations such as "cmd+shift+v": parsing into a virtual key code and event flags,
// and naming a key code. Stateless; every function may be called from any thread.
#include "VelloquartCore/Keys/KeyVocabulary.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velloquart::KeyCombo {

struct Parsed {
    std::uint16_t keyCode = 0;
    std::uint64_t flags = 0;

    bool operator==(const Parsed&) const = default;
};

// The key names of the key-code table (kKeyNames, KeyCodes.h) and their codes. Built on first use.
const std::map<std::string, std::uint16_t, std::less<>>& codes();

// "+"-separated parts, any case; modifier words (and "fn") add flags, the last other part is the key.
// Nothing when there is no key or the key has no code.
std::optional<Parsed> parse(std::string_view text);

// The name of a key code; "esc" for Escape, which has two names.
std::optional<std::string> name(std::uint16_t code);

}  // namespace velloquart::KeyCombo
