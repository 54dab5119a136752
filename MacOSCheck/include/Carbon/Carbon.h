// Text input sources and key translation (TIS…, LMGetKbdType, UCKeyTranslate), declared from Apple's
// public documentation for the compile check only (see MacOSCheck/README.md). Not Apple's header; on
// a Mac the SDK's is used.
#pragma once
#include <CoreFoundation/CoreFoundation.h>

typedef UInt32 OptionBits;
enum { noErr = 0 };

typedef struct __TISInputSource* TISInputSourceRef;
VQ_EXTERN_C TISInputSourceRef TISCopyCurrentKeyboardLayoutInputSource(void) CF_RETURNS_RETAINED;
VQ_EXTERN_C void* TISGetInputSourceProperty(TISInputSourceRef inputSource, CFStringRef propertyKey);
VQ_EXTERN_C const CFStringRef kTISPropertyUnicodeKeyLayoutData;
VQ_EXTERN_C const CFStringRef kTISNotifySelectedKeyboardInputSourceChanged;

VQ_EXTERN_C UInt8 LMGetKbdType(void);

// The 'uchr' resource: only ever handled through a pointer to its bytes here.
typedef struct UCKeyboardLayout UCKeyboardLayout;
enum { kUCKeyActionDown = 0 };
VQ_EXTERN_C OSStatus UCKeyTranslate(const UCKeyboardLayout* keyLayoutPtr, UInt16 virtualKeyCode, UInt16 keyAction,
                                    UInt32 modifierKeyState, UInt32 keyboardType, OptionBits keyTranslateOptions,
                                    UInt32* deadKeyState, UniCharCount maxStringLength,
                                    UniCharCount* actualStringLength, UniChar unicodeString[]);
