#include "VelloquartMacOS/Display/CGCanvas.h"

#include <algorithm>
#include <cmath>

#include "VelloquartMacOS/Display/DisplayGeometry.h"

namespace velloquart::macos {
namespace {

// Core Graphics takes straight alpha and premultiplies itself.
CFRef<CGColorRef> sRGB(const Color& color) {
    return CFRef<CGColorRef>::adopt(CGColorCreateSRGB(color.red, color.green, color.blue, color.alpha));
}

CFRef<CGPathRef> outline(const Path& path) {
    const CGRect rect = CGRectStandardize(toCGRect(path.rect));
    if (path.kind == Path::Kind::oval) return CFRef<CGPathRef>::adopt(CGPathCreateWithEllipseInRect(rect, nullptr));
    // NOTE: Core Graphics rejects a corner radius above half the shorter side.
    const double radius = std::clamp(path.cornerRadius, 0.0, std::min(rect.size.width, rect.size.height) / 2);
    return CFRef<CGPathRef>::adopt(CGPathCreateWithRoundedRect(rect, radius, radius, nullptr));
}

}  // namespace

void CGCanvas::fillRect(const Rect& rect, const Color& color) {
    CGContextSetFillColorWithColor(context_, sRGB(color).get());
    CGContextFillRect(context_, toCGRect(rect));
}

void CGCanvas::fill(const Path& path, const Color& color) {
    CGContextAddPath(context_, outline(path).get());
    CGContextSetFillColorWithColor(context_, sRGB(color).get());
    CGContextFillPath(context_);
}

void CGCanvas::stroke(const Path& path, const Color& color, double lineWidth) {
    CGContextAddPath(context_, outline(path).get());
    CGContextSetStrokeColorWithColor(context_, sRGB(color).get());
    CGContextSetLineWidth(context_, lineWidth);
    CGContextStrokePath(context_);
}

void CGCanvas::drawText(const std::string& text, const Font& font, const Color& color, Point origin) {
    const CoreTextMetrics::Line line = CoreTextMetrics::line(text, font, sRGB(color).get());
    // The text matrix is not part of the graphics state and may be anything a previous drawer left.
    CGContextSetTextMatrix(context_, CGAffineTransformIdentity);
    // The line box's top is its ascent above the baseline, as a frame's first line sits in its box.
    CGContextSetTextPosition(context_, origin.x, origin.y + line.height() - line.ascent);
    CTLineDraw(line.line.get(), context_);
}

void CGCanvas::drawText(const std::string& text, const Font& font, const Color& color, const Rect& box) {
    const auto framesetter = CoreTextMetrics::framesetter(text, font, sRGB(color).get());
    // NOTE: a frame leaves out every line that does not fit its path whole. The lines are laid out from
    // the box's top edge in a path tall enough for all of them, and the clip cuts what falls outside.
    const double height =
        std::max(box.height, std::ceil(CoreTextMetrics::fittingSize(framesetter.get(), box.width).height) + 1);
    const auto path = CFRef<CGPathRef>::adopt(
        CGPathCreateWithRect(CGRectMake(box.x, box.maxY() - height, box.width, height), nullptr));
    const auto frame =
        CFRef<CTFrameRef>::adopt(CTFramesetterCreateFrame(framesetter.get(), CFRangeMake(0, 0), path.get(), nullptr));
    CGContextSaveGState(context_);
    CGContextClipToRect(context_, toCGRect(box));
    CGContextSetTextMatrix(context_, CGAffineTransformIdentity);
    CTFrameDraw(frame.get(), context_);
    CGContextRestoreGState(context_);
}

}  // namespace velloquart::macos
