#pragma once
// Splitting text into lines at LF, VT, FF, CR, NEL, LS and PS.
#include <string_view>
#include <vector>

namespace velloquart::text {

// What CR LF is: two line breaks in keymaps, whose line numbers users already have in their
// reports, one in everything else (a file saved with Windows line endings).
enum class CrLf { twoBreaks, oneBreak };

// Views into `text`; a text ending in a line break has an empty last line, as has the empty text.
std::vector<std::string_view> splitLines(std::string_view text, CrLf crLf);

}  // namespace velloquart::text
