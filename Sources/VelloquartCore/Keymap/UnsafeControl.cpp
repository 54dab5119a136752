#include "VelloquartCore/Keymap/UnsafeControl.h"

#include "VelloquartCore/Text/Whitespace.h"

namespace velloquart {

UnsafeControl UnsafeControl::parse(std::string_view text) {
    constexpr std::string_view kSeparator = " > ";
    UnsafeControl unsafe;
    if (const auto at = text.find(kSeparator); at != std::string_view::npos) {
        unsafe.tab = text.substr(0, at);
        unsafe.control.name = text.substr(at + kSeparator.size());
    } else if (const auto bare = text.find('>'); bare != std::string_view::npos) {
        // "Home>Chart": keymaps have always been allowed to leave out the spaces.
        unsafe.tab = text::trimmed(text.substr(0, bare));
        unsafe.control.name = text::trimmed(text.substr(bare + 1));
    } else {
        unsafe.tab = text;
    }
    return unsafe;
}

}  // namespace velloquart
