// <inttypes.h> on top of glibc's, with the format macros of the types whose definition differs on
// the macOS target (see stdint.h here): the 64-bit ones and the fast 16- and 32-bit ones, whose
// glibc spellings ("ld") would not match long long or short. The others spell the same on both.
// Each comes from the compiler's description of the target (__INT64_FMTd__ …). For the compile
// check only (see MacOSCheck/README.md).
#include_next <inttypes.h>

#ifndef VELLOQUART_CHECK_INTTYPES_H
#define VELLOQUART_CHECK_INTTYPES_H

#undef PRId64
#define PRId64 __INT64_FMTd__
#undef PRIi64
#define PRIi64 __INT64_FMTi__
#undef PRIo64
#define PRIo64 __UINT64_FMTo__
#undef PRIu64
#define PRIu64 __UINT64_FMTu__
#undef PRIx64
#define PRIx64 __UINT64_FMTx__
#undef PRIX64
#define PRIX64 __UINT64_FMTX__
#undef SCNd64
#define SCNd64 __INT64_FMTd__
#undef SCNi64
#define SCNi64 __INT64_FMTi__
#undef SCNo64
#define SCNo64 __UINT64_FMTo__
#undef SCNu64
#define SCNu64 __UINT64_FMTu__
#undef SCNx64
#define SCNx64 __UINT64_FMTx__

#undef PRIdLEAST64
#define PRIdLEAST64 __INT_LEAST64_FMTd__
#undef PRIiLEAST64
#define PRIiLEAST64 __INT_LEAST64_FMTi__
#undef PRIoLEAST64
#define PRIoLEAST64 __UINT_LEAST64_FMTo__
#undef PRIuLEAST64
#define PRIuLEAST64 __UINT_LEAST64_FMTu__
#undef PRIxLEAST64
#define PRIxLEAST64 __UINT_LEAST64_FMTx__
#undef PRIXLEAST64
#define PRIXLEAST64 __UINT_LEAST64_FMTX__
#undef SCNdLEAST64
#define SCNdLEAST64 __INT_LEAST64_FMTd__
#undef SCNiLEAST64
#define SCNiLEAST64 __INT_LEAST64_FMTi__
#undef SCNoLEAST64
#define SCNoLEAST64 __UINT_LEAST64_FMTo__
#undef SCNuLEAST64
#define SCNuLEAST64 __UINT_LEAST64_FMTu__
#undef SCNxLEAST64
#define SCNxLEAST64 __UINT_LEAST64_FMTx__

#undef PRIdFAST16
#define PRIdFAST16 __INT_FAST16_FMTd__
#undef PRIiFAST16
#define PRIiFAST16 __INT_FAST16_FMTi__
#undef PRIoFAST16
#define PRIoFAST16 __UINT_FAST16_FMTo__
#undef PRIuFAST16
#define PRIuFAST16 __UINT_FAST16_FMTu__
#undef PRIxFAST16
#define PRIxFAST16 __UINT_FAST16_FMTx__
#undef PRIXFAST16
#define PRIXFAST16 __UINT_FAST16_FMTX__
#undef SCNdFAST16
#define SCNdFAST16 __INT_FAST16_FMTd__
#undef SCNiFAST16
#define SCNiFAST16 __INT_FAST16_FMTi__
#undef SCNoFAST16
#define SCNoFAST16 __UINT_FAST16_FMTo__
#undef SCNuFAST16
#define SCNuFAST16 __UINT_FAST16_FMTu__
#undef SCNxFAST16
#define SCNxFAST16 __UINT_FAST16_FMTx__

#undef PRIdFAST32
#define PRIdFAST32 __INT_FAST32_FMTd__
#undef PRIiFAST32
#define PRIiFAST32 __INT_FAST32_FMTi__
#undef PRIoFAST32
#define PRIoFAST32 __UINT_FAST32_FMTo__
#undef PRIuFAST32
#define PRIuFAST32 __UINT_FAST32_FMTu__
#undef PRIxFAST32
#define PRIxFAST32 __UINT_FAST32_FMTx__
#undef PRIXFAST32
#define PRIXFAST32 __UINT_FAST32_FMTX__
#undef SCNdFAST32
#define SCNdFAST32 __INT_FAST32_FMTd__
#undef SCNiFAST32
#define SCNiFAST32 __INT_FAST32_FMTi__
#undef SCNoFAST32
#define SCNoFAST32 __UINT_FAST32_FMTo__
#undef SCNuFAST32
#define SCNuFAST32 __UINT_FAST32_FMTu__
#undef SCNxFAST32
#define SCNxFAST32 __UINT_FAST32_FMTx__

#undef PRIdFAST64
#define PRIdFAST64 __INT_FAST64_FMTd__
#undef PRIiFAST64
#define PRIiFAST64 __INT_FAST64_FMTi__
#undef PRIoFAST64
#define PRIoFAST64 __UINT_FAST64_FMTo__
#undef PRIuFAST64
#define PRIuFAST64 __UINT_FAST64_FMTu__
#undef PRIxFAST64
#define PRIxFAST64 __UINT_FAST64_FMTx__
#undef PRIXFAST64
#define PRIXFAST64 __UINT_FAST64_FMTX__
#undef SCNdFAST64
#define SCNdFAST64 __INT_FAST64_FMTd__
#undef SCNiFAST64
#define SCNiFAST64 __INT_FAST64_FMTi__
#undef SCNoFAST64
#define SCNoFAST64 __UINT_FAST64_FMTo__
#undef SCNuFAST64
#define SCNuFAST64 __UINT_FAST64_FMTu__
#undef SCNxFAST64
#define SCNxFAST64 __UINT_FAST64_FMTx__

#endif
