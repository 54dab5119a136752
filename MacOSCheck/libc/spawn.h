// <spawn.h> with Darwin's posix_spawn flag that closes in the child every descriptor the file actions
// do not name (an Apple extension; glibc has none). Value as in Apple's posix_spawnattr_setflags
// manual page. For the compile check only (see MacOSCheck/README.md). Not Apple's header.
#include_next <spawn.h>

#ifndef POSIX_SPAWN_CLOEXEC_DEFAULT
// ChildProcess passes on only the three standard streams with it.
#define POSIX_SPAWN_CLOEXEC_DEFAULT 0x4000
#endif
