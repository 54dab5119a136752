// uint8_t … uint64_t as the macOS target defines them: uint64_t is unsigned long long there,
// unsigned long on 64-bit glibc. Taken from the compiler's description of the target
// (__UINT64_TYPE__ …). Stands in for glibc's header of the same name. For the compile check only
// (see MacOSCheck/README.md).
#ifndef _BITS_STDINT_UINTN_H
#define _BITS_STDINT_UINTN_H 1
typedef __UINT8_TYPE__ uint8_t;
typedef __UINT16_TYPE__ uint16_t;
typedef __UINT32_TYPE__ uint32_t;
typedef __UINT64_TYPE__ uint64_t;
#endif
