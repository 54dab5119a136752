#include "VelloquartMacOS/Display/CoreTextMetrics.h"

#import <AppKit/AppKit.h>

#include <algorithm>

#include "VelloquartMacOS/Support/Strings.h"

namespace velloquart::macos {
namespace {

NSFontWeight fontWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::regular: return NSFontWeightRegular;
        case FontWeight::semibold: return NSFontWeightSemibold;
        case FontWeight::bold: return NSFontWeightBold;
    }
    return NSFontWeightRegular;
}

NSFont* systemFont(const Font& font) {
    const NSFontWeight weight = fontWeight(font.weight);
    return font.monospaced ? [NSFont monospacedSystemFontOfSize:font.size weight:weight]
                           : [NSFont systemFontOfSize:font.size weight:weight];
}

}  // namespace

CFRef<CFAttributedStringRef> CoreTextMetrics::attributedString(const std::string& text, const Font& font,
                                                               CGColorRef color) {
    // NSFont is toll-free bridged to CTFontRef, so it serves as Core Text's font attribute as it is.
    NSMutableDictionary* attributes = [NSMutableDictionary dictionary];
    attributes[(__bridge NSString*)kCTFontAttributeName] = systemFont(font);
    if (color) attributes[(__bridge NSString*)kCTForegroundColorAttributeName] = (__bridge id)color;
    return CFRef<CFAttributedStringRef>::adopt(CFAttributedStringCreate(
        kCFAllocatorDefault, (__bridge CFStringRef)toNSString(text), (__bridge CFDictionaryRef)attributes));
}

CoreTextMetrics::Line CoreTextMetrics::line(const std::string& text, const Font& font, CGColorRef color) {
    Line result;
    result.line = CFRef<CTLineRef>::adopt(CTLineCreateWithAttributedString(attributedString(text, font, color).get()));
    if (CTLineGetGlyphCount(result.line.get()) == 0) {
        // NOTE: a line without glyphs reports no height at all; an empty line is as high as its font's.
        const auto ctFont = CFRef<CTFontRef>::adopt((__bridge_retained CTFontRef)systemFont(font));
        result.ascent = CTFontGetAscent(ctFont.get());
        result.descent = CTFontGetDescent(ctFont.get());
        result.leading = CTFontGetLeading(ctFont.get());
        return result;
    }
    CGFloat ascent = 0;
    CGFloat descent = 0;
    CGFloat leading = 0;
    result.width = CTLineGetTypographicBounds(result.line.get(), &ascent, &descent, &leading);
    result.ascent = ascent;
    result.descent = descent;
    result.leading = leading;
    return result;
}

CFRef<CTFramesetterRef> CoreTextMetrics::framesetter(const std::string& text, const Font& font, CGColorRef color) {
    return CFRef<CTFramesetterRef>::adopt(
        CTFramesetterCreateWithAttributedString(attributedString(text, font, color).get()));
}

Size CoreTextMetrics::fittingSize(CTFramesetterRef framesetter, double width) {
    // Core Text's default line breaking wraps at words and breaks a word only when it alone is too wide.
    const CGSize size = CTFramesetterSuggestFrameSizeWithConstraints(
        framesetter, CFRangeMake(0, 0), nullptr, CGSizeMake(std::max(width, 0.0), CGFLOAT_MAX), nullptr);
    return {size.width, size.height};
}

Size CoreTextMetrics::measure(const std::string& text, const Font& font) const {
    const Line measured = line(text, font, nullptr);
    return {measured.width, measured.height()};
}

Size CoreTextMetrics::wrappedSize(const std::string& text, const Font& font, double width) const {
    // A framesetter gives empty text no lines; like a single line, it is one empty line.
    if (text.empty()) return measure(text, font);
    return fittingSize(framesetter(text, font, nullptr).get(), width);
}

}  // namespace velloquart::macos
