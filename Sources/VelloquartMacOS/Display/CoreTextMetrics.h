#pragma once
// The system fonts measured with Core Text, and the attributed strings, lines and framesetters the
// Core Graphics canvas draws, so that text takes exactly the room it was measured to take.
#include <ApplicationServices/ApplicationServices.h>
#include <CoreText/CoreText.h>

#include <string>

#include "VelloquartApp/Platform/TextMetrics.h"
#include "VelloquartMacOS/Support/CFRef.h"

namespace velloquart::macos {

class CoreTextMetrics final : public TextMetrics {
public:
    // One typeset line and its extent: `ascent` above the baseline, `descent` and then `leading` below it.
    struct Line {
        CFRef<CTLineRef> line;
        double width = 0;
        double ascent = 0;
        double descent = 0;
        double leading = 0;

        double height() const { return ascent + descent + leading; }
    };

    Size measure(const std::string& text, const Font& font) const override;
    Size wrappedSize(const std::string& text, const Font& font, double width) const override;

    // The text in the system font (or its monospaced design) of that size and weight, in `color`; a
    // null colour for text that is only measured.
    static CFRef<CFAttributedStringRef> attributedString(const std::string& text, const Font& font, CGColorRef color);
    // One line: a line break in the text is not broken at. Empty text is one empty line of the font.
    static Line line(const std::string& text, const Font& font, CGColorRef color);
    static CFRef<CTFramesetterRef> framesetter(const std::string& text, const Font& font, CGColorRef color);
    // The room the framesetter's text takes wrapped to `width`: the widest line and all lines' height.
    static Size fittingSize(CTFramesetterRef framesetter, double width);
};

}  // namespace velloquart::macos
