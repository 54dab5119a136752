#pragma once
// What a key produces in the user's current keyboard layout (TISCopyCurrentKeyboardLayoutInputSource,
// UCKeyTranslate with no modifiers held). Thread-safe: the key listener asks from its tap thread.
#include <cstdint>
#include <string>

namespace velloquart {

class KeyboardLayout {
public:
    struct Translation {
        enum class Kind {
            produced,         // `units` holds at least one code unit
            deadKey,          // the key only starts a composition
            nothingProduced,  // a key with no character (a function key), or a translation error
            noLayoutData,     // the current input source has no key layout to translate with
        };
        Kind kind = Kind::nothingProduced;
        std::u16string units;

        bool operator==(const Translation&) const = default;
    };

    virtual ~KeyboardLayout() = default;

    // The key pressed down on its own, with no modifier held and no earlier dead key.
    virtual Translation translate(std::uint16_t keyCode) const = 0;
};

}  // namespace velloquart
