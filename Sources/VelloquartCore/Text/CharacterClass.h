#pragma once
// Character properties from Unicode's database (ICU), the same for every locale.
#include <string_view>

namespace velloquart::text {

// Letters, marks and digits of every script (general categories L*, M* and N*).
bool isAlphanumeric(char32_t c);

// Whether the text is exactly one user-perceived character (grapheme cluster).
bool isOneCharacter(std::string_view utf8);

}  // namespace velloquart::text
