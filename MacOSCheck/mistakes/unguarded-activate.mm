// Must not compile: -[NSApplication activate] is new in macOS 14, so on a macOS 13 target it needs an
// availability check.
#import <AppKit/AppKit.h>

void bringToFront(void) { [NSApp activate]; }
