#include "VelloquartCore/Text/Escaping.h"

#include "VelloquartCore/Text/Utf8.h"

#include <cstdio>
#include <optional>

namespace velloquart::text {
namespace {

bool isC0OrDelete(char32_t c) { return c < 0x20 || c == 0x7F; }

// Characters above ASCII that a terminal acts on or that change how the line reads.
bool isInvisibleControl(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) ||                 // C1 controls (0x9B is CSI on many terminals)
           c == 0x2028 || c == 0x2029 ||               // line and paragraph separators
           (c >= 0x202A && c <= 0x202E) ||             // bidirectional embeddings and overrides
           (c >= 0x2066 && c <= 0x2069) ||             // bidirectional isolates
           c == 0x200E || c == 0x200F || c == 0x061C;  // directional marks
}

std::string hex(char32_t c, const char* format) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, static_cast<unsigned>(c));
    return buffer;
}

// Copies `utf8`, replacing each code point for which `escape` gives text.
template <typename Escape>
std::string rewritten(std::string_view utf8, Escape escape) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [c, length] = decodeAt(utf8, i);
        if (auto replacement = escape(c)) {
            out += *replacement;
        } else {
            out.append(utf8.substr(i, length));
        }
        i += length;
    }
    return out;
}

}  // namespace

std::string escapedForTerminal(std::string_view utf8) {
    return rewritten(utf8, [](char32_t c) -> std::optional<std::string> {
        switch (c) {
            case '\n': return "\\n";
            case '\r': return "\\r";
            case '\t': return "\\t";
            default: break;
        }
        if (isC0OrDelete(c)) return hex(c, "\\x%02X");
        if (isInvisibleControl(c)) return hex(c, "\\u{%04X}");
        return std::nullopt;
    });
}

std::string echoedForTerminal(std::string_view utf8, std::size_t longest) {
    const std::string kept = characterPrefix(utf8, longest);
    if (kept.size() == utf8.size()) return escapedForTerminal(utf8);
    return escapedForTerminal(kept) + "… (" + std::to_string(utf8.size()) + " bytes)";
}

std::string escapedJson(std::string_view json) {
    return rewritten(json, [](char32_t c) -> std::optional<std::string> {
        if (c == 0x7F || isInvisibleControl(c)) return hex(c, "\\u%04X");
        return std::nullopt;
    });
}

}  // namespace velloquart::text
