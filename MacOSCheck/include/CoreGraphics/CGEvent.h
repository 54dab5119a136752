// Core Graphics keyboard events, posting and the session event tap, declared from Apple's public
// documentation for the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once
#include <CoreFoundation/CoreFoundation.h>

typedef struct VQ_BRIDGED(id) __CGEvent* CGEventRef;
typedef struct VQ_BRIDGED(id) __CGEventSource* CGEventSourceRef;
typedef struct __CGEventTapProxy* CGEventTapProxy;

typedef uint16_t CGKeyCode;
typedef uint64_t CGEventMask;
// The modifier flags and event types the key listener reads (as plain numbers, in EventTap.h).
typedef CF_OPTIONS(uint64_t, CGEventFlags) {
    kCGEventFlagMaskShift = 0x00020000,
    kCGEventFlagMaskControl = 0x00040000,
    kCGEventFlagMaskAlternate = 0x00080000,
    kCGEventFlagMaskCommand = 0x00100000,
};
// A real enumeration in C++: an integer is no event type without a cast.
typedef CF_ENUM(uint32_t, CGEventType) {
    kCGEventLeftMouseDown = 1,
    kCGEventRightMouseDown = 3,
    kCGEventKeyDown = 10,
    kCGEventKeyUp = 11,
    kCGEventFlagsChanged = 12,
    kCGEventOtherMouseDown = 25,
    kCGEventTapDisabledByTimeout = 0xFFFFFFFE,
    kCGEventTapDisabledByUserInput = 0xFFFFFFFF,
};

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

CF_ASSUME_NONNULL_BEGIN

typedef CGEventRef _Nullable (*CGEventTapCallBack)(CGEventTapProxy proxy, CGEventType type, CGEventRef event,
                                                   void* _Nullable userInfo);

VQ_EXTERN_C CGEventSourceRef _Nullable CGEventSourceCreate(CGEventSourceStateID stateID) CF_RETURNS_RETAINED;
VQ_EXTERN_C CGEventRef _Nullable CGEventCreateKeyboardEvent(CGEventSourceRef _Nullable source, CGKeyCode virtualKey,
                                                            bool keyDown) CF_RETURNS_RETAINED;
VQ_EXTERN_C CGEventFlags CGEventGetFlags(CGEventRef _Nullable event);
VQ_EXTERN_C void CGEventSetFlags(CGEventRef _Nullable event, CGEventFlags flags);
VQ_EXTERN_C void CGEventKeyboardSetUnicodeString(CGEventRef _Nullable event, UniCharCount stringLength,
                                                 const UniChar* _Nullable unicodeString);
VQ_EXTERN_C int64_t CGEventGetIntegerValueField(CGEventRef _Nullable event, CGEventField field);
VQ_EXTERN_C void CGEventSetIntegerValueField(CGEventRef _Nullable event, CGEventField field, int64_t value);
VQ_EXTERN_C void CGEventPostToPid(pid_t pid, CGEventRef _Nullable event);

VQ_EXTERN_C CFMachPortRef _Nullable CGEventTapCreate(CGEventTapLocation tap, CGEventTapPlacement place,
                                                     CGEventTapOptions options, CGEventMask eventsOfInterest,
                                                     CGEventTapCallBack callback,
                                                     void* _Nullable userInfo) CF_RETURNS_RETAINED;
VQ_EXTERN_C void CGEventTapEnable(CFMachPortRef tap, bool enable);

CF_ASSUME_NONNULL_END
