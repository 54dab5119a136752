// The umbrella of the frameworks ApplicationServices brings in: Core Foundation, Core Graphics (with
// its events), the accessibility interface and Core Text.
#pragma once
#include <CoreFoundation/CoreFoundation.h>
#include <CoreGraphics/CoreGraphics.h>
#include <CoreText/CoreText.h>
#include <HIServices/HIServices.h>
