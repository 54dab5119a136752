// The locale-taking C functions libc++ calls on Darwin, which declares them in <xlocale.h> (glibc has
// some of them only as GNU extensions, the printf/scanf ones not at all). Signatures as in Apple's
// xlocale manual pages. For the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once
#include <locale.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// libc++'s num_get reads integers and floating-point numbers in the C locale with these.
long long strtoll_l(const char* string, char** end, int base, locale_t locale);
unsigned long long strtoull_l(const char* string, char** end, int base, locale_t locale);
float strtof_l(const char* string, char** end, locale_t locale);
double strtod_l(const char* string, char** end, locale_t locale);
long double strtold_l(const char* string, char** end, locale_t locale);
// libc++'s num_put and money_put format numbers with these; num_get reads a pointer with sscanf_l.
int snprintf_l(char* buffer, size_t size, locale_t locale, const char* format, ...);
int asprintf_l(char** result, locale_t locale, const char* format, ...);
int sscanf_l(const char* string, locale_t locale, const char* format, ...);

#ifdef __cplusplus
}
#endif
