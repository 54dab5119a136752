// The accessibility interface (AXUIElement, AXValue, process trust), declared from Apple's public
// documentation for the compile check only (see MacOSCheck/README.md). Not Apple's header; on a Mac
// the SDK's is used.
#pragma once
#include <CoreFoundation/CoreFoundation.h>
#include <CoreGraphics/CoreGraphics.h>

typedef const struct VQ_BRIDGED(id) __AXUIElement* AXUIElementRef;
typedef const struct VQ_BRIDGED(id) __AXValue* AXValueRef;

typedef CF_ENUM(int32_t, AXError) {
    kAXErrorSuccess = 0,
    kAXErrorFailure = -25200,
    kAXErrorNoValue = -25212,
};

typedef CF_ENUM(UInt32, AXValueType) {
    kAXValueTypeCGPoint = 1,
    kAXValueTypeCGSize = 2,
    kAXValueTypeCGRect = 3,
    kAXValueTypeCFRange = 4,
    kAXValueTypeAXError = 5,
};

typedef CF_OPTIONS(UInt32, AXCopyMultipleAttributeOptions) {
    kAXCopyMultipleAttributeOptionStopOnError = 0x1,
};

CF_ASSUME_NONNULL_BEGIN

VQ_EXTERN_C CFTypeID AXUIElementGetTypeID(void);
VQ_EXTERN_C AXUIElementRef AXUIElementCreateApplication(pid_t pid) CF_RETURNS_RETAINED;
VQ_EXTERN_C AXError AXUIElementCopyAttributeValue(AXUIElementRef element, CFStringRef attribute,
                                                  CFTypeRef _Nullable* _Nonnull value);
VQ_EXTERN_C AXError AXUIElementCopyMultipleAttributeValues(AXUIElementRef element, CFArrayRef attributes,
                                                           AXCopyMultipleAttributeOptions options,
                                                           CFArrayRef _Nullable* _Nonnull values);
VQ_EXTERN_C AXError AXUIElementCopyActionNames(AXUIElementRef element, CFArrayRef _Nullable* _Nonnull names);
VQ_EXTERN_C AXError AXUIElementPerformAction(AXUIElementRef element, CFStringRef action);
VQ_EXTERN_C AXError AXUIElementSetAttributeValue(AXUIElementRef element, CFStringRef attribute, CFTypeRef value);
VQ_EXTERN_C AXError AXUIElementSetMessagingTimeout(AXUIElementRef element, float timeoutInSeconds);

VQ_EXTERN_C CFTypeID AXValueGetTypeID(void);
VQ_EXTERN_C AXValueRef _Nullable AXValueCreate(AXValueType theType, const void* valuePtr) CF_RETURNS_RETAINED;
VQ_EXTERN_C AXValueType AXValueGetType(AXValueRef value);
VQ_EXTERN_C Boolean AXValueGetValue(AXValueRef value, AXValueType theType, void* valuePtr);

VQ_EXTERN_C Boolean AXIsProcessTrusted(void);
VQ_EXTERN_C Boolean AXIsProcessTrustedWithOptions(CFDictionaryRef _Nullable options);
VQ_EXTERN_C CFStringRef kAXTrustedCheckOptionPrompt;

CF_ASSUME_NONNULL_END
