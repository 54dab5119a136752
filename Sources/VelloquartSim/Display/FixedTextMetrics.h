#pragma once
// Font metrics that never change, so that tests can state every rectangle a view draws:
// - every character (code point) advances ⌊size / 2⌋ points, ⌊size × 0.6⌋ in the monospaced design,
//   whatever the weight: "H" in 11 pt is 5 wide, "⌥ H" in monospaced 11.5 pt is 18;
// - a line is ⌈size × 1.2⌉ points high: 14 for 11 and 11.5 pt, 15 for 12 pt, 16 for 13 pt;
// - wrapping breaks at spaces, and inside a word only when the word alone is too wide.
#include "VelloquartApp/Platform/TextMetrics.h"

namespace velloquart::sim {

class FixedTextMetrics final : public TextMetrics {
public:
    Size measure(const std::string& text, const Font& font) const override;
    Size wrappedSize(const std::string& text, const Font& font, double width) const override;

    static double advance(const Font& font);
    static double lineHeight(const Font& font);
};

}  // namespace velloquart::sim
