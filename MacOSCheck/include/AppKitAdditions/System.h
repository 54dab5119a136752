// AppKit members the system services (workspace) use that GNUstep lacks.
#pragma once

VQ_EXTERN_C NSNotificationName const NSWorkspaceDidActivateApplicationNotification;
VQ_EXTERN_C NSString* const NSWorkspaceApplicationKey;
