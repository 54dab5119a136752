// <ctype.h> as libc++ expects it on Darwin, on top of glibc's. For the compile check only (see
// MacOSCheck/README.md). Not Apple's header.

// glibc's macro forms of isxdigit_l and the like read the locale object's fields, while libc++ on
// Darwin passes 0 for the C locale; with this glibc declares only the functions, as Darwin does.
#ifndef __NO_CTYPE
#define __NO_CTYPE 1
#endif
#include_next <ctype.h>

#ifndef VELLOQUART_CHECK_CTYPE_MASKS
#define VELLOQUART_CHECK_CTYPE_MASKS
// The character-class bits of Darwin's ctype table, which libc++'s ctype_base::mask takes its
// values from on Darwin (space, print, cntrl, upper, lower, alpha, digit, punct, xdigit, blank). For
// a compile only their being distinct bits matters.
#define _CTYPE_A 0x00000100L
#define _CTYPE_C 0x00000200L
#define _CTYPE_D 0x00000400L
#define _CTYPE_L 0x00001000L
#define _CTYPE_P 0x00002000L
#define _CTYPE_S 0x00004000L
#define _CTYPE_U 0x00008000L
#define _CTYPE_X 0x00010000L
#define _CTYPE_B 0x00020000L
#define _CTYPE_R 0x00040000L
#endif
