// The overlay controller on the simulated desktop: its work waits for the main queue, panels are
// made once with the floating settings, the HUD goes to the right screen, nudges and toasts keep
// their times on the virtual clock.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VelloquartApp/Overlay/OverlayController.h"
#include "VelloquartApp/Overlay/OverlayStyle.h"
#include "VelloquartApp/Overlay/ToastView.h"
#include "VelloquartSim/Display/RecordingCanvas.h"
#include "VelloquartSim/System/SimDesktop.h"

namespace velloquart {
namespace {
using sim::PanelEvent;
using sim::SimPanel;

class OverlayControllerTest : public ::testing::Test {
protected:
    OverlayControllerTest() {
        desk.panels().setObserver([this](const SimPanel& panel, PanelEvent event) {
            if (event == PanelEvent::frameSet && &panel == hudPanel()) ++hudFramesSet;
        });
    }

    void showRoot(std::optional<AXRect> windowFrame = std::nullopt) {
        overlay.show({}, "Excel", {{"H", "Home", AXRect{12, 69, 44, 22}, true}}, windowFrame, true);
    }
    void advance(double seconds) {
        desk.clock().sleep(seconds);
        desk.mainQueue().pump();
    }
    const SimPanel* hudPanel() {
        for (const auto* panel : desk.panels().panels()) {
            if (panel->contentView().get() == &overlay.view()) return panel;
        }
        return nullptr;
    }
    const SimPanel* toastPanel() {
        for (const auto* panel : desk.panels().panels()) {
            if (panel->contentView().get() != &overlay.view()) return panel;
        }
        return nullptr;
    }
    const ToastView* toastShown() {
        const auto* panel = toastPanel();
        return panel && panel->isVisible() ? dynamic_cast<const ToastView*>(panel->contentView().get()) : nullptr;
    }
    sim::RecordingCanvas drawnHud() const {
        sim::RecordingCanvas canvas;
        const_cast<OverlayView&>(overlay.view()).draw(canvas, overlay.view().bounds());
        return canvas;
    }
    double hudBoxX() const {
        for (const auto& fill : drawnHud().all<sim::RecordingCanvas::Fill>()) {
            if (fill.color == overlay_style::kHudBackground) return fill.path.rect.x;
        }
        ADD_FAILURE() << "no HUD drawn";
        return 0;
    }
    // The text drawn in the HUD's title font.
    std::string hudTitle() const {
        for (const auto& text : drawnHud().all<sim::RecordingCanvas::Text>()) {
            if (text.font == overlay_style::kTitleFont) return text.text;
        }
        ADD_FAILURE() << "no title drawn";
        return "";
    }
    // Shows the root HUD and says where its box is drawn at rest.
    double shownAtRest() {
        showRoot();
        desk.mainQueue().pump();
        return hudBoxX();
    }

    sim::SimDesktop desk;
    OverlayController overlay{desk.appPlatform(), desk.clock()};
    int hudFramesSet = 0;
};

TEST_F(OverlayControllerTest, OperationsWaitForTheMainQueueAndRunInCallOrder) {
    showRoot();
    overlay.flash("AutoFit Column Width", {"H", "O", "I"});
    EXPECT_TRUE(desk.panels().panels().empty()) << "nothing happens on the calling thread";

    desk.mainQueue().pump();
    const auto* panel = hudPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(overlay.view().flashLabel, "AutoFit Column Width");

    overlay.hide();
    showRoot();
    desk.mainQueue().pump();
    EXPECT_TRUE(panel->isVisible()) << "the show after the hide brings the same panel back";
    EXPECT_EQ(desk.panels().panels().size(), 1u);
    EXPECT_EQ(overlay.view().flashLabel, std::nullopt) << "the hide cleared the flashed label";
}

TEST_F(OverlayControllerTest, PanelsAreMadeFloatingClearAndClickThrough) {
    showRoot();
    overlay.toast("Velloquart is on", "");
    desk.mainQueue().pump();

    PanelSettings expected;
    expected.styleMask = 128;
    expected.backing = 2;
    expected.defer = true;
    expected.opaque = false;
    expected.clearBackground = true;
    expected.hasShadow = false;
    expected.ignoresMouseEvents = true;
    expected.level = 103;
    expected.collectionBehavior = 337;
    expected.releasedWhenClosed = false;
    ASSERT_EQ(desk.panels().panels().size(), 2u);
    for (const auto* panel : desk.panels().panels()) EXPECT_EQ(panel->settings(), expected);
}

TEST_F(OverlayControllerTest, ShowFillsTheViewAndSetsThePanelFrameOnlyWhenTheScreenChanges) {
    desk.screens().setFrames({{0, 0, 1512, 982}, {1512, 0, 1920, 1080}});
    showRoot(AXRect{100, 40, 1000, 800});
    showRoot(AXRect{200, 40, 1000, 800});
    desk.mainQueue().pump();
    const auto* panel = hudPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->frame(), (Rect{0, 0, 1512, 982}));
    EXPECT_EQ(hudFramesSet, 1);
    EXPECT_EQ(panel->displayRequests(), 2) << "one redraw per update";

