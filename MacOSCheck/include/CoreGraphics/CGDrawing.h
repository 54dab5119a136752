// Core Graphics geometry, colours, bitmap contexts and paths, declared from Apple's public
// documentation for the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once
#include <CoreFoundation/CoreFoundation.h>
