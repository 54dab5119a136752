#include "VelloquartMacOS/Display/MacScreens.h"

#import <AppKit/AppKit.h>

#include "VelloquartMacOS/Display/DisplayGeometry.h"

namespace velloquart::macos {
namespace {

Screen toScreen(NSScreen* screen) { return {toRect(screen.frame), toRect(screen.visibleFrame)}; }

}  // namespace

std::vector<Screen> MacScreens::screens() const {
    // AppKit lists the primary screen, the one with the menu bar, first.
    std::vector<Screen> all;
    for (NSScreen* screen in [NSScreen screens]) all.push_back(toScreen(screen));
    return all;
}

std::optional<Screen> MacScreens::mainScreen() const {
    NSScreen* main = [NSScreen mainScreen];
    if (!main) return std::nullopt;
    return toScreen(main);
}

}  // namespace velloquart::macos
