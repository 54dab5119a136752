// Core Foundation as the macOS backend uses it, declared from Apple's public documentation for the
// compile check only (see MacOSCheck/README.md). Not Apple's header; on a Mac the SDK's is used.
#pragma once
#include <stdbool.h>
#include <stdint.h>
#include <sys/types.h>

#ifdef __cplusplus
#define VQ_EXTERN_C extern "C"
#else
#define VQ_EXTERN_C extern
#endif

// Toll-free bridged types, so ARC demands a bridge cast between them and their Objective-C class.
#define VQ_BRIDGED(T) __attribute__((objc_bridge(T)))
#define VQ_BRIDGED_MUTABLE(T) __attribute__((objc_bridge_mutable(T)))
#define CF_RETURNS_RETAINED __attribute__((cf_returns_retained))
#define CF_RETURNS_NOT_RETAINED __attribute__((cf_returns_not_retained))
#define CF_ENUM(type, name) \
    enum name : type name;  \
    enum name : type
// In C++ an options type is its integer type, so that its values combine without casts; the enum only
// names the flags.
#define CF_OPTIONS(type, name) \
    type name;                 \
    enum : name
// The audited interfaces: every pointer in between is non-null unless it says otherwise.
#define CF_ASSUME_NONNULL_BEGIN _Pragma("clang assume_nonnull begin")
#define CF_ASSUME_NONNULL_END _Pragma("clang assume_nonnull end")

typedef unsigned char Boolean;
typedef unsigned char UInt8;
typedef uint16_t UInt16;
typedef uint32_t UInt32;
typedef int32_t SInt32;
typedef int64_t SInt64;
typedef uint64_t UInt64;
typedef SInt32 OSStatus;
typedef UInt16 UniChar;
typedef unsigned long UniCharCount;

typedef long CFIndex;
typedef unsigned long CFTypeID;
typedef unsigned long CFOptionFlags;
typedef const void* CFTypeRef;
typedef double CFTimeInterval;

typedef const struct VQ_BRIDGED(NSString) __CFString* CFStringRef;
typedef struct VQ_BRIDGED_MUTABLE(NSMutableString) __CFString* CFMutableStringRef;
typedef const struct VQ_BRIDGED(NSArray) __CFArray* CFArrayRef;
typedef struct VQ_BRIDGED_MUTABLE(NSMutableArray) __CFArray* CFMutableArrayRef;
typedef const struct VQ_BRIDGED(NSDictionary) __CFDictionary* CFDictionaryRef;
typedef struct VQ_BRIDGED_MUTABLE(NSMutableDictionary) __CFDictionary* CFMutableDictionaryRef;
typedef const struct VQ_BRIDGED(NSNumber) __CFBoolean* CFBooleanRef;
typedef const struct VQ_BRIDGED(NSNumber) __CFNumber* CFNumberRef;
typedef const struct VQ_BRIDGED(NSData) __CFData* CFDataRef;
typedef const struct VQ_BRIDGED(NSAttributedString) __CFAttributedString* CFAttributedStringRef;
typedef const struct VQ_BRIDGED(NSURL) __CFURL* CFURLRef;
typedef const struct __CFAllocator* CFAllocatorRef;
typedef struct __CFRunLoop* CFRunLoopRef;
typedef struct __CFRunLoopSource* CFRunLoopSourceRef;
typedef struct VQ_BRIDGED(NSMachPort) __CFMachPort* CFMachPortRef;
typedef CFStringRef CFRunLoopMode;

typedef struct {
    CFIndex location;
    CFIndex length;
} CFRange;
static inline CFRange CFRangeMake(CFIndex location, CFIndex length) {
    CFRange range = {location, length};
    return range;
}

typedef UInt32 CFStringEncoding;
enum { kCFStringEncodingUTF8 = 0x08000100, kCFStringEncodingUnicode = 0x0100 };

typedef CF_ENUM(CFIndex, CFNumberType) {
    kCFNumberSInt32Type = 3,
    kCFNumberSInt64Type = 4,
    kCFNumberFloat64Type = 6,
    kCFNumberDoubleType = 13,
    kCFNumberCFIndexType = 14,
};

typedef struct {
    CFIndex version;
    void* retain;
    void* release;
    void* copyDescription;
    void* equal;
    void* hash;
} CFDictionaryKeyCallBacks;
typedef struct {
    CFIndex version;
    void* retain;
    void* release;
    void* copyDescription;
    void* equal;
} CFDictionaryValueCallBacks;
typedef struct {
    CFIndex version;
    void* retain;
    void* release;
    void* copyDescription;
    void* equal;
} CFArrayCallBacks;

VQ_EXTERN_C const CFAllocatorRef kCFAllocatorDefault;
VQ_EXTERN_C const CFBooleanRef kCFBooleanTrue;
VQ_EXTERN_C const CFBooleanRef kCFBooleanFalse;
VQ_EXTERN_C const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks;
VQ_EXTERN_C const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks;
VQ_EXTERN_C const CFArrayCallBacks kCFTypeArrayCallBacks;
VQ_EXTERN_C const CFRunLoopMode kCFRunLoopCommonModes;
VQ_EXTERN_C const CFRunLoopMode kCFRunLoopDefaultMode;

