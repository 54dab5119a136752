// The platform conditionals of a macOS build, for code (GoogleTest's headers) that reads them.
// Declared for the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once
#define TARGET_OS_MAC 1
#define TARGET_OS_OSX 1
#define TARGET_OS_IPHONE 0
#define TARGET_OS_IOS 0
#define TARGET_OS_TV 0
#define TARGET_OS_WATCH 0
#define TARGET_OS_SIMULATOR 0