    showRoot(AXRect{1600, 40, 1000, 800});
    desk.mainQueue().pump();
    EXPECT_EQ(panel->frame(), (Rect{1512, 0, 1920, 1080}));
    EXPECT_EQ(hudFramesSet, 2);
    const OverlayView& view = overlay.view();
    EXPECT_EQ(view.frame(), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(view.screenFrame, (Rect{1512, 0, 1920, 1080}));
    EXPECT_EQ(view.primaryHeight, 982);
    EXPECT_EQ(view.title, "Excel");
    EXPECT_EQ(view.windowFrame, (AXRect{1600, 40, 1000, 800}));
    ASSERT_EQ(view.items.size(), 1u);
    EXPECT_EQ(view.items[0].key, "H");
}

// After a repeatable entry the HUD shows the command that ran, until the user moves: the next show
// (Escape back to the root, another key) or the session's end.
TEST_F(OverlayControllerTest, AFlashedLabelIsTheTitleUntilTheNextShowOrHide) {
    const auto home = [this] { overlay.show({"H"}, "Home", {}, std::nullopt, true); };
    const struct {
        std::string name;
        std::function<void()> move;
    } moves[] = {
        {"back to the root", [this] { showRoot(); }},
        {"the same node again", home},
        {"the session ended and a new one",
         [this] {
             overlay.hide();
             showRoot();
         }},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        home();
        overlay.flash("Increase Font Size", {"H", "FG"});
        desk.mainQueue().pump();
        EXPECT_EQ(hudTitle(), "Increase Font Size");

        move.move();
        desk.mainQueue().pump();
        EXPECT_EQ(hudTitle(), overlay.view().title);
        EXPECT_NE(hudTitle(), "Increase Font Size");
    }
}

TEST_F(OverlayControllerTest, ANudgeShiftsTheHudUntilAQuarterSecondAfterTheLastOne) {
    const double inPlace = shownAtRest();
    const auto* panel = hudPanel();

    overlay.nudge();
    desk.mainQueue().pump();
    EXPECT_EQ(panel->displayRequests(), 2);
    EXPECT_EQ(hudBoxX(), inPlace + 6);

    advance(0.1);
    overlay.nudge();  // again within the first one's quarter second
    desk.mainQueue().pump();
    advance(0.2);  // 0.3 s: past the first nudge's end, not the second's
    EXPECT_EQ(panel->displayRequests(), 3) << "no redraw at the first nudge's end";
    EXPECT_EQ(hudBoxX(), inPlace + 6);
    advance(0.06);  // 0.36 s: the second nudge's redraw
    EXPECT_EQ(panel->displayRequests(), 4);
    EXPECT_EQ(hudBoxX(), inPlace);
}

// Nudges within one instant draw the same HUD, yet each is a key that matched nothing; a nudge with
// no HUD on screen shakes nothing. Flashes are counted alike.
TEST_F(OverlayControllerTest, EveryNudgeAndFlashOfAHudOnScreenIsCounted) {
    overlay.nudge();  // before any HUD
    showRoot();
    overlay.nudge();
    overlay.nudge();
    overlay.flash("Bold", {"H", "1"});
    overlay.flash("Bold", {"H", "1"});
    desk.mainQueue().pump();
    EXPECT_EQ(overlay.nudgesDrawn(), 2);
    EXPECT_EQ(overlay.flashesDrawn(), 2);
    EXPECT_EQ(hudPanel()->displayRequests(), 5) << "the show, two nudges, two flashes";

    overlay.hide();
    overlay.nudge();
    desk.mainQueue().pump();
    EXPECT_EQ(overlay.nudgesDrawn(), 2) << "a hidden HUD shakes nothing";
}

// A session that ends while its HUD is shaking leaves the next session's HUD at rest, and the
// redraw the nudge had asked for is called off with it.
TEST_F(OverlayControllerTest, ANudgeEndsWithItsSession) {
    const double inPlace = shownAtRest();
    const auto* panel = hudPanel();
    overlay.nudge();
    desk.mainQueue().pump();
    advance(0.1);
    overlay.hide();
    advance(0.05);
    showRoot();
    desk.mainQueue().pump();
    EXPECT_EQ(hudBoxX(), inPlace) << "0.15 s after the nudge, in a new session";
    const int requests = panel->displayRequests();
    advance(0.2);  // past the nudge's redraw time
    EXPECT_EQ(panel->displayRequests(), requests);
}

TEST_F(OverlayControllerTest, ANewerToastReplacesTheOlderAndKeepsItsFullTime) {
    overlay.toast("First", "one");
    desk.mainQueue().pump();
    ASSERT_NE(toastShown(), nullptr);
    EXPECT_EQ(toastShown()->text(), "First");

    advance(1.0);
    overlay.toast("Second", "two");
    desk.mainQueue().pump();
    ASSERT_NE(toastShown(), nullptr);
    EXPECT_EQ(toastShown()->text(), "Second");
    EXPECT_EQ(desk.panels().panels().size(), 1u) << "one toast panel for the run";

    advance(1.6);  // 2.6 s: the first toast's hide would have run
    ASSERT_NE(toastShown(), nullptr);
    EXPECT_EQ(toastShown()->text(), "Second");
    advance(0.9);  // 3.5 s: the second's 2.5 s are over
    EXPECT_EQ(toastShown(), nullptr);
}

TEST_F(OverlayControllerTest, AToastSitsCentred80PointsAboveTheBottomOfTheMainScreensVisibleArea) {
    desk.screens().setFrames({{0, 0, 1512, 982}, {1512, 0, 1920, 1080}});
    desk.screens().setMainScreen(1);
    overlay.toast("Hi", "there");  // 53 × 53 in the fixed metrics
    desk.mainQueue().pump();
    ASSERT_NE(toastPanel(), nullptr);
    EXPECT_EQ(toastPanel()->frame(), (Rect{1512 + 960 - 26.5, 80, 53, 53}));

    desk.screens().setMainScreen(std::nullopt);  // the system names none: the first screen
    overlay.toast("Hi", "there");
    desk.mainQueue().pump();
    EXPECT_EQ(toastPanel()->frame(), (Rect{756 - 26.5, 80, 53, 53}));
}

TEST_F(OverlayControllerTest, WithoutAnyScreenNothingIsShownAndNothingBreaks) {
    desk.screens().setFrames({});
    showRoot(AXRect{0, 0, 100, 100});
    overlay.toast("Velloquart is on", "");
    overlay.nudge();
    overlay.hide();
    desk.mainQueue().pump();
    EXPECT_TRUE(desk.panels().panels().empty());
}

TEST_F(OverlayControllerTest, WorkQueuedBeforeTheControllerWentDoesNothing) {
    auto early = std::make_unique<OverlayController>(desk.appPlatform(), desk.clock());
    early->toast("Gone", "soon");
    early->show({}, "Excel", {}, std::nullopt, true);
    desk.mainQueue().pump();
    early->nudge();
    early->hide();
    early.reset();
    desk.mainQueue().pump();
    advance(3);
    EXPECT_TRUE(desk.panels().panels().empty()) << "its panels went with it";
}

// Screen layouts: which screen the HUD covers for a window (accessibility coordinates).
struct ScreenCase {
    std::string name;
    std::vector<Rect> screens;  // global coordinates, the primary first
    std::optional<std::size_t> main;
    std::optional<AXRect> window;
    std::optional<std::size_t> chosen;
};

class ScreenChoice : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenChoice, FollowsTheWindow) {
    const auto& c = GetParam();
    sim::SimScreens screens;
    screens.setFrames(c.screens);
    screens.setMainScreen(c.main);
    const auto chosen = OverlayController::screen(screens, c.window);
    if (!c.chosen) {
        EXPECT_EQ(chosen, std::nullopt);
        return;
    }
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->frame, c.screens[*c.chosen]);
}