VQ_EXTERN_C CFTypeRef CFRetain(CFTypeRef cf);
VQ_EXTERN_C void CFRelease(CFTypeRef cf);
VQ_EXTERN_C Boolean CFEqual(CFTypeRef cf1, CFTypeRef cf2);
VQ_EXTERN_C CFTypeID CFGetTypeID(CFTypeRef cf);

VQ_EXTERN_C CFTypeID CFStringGetTypeID(void);
VQ_EXTERN_C CFStringRef CFStringCreateWithBytes(CFAllocatorRef alloc, const UInt8* bytes, CFIndex numBytes,
                                                CFStringEncoding encoding,
                                                Boolean isExternalRepresentation) CF_RETURNS_RETAINED;
VQ_EXTERN_C CFStringRef CFStringCreateWithCharacters(CFAllocatorRef alloc, const UniChar* chars,
                                                     CFIndex numChars) CF_RETURNS_RETAINED;
VQ_EXTERN_C CFIndex CFStringGetLength(CFStringRef theString);
VQ_EXTERN_C void CFStringGetCharacters(CFStringRef theString, CFRange range, UniChar* buffer);
VQ_EXTERN_C CFIndex CFStringGetBytes(CFStringRef theString, CFRange range, CFStringEncoding encoding, UInt8 lossByte,
                                     Boolean isExternalRepresentation, UInt8* buffer, CFIndex maxBufLen,
                                     CFIndex* usedBufLen);

VQ_EXTERN_C CFTypeID CFArrayGetTypeID(void);
VQ_EXTERN_C CFArrayRef CFArrayCreate(CFAllocatorRef allocator, const void** values, CFIndex numValues,
                                     const CFArrayCallBacks* callBacks) CF_RETURNS_RETAINED;
VQ_EXTERN_C CFIndex CFArrayGetCount(CFArrayRef theArray);
VQ_EXTERN_C const void* CFArrayGetValueAtIndex(CFArrayRef theArray, CFIndex idx);

VQ_EXTERN_C CFDictionaryRef CFDictionaryCreate(CFAllocatorRef allocator, const void** keys, const void** values,
                                               CFIndex numValues, const CFDictionaryKeyCallBacks* keyCallBacks,
                                               const CFDictionaryValueCallBacks* valueCallBacks) CF_RETURNS_RETAINED;

VQ_EXTERN_C CFTypeID CFBooleanGetTypeID(void);
VQ_EXTERN_C Boolean CFBooleanGetValue(CFBooleanRef boolean);

VQ_EXTERN_C CFTypeID CFNumberGetTypeID(void);
VQ_EXTERN_C CFNumberRef CFNumberCreate(CFAllocatorRef allocator, CFNumberType theType,
                                       const void* valuePtr) CF_RETURNS_RETAINED;
VQ_EXTERN_C Boolean CFNumberGetValue(CFNumberRef number, CFNumberType theType, void* valuePtr);

VQ_EXTERN_C CFTypeID CFDataGetTypeID(void);
VQ_EXTERN_C CFIndex CFDataGetLength(CFDataRef theData);
VQ_EXTERN_C const UInt8* CFDataGetBytePtr(CFDataRef theData);
VQ_EXTERN_C CFDataRef CFDataCreate(CFAllocatorRef allocator, const UInt8* bytes, CFIndex length) CF_RETURNS_RETAINED;

VQ_EXTERN_C CFAttributedStringRef CFAttributedStringCreate(CFAllocatorRef alloc, CFStringRef str,
                                                           CFDictionaryRef attributes) CF_RETURNS_RETAINED;

VQ_EXTERN_C CFRunLoopRef CFRunLoopGetCurrent(void);
VQ_EXTERN_C CFRunLoopRef CFRunLoopGetMain(void);
VQ_EXTERN_C void CFRunLoopRun(void);
VQ_EXTERN_C void CFRunLoopStop(CFRunLoopRef rl);
VQ_EXTERN_C void CFRunLoopWakeUp(CFRunLoopRef rl);
VQ_EXTERN_C void CFRunLoopAddSource(CFRunLoopRef rl, CFRunLoopSourceRef source, CFRunLoopMode mode);
VQ_EXTERN_C void CFRunLoopRemoveSource(CFRunLoopRef rl, CFRunLoopSourceRef source, CFRunLoopMode mode);
VQ_EXTERN_C void CFRunLoopSourceInvalidate(CFRunLoopSourceRef source);
VQ_EXTERN_C void CFRunLoopPerformBlock(CFRunLoopRef rl, CFTypeRef mode, void (^block)(void));

VQ_EXTERN_C CFRunLoopSourceRef CFMachPortCreateRunLoopSource(CFAllocatorRef allocator, CFMachPortRef port,
                                                             CFIndex order) CF_RETURNS_RETAINED;
VQ_EXTERN_C void CFMachPortInvalidate(CFMachPortRef port);
VQ_EXTERN_C Boolean CFMachPortIsValid(CFMachPortRef port);
