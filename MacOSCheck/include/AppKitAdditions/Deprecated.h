// AppKit names deprecated before the macOS 13 target that code is still commonly written with, as
// Apple's public documentation gives them: their replacements, and the release that deprecated them.
// For the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once

NS_ASSUME_NONNULL_BEGIN

static const NSControlStateValue NSOnState API_DEPRECATED_WITH_REPLACEMENT("NSControlStateValueOn",
                                                                           macos(10.0, 10.14)) = NSControlStateValueOn;
static const NSControlStateValue NSOffState API_DEPRECATED_WITH_REPLACEMENT("NSControlStateValueOff",
                                                                            macos(10.0,
                                                                                  10.14)) = NSControlStateValueOff;
static const NSControlStateValue NSMixedState API_DEPRECATED_WITH_REPLACEMENT("NSControlStateValueMixed",
                                                                              macos(10.0,
                                                                                    10.14)) = NSControlStateValueMixed;

static const NSUInteger NSBorderlessWindowMask
    API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskBorderless", macos(10.0, 10.12)) = NSWindowStyleMaskBorderless;
static const NSUInteger NSTitledWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskTitled",
                                                                           macos(10.0,
                                                                                 10.12)) = NSWindowStyleMaskTitled;
static const NSUInteger NSClosableWindowMask API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskClosable",
                                                                             macos(10.0,
                                                                                   10.12)) = NSWindowStyleMaskClosable;
static const NSUInteger NSMiniaturizableWindowMask API_DEPRECATED_WITH_REPLACEMENT(
    "NSWindowStyleMaskMiniaturizable", macos(10.0, 10.12)) = NSWindowStyleMaskMiniaturizable;
static const NSUInteger NSResizableWindowMask
    API_DEPRECATED_WITH_REPLACEMENT("NSWindowStyleMaskResizable", macos(10.0, 10.12)) = NSWindowStyleMaskResizable;
static const NSUInteger NSUtilityWindowMask API_DEPRECATED_WITH_REPLACEMENT(
    "NSWindowStyleMaskUtilityWindow", macos(10.0, 10.12)) = NSWindowStyleMaskUtilityWindow;
static const NSUInteger NSNonactivatingPanelMask API_DEPRECATED_WITH_REPLACEMENT(
    "NSWindowStyleMaskNonactivatingPanel", macos(10.0, 10.12)) = NSWindowStyleMaskNonactivatingPanel;

// The status item's own look gave way to its button's.
@interface NSStatusItem (VQDeprecated)
- (void)setImage:(nullable NSImage*)image API_DEPRECATED("Use the receiver's button.image", macos(10.0, 10.14));
- (void)setTitle:(nullable NSString*)title API_DEPRECATED("Use the receiver's button.title", macos(10.0, 10.14));
- (void)setToolTip:(nullable NSString*)toolTip API_DEPRECATED("Use the receiver's button.toolTip", macos(10.0, 10.14));
- (void)setHighlightMode:(BOOL)highlightMode API_DEPRECATED("Use the receiver's button", macos(10.0, 10.14));
@end

NS_ASSUME_NONNULL_END
