#include "VelloquartSim/Display/FixedTextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace velloquart::sim {
namespace {

std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

double FixedTextMetrics::advance(const Font& font) { return std::floor(font.size * (font.monospaced ? 0.6 : 0.5)); }

double FixedTextMetrics::lineHeight(const Font& font) { return std::ceil(font.size * 1.2); }

Size FixedTextMetrics::measure(const std::string& text, const Font& font) const {
    return {static_cast<double>(codePoints(text)) * advance(font), lineHeight(font)};
}

Size FixedTextMetrics::wrappedSize(const std::string& text, const Font& font, double width) const {
    const double step = advance(font);
    // Characters per line; at least one, so that a narrow width still makes progress.
    const auto perLine = static_cast<std::size_t>(std::max(1.0, step > 0 ? std::floor(width / step) : 1.0));
    std::size_t lines = 1;
    std::size_t widest = 0;
    std::size_t current = 0;  // characters on the current line
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::size_t word = codePoints(std::string_view(text).substr(start, end - start));
        const std::size_t needed = current == 0 ? word : current + 1 + word;
        if (current > 0 && needed > perLine) {
            widest = std::max(widest, current);
            ++lines;
            current = 0;
        }
        if (current > 0) ++current;         // the space before the word
        while (current + word > perLine) {  // a word too wide for any line is broken
            const std::size_t fits = perLine - current;
            word -= fits;
            widest = std::max(widest, perLine);
            ++lines;
            current = 0;
        }
        current += word;
        start = end + 1;
    }
    widest = std::max(widest, current);
    return {static_cast<double>(widest) * step, static_cast<double>(lines) * lineHeight(font)};
}

}  // namespace velloquart::sim
