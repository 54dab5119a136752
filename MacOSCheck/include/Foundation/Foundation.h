// GNUstep's Foundation, plus what Apple's Foundation brings in with it: Core Foundation and dispatch.
#pragma once
#include <CoreFoundation/CoreFoundation.h>
#include_next <Foundation/Foundation.h>
#include <FoundationAdditions.h>
#include <dispatch/dispatch.h>

// Apple's availability annotations, for one platform: API_AVAILABLE(macos(14.0)),
// API_DEPRECATED("why", macos(10.0, 14.0)), API_DEPRECATED_WITH_REPLACEMENT("newName", macos(10.0, 10.14)).
#define VQ_AVAILABLE_macos(version) availability(macos, introduced = version)
#define API_AVAILABLE(platform) __attribute__((VQ_AVAILABLE_##platform))
#define VQ_DEPRECATED_macos(introducedIn, deprecatedIn) \
    availability(macos, introduced = introducedIn, deprecated = deprecatedIn
#define API_DEPRECATED(why, platform) __attribute__((VQ_DEPRECATED_##platform, message = why)))
#define API_DEPRECATED_WITH_REPLACEMENT(newName, platform) \
    __attribute__((VQ_DEPRECATED_##platform, replacement = newName)))

// Apple's nil is C++'s null pointer, which converts to any pointer (a SEL too), not GCC's (id)0.
#ifdef __cplusplus
#undef nil
#define nil nullptr
#endif
