// The appearance follows the application's effective appearance, dark or light.
#import <AppKit/AppKit.h>

#include <utility>

#include <gtest/gtest.h>

#include "VelloquartMacOS/Display/MacAppearance.h"
#include "VelloquartMacOS/Support/Strings.h"

namespace velloquart {
namespace {

TEST(MacAppearance, IsDarkExactlyWhenTheApplicationLooksDark) {
    [NSApplication sharedApplication];
    NSAppearance* saved = NSApp.appearance;
    const macos::MacAppearance appearance;
    for (const auto& [name, dark] :
         {std::pair{NSAppearanceNameDarkAqua, true}, std::pair{NSAppearanceNameAqua, false}}) {
        NSApp.appearance = [NSAppearance appearanceNamed:name];
        EXPECT_EQ(appearance.isDark(), dark) << macos::toString(name);
    }
    NSApp.appearance = saved;
}

}  // namespace
}  // namespace velloquart