const Rect kPrimary{0, 0, 1512, 982};
const Rect kRight{1512, 0, 1920, 1080};
const Rect kAbove{0, 982, 1920, 1080};

INSTANTIATE_TEST_SUITE_P(
    Overlay, ScreenChoice,
    ::testing::Values(ScreenCase{"OneScreen", {kPrimary}, 0, AXRect{2000, 2000, 10, 10}, 0},
                      ScreenCase{"NoWindowMeansTheMainScreen", {kPrimary, kRight}, 1, std::nullopt, 1},
                      ScreenCase{
                          "NoWindowNoMainScreenMeansTheFirst", {kPrimary, kRight}, std::nullopt, std::nullopt, 0},
                      ScreenCase{"LargerOverlapWins", {kPrimary, kRight}, 0, AXRect{1400, 100, 400, 300}, 1},
                      ScreenCase{"ExactTieKeepsTheEarlier", {kPrimary, kRight}, 1, AXRect{1312, 100, 400, 300}, 0},
                      // y = 982 - (-700 + 500) = 1182 in global coordinates: inside the screen above.
                      ScreenCase{"AboveThePrimaryWithNegativeY", {kPrimary, kAbove}, 0, AXRect{100, -700, 800, 500}, 1},
                      ScreenCase{"OffEveryScreenKeepsTheFirst", {kPrimary, kRight}, 1, AXRect{5000, 5000, 100, 100}, 0},
                      ScreenCase{"NoScreens", {}, std::nullopt, AXRect{0, 0, 10, 10}, std::nullopt}),
    [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace velloquart
