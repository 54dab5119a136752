// int8_t … int64_t as the macOS target defines them: int64_t is long long there, long on 64-bit
// glibc. Taken from the compiler's description of the target (__INT64_TYPE__ …). Stands in for
// glibc's header of the same name, which <stdint.h>, <sys/types.h> and others include, so that every
// header agrees. For the compile check only (see MacOSCheck/README.md).
#ifndef _BITS_STDINT_INTN_H
#define _BITS_STDINT_INTN_H 1
typedef __INT8_TYPE__ int8_t;
typedef __INT16_TYPE__ int16_t;
typedef __INT32_TYPE__ int32_t;
typedef __INT64_TYPE__ int64_t;
#endif
