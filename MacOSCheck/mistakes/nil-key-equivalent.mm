// Must not compile: nil for a parameter Apple's AppKit declares non-null (a menu item without a key
// equivalent takes @"").
#import <AppKit/AppKit.h>

NSMenuItem* quitItem(void) {
    return [[NSMenuItem alloc] initWithTitle:@"Quit" action:@selector(terminate:) keyEquivalent:nil];
}
