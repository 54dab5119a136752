// The displays as AppKit reports them, on a runner with at least one display: the primary screen
// first at the origin of the global coordinates, each visible frame inside its screen, the main
// screen one of them.
#import <AppKit/AppKit.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "VelloquartMacOS/Display/MacScreens.h"

namespace velloquart {
namespace {

bool within(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() && inner.maxX() <= outer.maxX() &&
           inner.maxY() <= outer.maxY();
}

TEST(MacScreens, ThePrimaryScreenComesFirstAndEveryVisibleFrameLiesInItsScreen) {
    const macos::MacScreens screens;
    const auto all = screens.screens();
    ASSERT_FALSE(all.empty()) << "the runner has a display";
    EXPECT_EQ(all.front().frame.x, 0);
    EXPECT_EQ(all.front().frame.y, 0);
    for (const Screen& screen : all) {
        EXPECT_GT(screen.frame.width, 0);
        EXPECT_GT(screen.frame.height, 0);
        EXPECT_TRUE(within(screen.visibleFrame, screen.frame));
        EXPECT_GT(screen.visibleFrame.height, 0);
    }
    // The menu bar lies on the primary screen and is not part of its visible frame.
    EXPECT_LT(all.front().visibleFrame.maxY(), all.front().frame.maxY());
}

TEST(MacScreens, TheMainScreenIsOneOfTheScreens) {
    const macos::MacScreens screens;
    const auto main = screens.mainScreen();
    if (!main) GTEST_SKIP() << "AppKit names no main screen in this session";
    const auto all = screens.screens();
    EXPECT_NE(std::ranges::find(all, *main), all.end());
}

}  // namespace
}  // namespace velloquart
