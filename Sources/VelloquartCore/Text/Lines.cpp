#include "VelloquartCore/Text/Lines.h"

namespace velloquart::text {
namespace {

// Length in bytes of the line break that starts at `i`, or 0.
std::size_t lineBreakLength(std::string_view s, std::size_t i, CrLf crLf) {
    const auto byte = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned c = byte(i);
    if (c == 0x0D && byte(i + 1) == 0x0A && crLf == CrLf::oneBreak) return 2;
    if (c >= 0x0A && c <= 0x0D) return 1;
    if (c == 0xC2 && byte(i + 1) == 0x85) return 2;                                                  // U+0085
    if (c == 0xE2 && byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9)) return 3;  // U+2028/9
    return 0;
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view text, CrLf crLf) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = lineBreakLength(text, i, crLf)) {
            lines.push_back(text.substr(start, i - start));
            i += n;
            start = i;
        } else {
            ++i;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace velloquart::text
