#include "VelloquartCore/Text/CharacterClass.h"

#include "VelloquartCore/Text/Utf8.h"

#include <unicode/uchar.h>

namespace velloquart::text {

bool isAlphanumeric(char32_t c) {
    constexpr auto kMask = U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK;
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & kMask) != 0;
}

bool isOneCharacter(std::string_view utf8) {
    if (utf8.empty()) return false;
    // One code point is one character; only longer texts need the break rules (a letter and its marks).
    if (decodeAt(utf8, 0).second == utf8.size()) return true;
    return characterPrefix(utf8, 1).size() == utf8.size();
}

}  // namespace velloquart::text
