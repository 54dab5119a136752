// <pthread.h> with Darwin's one-argument pthread_setname_np, which names the calling thread (glibc's
// takes the thread as well, and only as a GNU extension). Signature as in Apple's pthread manual
// page. For the compile check only (see MacOSCheck/README.md). Not Apple's header.
#include_next <pthread.h>

#ifndef VELLOQUART_CHECK_PTHREAD_SETNAME
#define VELLOQUART_CHECK_PTHREAD_SETNAME
#ifdef __cplusplus
extern "C" {
#endif
// NamedThread names the simulated tap and work threads with it.
int pthread_setname_np(const char* name);
#ifdef __cplusplus
}
#endif
#endif
