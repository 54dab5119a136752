#pragma once
// Splitting text at a separator.
#include <cstddef>
#include <string_view>

namespace velloquart::text {

// Calls `part` with each piece of `text` between occurrences of `separator`, from the left; a text
// without the separator is one piece.
template <typename Part>
void forEachPart(std::string_view text, std::string_view separator, Part part) {
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) return part(text.substr(start));
        part(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace velloquart::text
