// Core Graphics geometry, colours, paths and bitmap contexts, declared from Apple's public
// documentation for the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once
#include <CoreFoundation/CoreFoundation.h>
#include <stddef.h>
// NOTE: on Apple, NSPoint, NSSize and NSRect are CGPoint, CGSize and CGRect. GNUstep defines only the
// NS names (and CGFloat), so the CG names are made the same types here, as code written for Apple expects.
#import <Foundation/NSGeometry.h>

typedef NSPoint CGPoint;
typedef NSSize CGSize;
typedef NSRect CGRect;

static inline CGSize CGSizeMake(CGFloat width, CGFloat height) {
    CGSize size = {width, height};
    return size;
}
static inline CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height) {
    CGRect rect = {{x, y}, {width, height}};
    return rect;
}
VQ_EXTERN_C CGRect CGRectStandardize(CGRect rect);

typedef struct {
    CGFloat a, b, c, d;
    CGFloat tx, ty;
} CGAffineTransform;
VQ_EXTERN_C const CGAffineTransform CGAffineTransformIdentity;

// The same declaration as GNUstep's NSGraphicsContext.h makes.
typedef struct CGContext* CGContextRef;
typedef struct CGColor* CGColorRef;
typedef struct CGColorSpace* CGColorSpaceRef;
typedef const struct CGPath* CGPathRef;

VQ_EXTERN_C const CFStringRef kCGColorSpaceSRGB;
VQ_EXTERN_C CGColorSpaceRef CGColorSpaceCreateWithName(CFStringRef name) CF_RETURNS_RETAINED;
VQ_EXTERN_C CGColorRef CGColorCreateSRGB(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) CF_RETURNS_RETAINED;

VQ_EXTERN_C CGPathRef CGPathCreateWithRect(CGRect rect, const CGAffineTransform* transform) CF_RETURNS_RETAINED;
VQ_EXTERN_C CGPathRef CGPathCreateWithRoundedRect(CGRect rect, CGFloat cornerWidth, CGFloat cornerHeight,
                                                  const CGAffineTransform* transform) CF_RETURNS_RETAINED;
VQ_EXTERN_C CGPathRef CGPathCreateWithEllipseInRect(CGRect rect,
                                                    const CGAffineTransform* transform) CF_RETURNS_RETAINED;

VQ_EXTERN_C void CGContextSaveGState(CGContextRef c);
VQ_EXTERN_C void CGContextRestoreGState(CGContextRef c);
VQ_EXTERN_C void CGContextSetFillColorWithColor(CGContextRef c, CGColorRef color);
VQ_EXTERN_C void CGContextSetStrokeColorWithColor(CGContextRef c, CGColorRef color);
VQ_EXTERN_C void CGContextSetLineWidth(CGContextRef c, CGFloat width);
VQ_EXTERN_C void CGContextFillRect(CGContextRef c, CGRect rect);
VQ_EXTERN_C void CGContextAddPath(CGContextRef c, CGPathRef path);
VQ_EXTERN_C void CGContextFillPath(CGContextRef c);
VQ_EXTERN_C void CGContextStrokePath(CGContextRef c);
VQ_EXTERN_C void CGContextClipToRect(CGContextRef c, CGRect rect);
VQ_EXTERN_C void CGContextSetTextMatrix(CGContextRef c, CGAffineTransform t);
VQ_EXTERN_C void CGContextSetTextPosition(CGContextRef c, CGFloat x, CGFloat y);

typedef CF_ENUM(uint32_t, CGImageAlphaInfo) {
    kCGImageAlphaPremultipliedLast = 1,
};
typedef CF_OPTIONS(uint32_t, CGBitmapInfo) {
    kCGBitmapByteOrder32Big = 4 << 12,
};
VQ_EXTERN_C CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                               size_t bytesPerRow, CGColorSpaceRef space,
                                               uint32_t bitmapInfo) CF_RETURNS_RETAINED;
