// The one function of Darwin's <mach-o/dyld.h> the portable code uses. Signature as in Apple's dyld
// manual page. For the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
// FileSystemFolders finds the installed program's resource folder beside the executable with it.
int _NSGetExecutablePath(char* buffer, uint32_t* size);
#ifdef __cplusplus
}
#endif
