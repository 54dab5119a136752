// Core Text: fonts, attributed-string lines and framesetters, declared from Apple's public documentation for the
// compile check only (see MacOSCheck/README.md). Not Apple's header; on a Mac the SDK's is used.
#pragma once
#include <CoreFoundation/CoreFoundation.h>
