#pragma once
// Joining texts with a separator between them.
#include <string>
#include <string_view>

namespace velloquart::text {

// The parts, each turned into text by `show`, with `separator` between them.
template <typename Parts, typename Show>
std::string join(const Parts& parts, std::string_view separator, Show show) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) out += separator;
        out += show(part);
        first = false;
    }
    return out;
}

template <typename Parts>
std::string join(const Parts& parts, std::string_view separator) {
    return join(parts, separator, [](const auto& part) -> decltype(auto) { return part; });
}

}  // namespace velloquart::text
