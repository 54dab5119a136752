#pragma once
// How much room text takes in the system fonts. A view sizes itself with it before any drawing.
#include <string>

#include "VelloquartApp/Platform/Geometry.h"

namespace velloquart {

enum class FontWeight { regular, semibold, bold };

// The system font, or its monospaced design, at a size in points.
struct Font {
    double size = 13;
    FontWeight weight = FontWeight::regular;
    bool monospaced = false;

    bool operator==(const Font&) const = default;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // One line of the text: its advance width and its line height. Empty text is one empty line.
    virtual Size measure(const std::string& text, const Font& font) const = 0;
    // The text wrapped at word boundaries to lines at most `width` wide (a word wider than that is
    // broken): the widest line and the height of all lines.
    virtual Size wrappedSize(const std::string& text, const Font& font, double width) const = 0;
};

}  // namespace velloquart
