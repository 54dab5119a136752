// The overlay as pixels: the controller's HUD panel drawn with cairo, alone on a transparent layer
// the size of the screen (the HUD box, the badges below their tabs in either appearance, and
// nothing anywhere else), and composited over Excel's ribbon in the desktop picture.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VelloquartApp/Overlay/BadgeGeometry.h"
#include "VelloquartApp/Overlay/OverlayController.h"
#include "VelloquartApp/Overlay/OverlayStyle.h"
#include "VelloquartCanvas/PangoTextMetrics.h"
#include "VelloquartCanvas/PngImage.h"
#include "VelloquartSession/Picture/DesktopPicture.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimDesktop.h"

namespace velloquart {
namespace {
namespace style = overlay_style;

constexpr int kWidth = 1512;
constexpr int kHeight = 982;

// One step of 8-bit premultiplied storage, divided by an alpha above 0.9, stays below this.
constexpr double kRounding = 0.012;

std::string describe(const Color& c) {
    std::ostringstream out;
    out << "(" << c.red << ", " << c.green << ", " << c.blue << ", alpha " << c.alpha << ")";
    return out.str();
}

::testing::AssertionResult near(const Color& actual, const Color& expected, double tolerance = kRounding) {
    const bool close =
        std::abs(actual.red - expected.red) <= tolerance && std::abs(actual.green - expected.green) <= tolerance &&
        std::abs(actual.blue - expected.blue) <= tolerance && std::abs(actual.alpha - expected.alpha) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(actual) << " is not " << describe(expected);
}

struct Pixel {
    int column = 0;
    int row = 0;  // image rows run down from the top
};

// Two tabs get badges; File and Tell Me have no control on screen and are listed in the HUD.
const std::vector<Overlay::Item> kRootItems = {
    {"H", "Home", AXRect{12, 69, 44, 22}, true, Overlay::ControlKind::tab},
    {"N", "Insert", AXRect{60, 69, 58, 22}, true, Overlay::ControlKind::tab},
    {"F", "File", std::nullopt, true},
    {"Q", "Tell Me", std::nullopt, false},
};

// Without a window frame the HUD box is centred on the screen, 90 points above its bottom: 260
// wide for up to twelve listed choices, 18 a row plus 36 for the title line and 8 of margin.
constexpr double kHudWidth = 260;
constexpr double kHudHeight = 2 * 18 + 36 + 8;
constexpr int kHudLeft = static_cast<int>(kWidth / 2.0 - kHudWidth / 2);
constexpr int kHudBottomRow = kHeight - 90;  // the first row below the box
constexpr int kHudTopRow = kHudBottomRow - static_cast<int>(kHudHeight);

// The colours a user should see, written out rather than taken from the style.
constexpr Color kHudBackground{0.05, 0.07, 0.10, 0.93};
constexpr Color kDarkBadgeFill = Color::white(0.16, 0.97);
constexpr Color kLightBadgeFill = Color::white(0.985, 0.98);

sim::SimDesktop& withPangoMetrics(sim::SimDesktop& desk, const TextMetrics& metrics) {
    desk.setTextMetrics(metrics);
    return desk;
}

class OverlayPixelTest : public ::testing::Test {
protected:
    void showRoot() {
        overlay.show({}, "Excel", kRootItems, std::nullopt, true);
        desk.mainQueue().pump();
    }

    std::vector<const Panel*> panels() {
        std::vector<const Panel*> all;
        for (const auto* panel : desk.panels().panels()) all.push_back(panel);
        return all;
    }

    // The HUD panel's view alone on a transparent, screen-sized layer.
    void renderLayer(PngImage& layer) {
        const auto all = desk.panels().panels();
        ASSERT_EQ(all.size(), 1U);
        const auto view = all.front()->contentView();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->bounds(), (Rect{0, 0, kWidth, kHeight}));
        view->draw(layer.canvas(), view->bounds());
    }

