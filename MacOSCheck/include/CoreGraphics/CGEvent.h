// Core Graphics keyboard events, posting and the session event tap, declared from Apple's public
// documentation for the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once
#include <CoreFoundation/CoreFoundation.h>
