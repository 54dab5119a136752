// Must not compile: an API newer than the macOS 13 target used without an availability check.
#import <Foundation/Foundation.h>

API_AVAILABLE(macos(14.0)) void newerThanTheTarget(void);

void use(void) { newerThanTheTarget(); }