    // A point inside the item's badge, 2 to 3 points in from its left edge and 3 to 4 points above
    // its bottom, clear of the key's ink and of the tab's label.
    Pixel badgeFillPoint(const Overlay::Item& item) const {
        const Size text = metrics.measure(item.key, style::kBadgeFont);
        const AXRect badge = badgeFrame(*item.frame, item.kind, text);
        const int column = static_cast<int>(std::ceil(badge.x + 2));
        EXPECT_LE(column + 1, badge.x + (badge.width - text.width) / 2) << "the point would touch the key " << item.key;
        return {column, static_cast<int>(badge.y + badge.height - 4)};
    }

    const PangoTextMetrics metrics;
    sim::SimDesktop desk;
    OverlayController overlay{withPangoMetrics(desk, metrics).appPlatform(), desk.clock()};
};

struct AppearanceCase {
    const char* name;
    bool dark;
    Color badgeFill;
};

void PrintTo(const AppearanceCase& appearance, std::ostream* out) { *out << appearance.name; }

class OverlayLayerTest : public OverlayPixelTest, public ::testing::WithParamInterface<AppearanceCase> {};

TEST_P(OverlayLayerTest, HudBoxAndBadgesAreTheOnlyPaint) {
    desk.appearance().setDark(GetParam().dark);
    showRoot();
    PngImage layer(kWidth, kHeight);
    renderLayer(layer);

    // Inside the box's lower-right part, right of the listed labels and below them.
    EXPECT_TRUE(near(layer.pixel(kHudLeft + static_cast<int>(kHudWidth) - 14, kHudBottomRow - 6), kHudBackground));
    for (const auto& item : kRootItems) {
        if (!item.frame) continue;
        const Pixel at = badgeFillPoint(item);
        EXPECT_TRUE(near(layer.pixel(at.column, at.row), GetParam().badgeFill)) << item.label << "'s badge";
    }

    const std::vector<Pixel> clear = {
        {0, 0},
        {kWidth - 1, 0},
        {0, kHeight - 1},
        {kWidth - 1, kHeight - 1},
        {60, 95},                            // between the Home and Insert badges
        {34, 80},                            // on the Home tab itself, above its badge
        {kWidth / 2, kHeight / 2},           // between the badges and the HUD
        {kHudLeft - 4, kHudBottomRow - 30},  // just left of the HUD box
        {kWidth / 2, kHudTopRow - 4},        // just above it
        {kWidth / 2, kHudBottomRow + 4},     // just below it
    };
    for (const auto& at : clear) {
        EXPECT_EQ(layer.pixel(at.column, at.row).alpha, 0) << "at column " << at.column << ", row " << at.row;
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, OverlayLayerTest,
                         ::testing::Values(AppearanceCase{"dark", true, kDarkBadgeFill},
                                           AppearanceCase{"light", false, kLightBadgeFill}),
                         [](const auto& appearance) { return std::string(appearance.param.name); });

TEST_F(OverlayPixelTest, BadgeOverTheRibbonIsItsOwnGreyLettingALittleRibbonThrough) {
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    showRoot();
    const session::DesktopPicture picture({kWidth, kHeight});
    const auto view = excel.view();
    PngImage bare(kWidth, kHeight);
    picture.render(bare, &view, {});
    PngImage withOverlay(kWidth, kHeight);
    picture.render(withOverlay, &view, panels());

    const Pixel at = badgeFillPoint(kRootItems.front());
    const Color under = bare.pixel(at.column, at.row);
    ASSERT_GT(under.red, 0.5) << "the badge should sit over the light ribbon, not " << describe(under);
    const Color fill = kDarkBadgeFill;
    const auto over = [&](double badge, double ribbon) { return badge * fill.alpha + ribbon * (1 - fill.alpha); };
    EXPECT_TRUE(near(withOverlay.pixel(at.column, at.row),
                     {over(fill.red, under.red), over(fill.green, under.green), over(fill.blue, under.blue), 1}));
}

}  // namespace
}  // namespace velloquart
