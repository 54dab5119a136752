#include "VelloquartMacOS/Display/MacAppearance.h"

#import <AppKit/AppKit.h>

namespace velloquart::macos {

bool MacAppearance::isDark() const {
    // The best match rather than the name itself, which may be a variant such as a high-contrast one.
    NSAppearanceName best = [NSApp.effectiveAppearance
        bestMatchFromAppearancesWithNames:@[ NSAppearanceNameDarkAqua, NSAppearanceNameAqua ]];
    return [best isEqualToString:NSAppearanceNameDarkAqua];
}

}  // namespace velloquart::macos
