// Must not compile: under ARC an Objective-C object becomes a Core Foundation reference only
// through a bridge cast.
#import <Foundation/Foundation.h>

CFStringRef name(NSString* text) { return (CFStringRef)text; }
