// Must not compile: a selector AppKit does not have (orderFrontRegardles for orderFrontRegardless).
#import <AppKit/AppKit.h>

void show(NSPanel* panel) { [panel orderFrontRegardles]; }
