// The AppKit panels: an NSPanel made with the overlay's settings as they are, its frame in global
// screen coordinates, ordered in and out, and its view drawn at the view's own frame, which the
// panel takes over when asked to redraw.
#import <AppKit/AppKit.h>

#include <gtest/gtest.h>

#include "VelloquartApp/Overlay/OverlayController.h"
#include "VelloquartMacOS/Display/DisplayGeometry.h"
#include "VelloquartMacOS/Display/MacPanels.h"

namespace velloquart {
namespace {

// Keeps how it was last asked to draw.
class ProbeView final : public View {
public:
    void draw(Canvas& /*canvas*/, const Rect& dirty) override {
        ++draws;
        lastDirty = dirty;
    }

    int draws = 0;
    Rect lastDirty;
};

class MacPanelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { [NSApplication sharedApplication]; }

    // Made with the overlay's settings and ordered in, so that it is among the application's windows.
    void makeShownPanel() {
        NSArray* before = [NSApp.windows copy];
        panel = panels.make(OverlayController::panelSettings());
        panel->orderFrontRegardless();
        for (NSWindow* window in NSApp.windows) {
            if ([window isKindOfClass:[NSPanel class]] && ![before containsObject:window]) window_ = window;
        }
        ASSERT_NE(window_, nil) << "the panel is one of the application's windows, and an NSPanel";
    }
    NSView* drawingView() const { return [[window_ contentView] subviews].firstObject; }

    macos::MacPanels panels;
    std::unique_ptr<Panel> panel;
    NSWindow* window_ = nil;
};

TEST_F(MacPanelsTest, TheWindowIsMadeWithTheSettingsAsGiven) {
    makeShownPanel();
    const PanelSettings settings = OverlayController::panelSettings();
    EXPECT_EQ([window_ styleMask], settings.styleMask);
    EXPECT_EQ([window_ isOpaque], settings.opaque);
    EXPECT_EQ([[window_ backgroundColor] alphaComponent], 0) << "clear background";
    EXPECT_EQ([window_ hasShadow], settings.hasShadow);
    EXPECT_EQ([window_ ignoresMouseEvents], settings.ignoresMouseEvents);
    EXPECT_EQ([window_ level], settings.level);
    EXPECT_EQ([window_ collectionBehavior], settings.collectionBehavior);
    EXPECT_EQ([window_ isReleasedWhenClosed], settings.releasedWhenClosed);
    EXPECT_FALSE([window_ hidesOnDeactivate]) << "it stays when another application is active";
}

TEST_F(MacPanelsTest, FrameAndVisibilityAreTheWindows) {
    makeShownPanel();
    const Rect frame{100, 120, 300, 200};
    panel->setFrame(frame, false);
    EXPECT_EQ(panel->frame(), frame);
    EXPECT_EQ(macos::toRect([window_ frame]), frame);
    EXPECT_TRUE(panel->isVisible());
    panel->orderOut();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE([window_ isVisible]);
    panel->orderFrontRegardless();
    EXPECT_TRUE([window_ isVisible]);
}

TEST_F(MacPanelsTest, TheViewIsDrawnAtItsOwnFrameWhichARedrawTakesOver) {
    makeShownPanel();
    panel->setFrame({100, 120, 300, 200}, false);
    auto view = std::make_shared<ProbeView>();
    view->setFrame({10, 20, 200, 100});
    panel->setContentView(view);
    EXPECT_EQ(panel->contentView(), view);
    ASSERT_EQ([[window_ contentView] subviews].count, 1U);
    EXPECT_EQ(macos::toRect(drawingView().frame), view->frame());

    panel->setNeedsDisplay();
    [window_ displayIfNeeded];
    ASSERT_GE(view->draws, 1);
    EXPECT_GT(view->lastDirty.overlapArea(view->bounds()), 0);

    // The view's frame changes behind the panel's back; the next redraw request brings it along.
    view->setFrame({0, 0, 120, 60});
    panel->setNeedsDisplay();
    EXPECT_EQ(macos::toRect(drawingView().frame), view->frame());
    const int drawsBefore = view->draws;
    [window_ displayIfNeeded];
    EXPECT_GT(view->draws, drawsBefore);
    EXPECT_EQ(view->lastDirty.overlapArea(view->bounds()), view->lastDirty.width * view->lastDirty.height)
        << "the dirty rectangle lies in the view";

    // Another view replaces the first; none leaves the panel empty.
    auto other = std::make_shared<ProbeView>();
    panel->setContentView(other);
    EXPECT_EQ(panel->contentView(), other);
    EXPECT_EQ([[window_ contentView] subviews].count, 1U);
    panel->setContentView(nullptr);
    EXPECT_EQ([[window_ contentView] subviews].count, 0U);
}

}  // namespace
}  // namespace velloquart
