// Core Graphics keyboard events, posting and the session event tap, declared from Apple's public
// documentation for the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once
#include <CoreFoundation/CoreFoundation.h>

typedef struct VQ_BRIDGED(id) __CGEvent* CGEventRef;
typedef struct VQ_BRIDGED(id) __CGEventSource* CGEventSourceRef;
typedef struct __CGEventTapProxy* CGEventTapProxy;

typedef uint16_t CGKeyCode;
typedef uint64_t CGEventMask;
typedef uint64_t CGEventFlags;
typedef uint32_t CGEventType;

typedef CF_ENUM(uint32_t, CGEventField) {
    kCGKeyboardEventKeycode = 9,
    kCGEventSourceUserData = 42,
};

typedef CF_ENUM(int32_t, CGEventSourceStateID) {
    kCGEventSourceStatePrivate = -1,
};

typedef CF_ENUM(uint32_t, CGEventTapLocation) {
    kCGSessionEventTap = 1,
};

typedef CF_ENUM(uint32_t, CGEventTapPlacement) {
    kCGHeadInsertEventTap = 0,
};

typedef CF_ENUM(uint32_t, CGEventTapOptions) {
    kCGEventTapOptionDefault = 0,
};

typedef CGEventRef (*CGEventTapCallBack)(CGEventTapProxy proxy, CGEventType type, CGEventRef event, void* userInfo);

VQ_EXTERN_C CGEventSourceRef CGEventSourceCreate(CGEventSourceStateID stateID) CF_RETURNS_RETAINED;
VQ_EXTERN_C CGEventRef CGEventCreateKeyboardEvent(CGEventSourceRef source, CGKeyCode virtualKey,
                                                  bool keyDown) CF_RETURNS_RETAINED;
VQ_EXTERN_C CGEventFlags CGEventGetFlags(CGEventRef event);
VQ_EXTERN_C void CGEventSetFlags(CGEventRef event, CGEventFlags flags);
VQ_EXTERN_C void CGEventKeyboardSetUnicodeString(CGEventRef event, UniCharCount stringLength,
                                                 const UniChar* unicodeString);
VQ_EXTERN_C int64_t CGEventGetIntegerValueField(CGEventRef event, CGEventField field);
VQ_EXTERN_C void CGEventSetIntegerValueField(CGEventRef event, CGEventField field, int64_t value);
VQ_EXTERN_C void CGEventPostToPid(pid_t pid, CGEventRef event);

VQ_EXTERN_C CFMachPortRef CGEventTapCreate(CGEventTapLocation tap, CGEventTapPlacement place, CGEventTapOptions options,
                                           CGEventMask eventsOfInterest, CGEventTapCallBack callback,
                                           void* userInfo) CF_RETURNS_RETAINED;
VQ_EXTERN_C void CGEventTapEnable(CFMachPortRef tap, bool enable);
