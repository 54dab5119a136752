// Must not compile: an AppKit name deprecated before the macOS 13 target (NSOnState gave way to
// NSControlStateValueOn in macOS 10.14).
#import <AppKit/AppKit.h>

void check(NSMenuItem* item) { item.state = NSOnState; }
