#pragma once
// Lays text out in the system fonts for one cairo context, with the font options every canvas here
// shares (grayscale antialiasing, no hinting, unhinted metrics), so that text measured before any
// drawing takes exactly the room it takes when drawn. One thread at a time: it caches font
// descriptions.
#include <string>
#include <utility>
#include <vector>

#include "VelloquartApp/Platform/Geometry.h"
#include "VelloquartApp/Platform/TextMetrics.h"
#include "VelloquartCanvas/CairoHandles.h"

namespace velloquart {

class TextLayouter {
public:
    // `cairo` is not owned; the layouts follow its transformation as it was when this was made.
    explicit TextLayouter(cairo_t* cairo);

    // One line: a line break in the text is shown, not broken at.
    PangoLayoutHandle line(const std::string& text, const Font& font) const;
    // Broken at word boundaries (inside a word that is wider) to lines at most `width` wide.
    PangoLayoutHandle wrapped(const std::string& text, const Font& font, double width) const;
    // The layout's logical extents, in points.
    static Size size(PangoLayout* layout);

    Size measure(const std::string& text, const Font& font) const { return size(line(text, font).get()); }
    Size wrappedSize(const std::string& text, const Font& font, double width) const {
        return size(wrapped(text, font, width).get());
    }

private:
    PangoLayoutHandle layout(const std::string& text, const Font& font) const;
    const PangoFontDescription* description(const Font& font) const;

    PangoContextHandle context_;
    mutable std::vector<std::pair<Font, PangoFontDescriptionHandle>> descriptions_;
};

}  // namespace velloquart
