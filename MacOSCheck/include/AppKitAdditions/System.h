// AppKit members the system services (workspace) use that GNUstep lacks, declared from Apple's
// public documentation for the compile check only (see MacOSCheck/README.md). Not Apple's header.
#pragma once

NS_ASSUME_NONNULL_BEGIN

VQ_EXTERN_C NSNotificationName const NSWorkspaceDidActivateApplicationNotification;
VQ_EXTERN_C NSString* const NSWorkspaceApplicationKey;

// GNUstep declares it without nullability; Apple's is audited.
@interface NSWorkspace (VQSystem)
- (BOOL)openURL:(NSURL*)url;
@end
NS_ASSUME_NONNULL_END
