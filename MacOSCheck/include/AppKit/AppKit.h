// GNUstep's AppKit, plus the members of Apple's AppKit that GNUstep lacks and the backend uses.
#pragma once
// GNUstep still offers AppKit's old names as plain constants; Apple's deprecated them before our target.
// They are declared again below as Apple's AppKit has them, so that using one fails the check as it
// warns on a Mac.
#define NSOnState VQ_GNUstepOnState
#define NSOffState VQ_GNUstepOffState
#define NSMixedState VQ_GNUstepMixedState
#define NSBorderlessWindowMask VQ_GNUstepBorderlessWindowMask
#define NSTitledWindowMask VQ_GNUstepTitledWindowMask
#define NSClosableWindowMask VQ_GNUstepClosableWindowMask
#define NSMiniaturizableWindowMask VQ_GNUstepMiniaturizableWindowMask
#define NSResizableWindowMask VQ_GNUstepResizableWindowMask
#define NSUtilityWindowMask VQ_GNUstepUtilityWindowMask
#define NSNonactivatingPanelMask VQ_GNUstepNonactivatingPanelMask
#include_next <AppKit/AppKit.h>
#undef NSOnState
#undef NSOffState
#undef NSMixedState
#undef NSBorderlessWindowMask
#undef NSTitledWindowMask
#undef NSClosableWindowMask
#undef NSMiniaturizableWindowMask
#undef NSResizableWindowMask
#undef NSUtilityWindowMask
#undef NSNonactivatingPanelMask
#include <AppKitAdditions/Deprecated.h>
#include <AppKitAdditions/Display.h>
#include <AppKitAdditions/Shell.h>
#include <AppKitAdditions/System.h>
#include <ApplicationServices/ApplicationServices.h>
#include <Foundation/Foundation.h>
