// GNUstep's Foundation, plus what Apple's Foundation brings in with it: Core Foundation and dispatch.
#pragma once
#include <CoreFoundation/CoreFoundation.h>
#include_next <Foundation/Foundation.h>
#include <FoundationAdditions.h>
#include <dispatch/dispatch.h>

// Apple's availability annotation, for one platform: API_AVAILABLE(macos(14.0)).
#define VQ_AVAILABLE_macos(version) availability(macos, introduced = version)
#define API_AVAILABLE(platform) __attribute__((VQ_AVAILABLE_##platform))
