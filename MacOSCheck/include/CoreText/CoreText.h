// Core Text: fonts, attributed-string lines and framesetters, declared from Apple's public
// documentation for the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once
#include <CoreFoundation/CoreFoundation.h>
#include <CoreGraphics/CGDrawing.h>

typedef const struct VQ_BRIDGED(NSFont) __CTFont* CTFontRef;
typedef const struct __CTLine* CTLineRef;
typedef const struct __CTFramesetter* CTFramesetterRef;
typedef const struct __CTFrame* CTFrameRef;

VQ_EXTERN_C const CFStringRef kCTFontAttributeName;
VQ_EXTERN_C const CFStringRef kCTForegroundColorAttributeName;

VQ_EXTERN_C CGFloat CTFontGetAscent(CTFontRef font);
VQ_EXTERN_C CGFloat CTFontGetDescent(CTFontRef font);
VQ_EXTERN_C CGFloat CTFontGetLeading(CTFontRef font);

VQ_EXTERN_C CTLineRef CTLineCreateWithAttributedString(CFAttributedStringRef attrString) CF_RETURNS_RETAINED;
VQ_EXTERN_C double CTLineGetTypographicBounds(CTLineRef line, CGFloat* ascent, CGFloat* descent, CGFloat* leading);
VQ_EXTERN_C CFIndex CTLineGetGlyphCount(CTLineRef line);
VQ_EXTERN_C void CTLineDraw(CTLineRef line, CGContextRef context);

VQ_EXTERN_C CTFramesetterRef CTFramesetterCreateWithAttributedString(CFAttributedStringRef attrString)
    CF_RETURNS_RETAINED;
VQ_EXTERN_C CGSize CTFramesetterSuggestFrameSizeWithConstraints(CTFramesetterRef framesetter, CFRange stringRange,
                                                                CFDictionaryRef frameAttributes, CGSize constraints,
                                                                CFRange* fitRange);
VQ_EXTERN_C CTFrameRef CTFramesetterCreateFrame(CTFramesetterRef framesetter, CFRange stringRange, CGPathRef path,
                                                CFDictionaryRef frameAttributes) CF_RETURNS_RETAINED;
VQ_EXTERN_C void CTFrameDraw(CTFrameRef frame, CGContextRef context);
