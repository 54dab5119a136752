// GNUstep's AppKit, plus the members of Apple's AppKit that GNUstep lacks and the backend uses.
#pragma once
#include_next <AppKit/AppKit.h>
#include <AppKitAdditions/Display.h>
#include <AppKitAdditions/Shell.h>
#include <AppKitAdditions/System.h>
#include <ApplicationServices/ApplicationServices.h>
#include <Foundation/Foundation.h>
