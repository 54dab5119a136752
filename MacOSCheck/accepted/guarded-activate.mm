// Must compile: the newer activation call behind an availability check, the older one before it.
#import <AppKit/AppKit.h>

void bringToFront(void) {
    if (@available(macOS 14.0, *)) {
        [NSApp activate];
    } else {
        [NSApp activateIgnoringOtherApps:YES];
    }
}
