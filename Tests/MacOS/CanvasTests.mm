// The Core Graphics canvas and the Core Text metrics: fills in straight alpha and sRGB, strokes at
// their width, y upward, text on the bottom of its line box and wrapped into a clipped box, and the
// HUD and a badge painted exactly where the overlay view's own geometry puts them.
#include <ApplicationServices/ApplicationServices.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TextMetricsContract.h"
#include "VelloquartApp/Overlay/OverlayStyle.h"
#include "VelloquartApp/Overlay/OverlayView.h"
#include "VelloquartMacOS/Display/CGCanvas.h"
#include "VelloquartMacOS/Display/CoreTextMetrics.h"
#include "VelloquartSim/Display/SimAppearance.h"
#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart {
namespace {
using macos::CFRef;
using macos::CGCanvas;
using macos::CoreTextMetrics;
namespace style = overlay_style;

using text_metrics_contract::kBold;
using text_metrics_contract::kRegular;
using text_metrics_contract::kSentence;

// As stored in the bitmap: each channel multiplied by alpha.
Color premultiplied(const Color& c) { return {c.red * c.alpha, c.green * c.alpha, c.blue * c.alpha, c.alpha}; }

::testing::AssertionResult near(const Color& actual, const Color& expected) {
    // Eight bits per channel: a step or two of rounding.
    constexpr double kTolerance = 0.01;
    if (std::abs(actual.red - expected.red) <= kTolerance && std::abs(actual.green - expected.green) <= kTolerance &&
        std::abs(actual.blue - expected.blue) <= kTolerance && std::abs(actual.alpha - expected.alpha) <= kTolerance) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream out;
    out << "(" << actual.red << ", " << actual.green << ", " << actual.blue << ", alpha " << actual.alpha
        << ") is not (" << expected.red << ", " << expected.green << ", " << expected.blue << ", alpha "
        << expected.alpha << ")";
    return ::testing::AssertionFailure() << out.str();
}

struct InkCount {
    int inside = 0;
    int outside = 0;
};

// A cleared sRGB bitmap with 8-bit premultiplied RGBA pixels for a canvas to draw into. Its
// coordinates are the canvas's: pixel (x, y) covers [x, x + 1) × [y, y + 1), y upward.
class Bitmap {
public:
    Bitmap(int width, int height)
        : width_(width),
          height_(height),
          bytes_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0),
          space_(CFRef<CGColorSpaceRef>::adopt(CGColorSpaceCreateWithName(kCGColorSpaceSRGB))),
          context_(CFRef<CGContextRef>::adopt(
              CGBitmapContextCreate(bytes_.data(), static_cast<std::size_t>(width), static_cast<std::size_t>(height), 8,
                                    static_cast<std::size_t>(width) * 4, space_.get(),
                                    static_cast<std::uint32_t>(kCGImageAlphaPremultipliedLast) |
                                        static_cast<std::uint32_t>(kCGBitmapByteOrder32Big)))) {}

    CGContextRef context() const { return context_.get(); }

    Color pixel(int x, int y) const {
        const std::uint8_t* p = at(x, y);
        return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
    }
    // The pixel the point falls in.
    Color pixel(Point point) const {
        return pixel(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
    }
    bool inked(int x, int y) const { return at(x, y)[3] != 0; }

    // Pixels with any ink inside [left, right) × [bottom, top) and outside it.
    InkCount ink(int left, int bottom, int right, int top) const {
        InkCount count;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (!inked(x, y)) continue;
                const bool in = x >= left && x < right && y >= bottom && y < top;
                ++(in ? count.inside : count.outside);
            }
        }
        return count;
    }

private:
    // Memory rows run down from the image's top.
    const std::uint8_t* at(int x, int y) const {
        return &bytes_[(static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
                        static_cast<std::size_t>(x)) *
                       4];
    }

    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
    CFRef<CGColorSpaceRef> space_;
    CFRef<CGContextRef> context_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(CoreText, TextMetricsContract, CoreTextMetrics);

TEST(CGCanvas, FillsTakeStraightAlphaAndRoundedCornersStayClear) {
    Bitmap bitmap(60, 40);
    CGCanvas canvas(bitmap.context());
    const Color translucent{0.2, 0.4, 0.8, 0.5};
    canvas.fill(Path::roundedRect({10, 10, 40, 20}, 8), translucent);
    EXPECT_TRUE(near(bitmap.pixel(30, 20), premultiplied(translucent)));
    EXPECT_TRUE(near(bitmap.pixel(30, 10), premultiplied(translucent))) << "the bottom edge's middle";
    EXPECT_FALSE(bitmap.inked(10, 10)) << "outside the corner's arc";
    EXPECT_FALSE(bitmap.inked(5, 20)) << "outside the shape";
    EXPECT_FALSE(bitmap.inked(30, 31)) << "above the shape";

    // Over what is there: a clear fill changes nothing, a translucent one mixes.
    canvas.fillRect({0, 0, 60, 40}, Color{1, 0, 0, 1});
    canvas.fillRect({0, 0, 60, 40}, Color::clear());
    EXPECT_TRUE(near(bitmap.pixel(30, 20), Color{1, 0, 0, 1}));
    canvas.fill(Path::oval({20, 10, 20, 20}), Color{0, 0, 1, 0.5});
    EXPECT_TRUE(near(bitmap.pixel(30, 20), Color{0.5, 0, 0.5, 1}));
    EXPECT_TRUE(near(bitmap.pixel(20, 10), Color{1, 0, 0, 1})) << "outside the oval, in its box's corner";
}

TEST(CGCanvas, StrokesRunAlongTheOutlineAtTheirWidth) {
    Bitmap bitmap(60, 40);
    CGCanvas canvas(bitmap.context());
    canvas.stroke(Path::roundedRect({10, 10, 40, 20}, 0), Color{0, 0.5, 0, 1}, 4);
    // Two points either side of the left edge at x = 10.
    EXPECT_TRUE(near(bitmap.pixel(8, 20), Color{0, 0.5, 0, 1}));
    EXPECT_TRUE(near(bitmap.pixel(11, 20), Color{0, 0.5, 0, 1}));
    EXPECT_FALSE(bitmap.inked(13, 20));
    EXPECT_FALSE(bitmap.inked(6, 20));
    EXPECT_FALSE(bitmap.inked(30, 20)) << "a stroke does not fill";
}

TEST(CGCanvas, YRunsUpwardFromTheBottomRow) {
    Bitmap bitmap(30, 40);
    CGCanvas(bitmap.context()).fillRect({0, 0, 30, 10}, Color{0, 0.5, 0, 1});
    const InkCount ink = bitmap.ink(0, 0, 30, 10);
    EXPECT_EQ(ink.inside, 30 * 10);
    EXPECT_EQ(ink.outside, 0);
    // The first row in memory is the image's top; nothing is drawn there.
    EXPECT_FALSE(bitmap.inked(0, 39));
}

TEST(CGCanvas, TextAtAPointSitsOnTheBottomOfItsLineBox) {
    Bitmap bitmap(200, 60);
    CGCanvas canvas(bitmap.context());
    const std::string text = "Paste Special";
    const Size line = canvas.measure(text, kRegular);
    canvas.drawText(text, kRegular, Color{0, 0, 0, 1}, Point{10, 20});
    // The line box spans y 20 .. 20 + height, with a pixel of antialiasing either side.
    const InkCount ink = bitmap.ink(
        9, 19, static_cast<int>(std::ceil(10 + line.width)) + 1, static_cast<int>(std::ceil(20 + line.height)) + 1);
    EXPECT_GT(ink.inside, 50);
    EXPECT_EQ(ink.outside, 0);
    // The descenders of "p" reach below the baseline, into the box's lowest rows.
    EXPECT_GT(bitmap.ink(9, 19, 200, 22).inside, 0);
}

TEST(CGCanvas, TextInABoxIsWrappedFromTheTopAndCutAtItsEdges) {
    Bitmap bitmap(160, 100);
    CGCanvas canvas(bitmap.context());
    const double line = canvas.measure("", kBold).height;
    // Two whole lines and the upper half of a third.
    const Rect box{20, 30, 70, std::round(2.5 * line)};
    canvas.drawText(kSentence, kBold, Color{0, 0, 0, 1}, box);
    const int top = static_cast<int>(box.maxY());
    const InkCount ink = bitmap.ink(20, 30, 90, top);
    EXPECT_GT(ink.inside, 200);
    EXPECT_EQ(ink.outside, 0);
    // From the top edge down: the first line's ink lies in the box's upper rows.
    EXPECT_GT(bitmap.ink(20, top - static_cast<int>(line), 90, top).inside, 30);
    // The third line is cut by the box's bottom edge, not left out.
    EXPECT_GT(bitmap.ink(20, 30, 90, top - static_cast<int>(std::ceil(2 * line))).inside, 5);
}

// Keeps the view's fills, measuring text with Core Text as the Core Graphics canvas does, so that
// the shapes recorded are those the canvas is asked to paint.
class FillRecorder final : public Canvas {
public:
    Size measure(const std::string& text, const Font& font) const override { return metrics_.measure(text, font); }
    Size wrappedSize(const std::string& text, const Font& font, double width) const override {
        return metrics_.wrappedSize(text, font, width);
    }
    void fillRect(const Rect& /*rect*/, const Color& /*color*/) override {}
    void fill(const Path& path, const Color& color) override { fills_.push_back({path, color}); }
    void stroke(const Path& /*path*/, const Color& /*color*/, double /*lineWidth*/) override {}
    void drawText(const std::string&, const Font&, const Color&, Point) override {}
    void drawText(const std::string&, const Font&, const Color&, const Rect&) override {}

    // The rectangle of the one fill in that colour.
    Rect filledWith(const Color& color) const {
        std::vector<Rect> found;
        for (const auto& [path, fillColor] : fills_) {
            if (fillColor == color) found.push_back(path.rect);
        }
        EXPECT_EQ(found.size(), 1U);
        return found.empty() ? Rect{} : found.front();
    }

private:
    CoreTextMetrics metrics_;
    std::vector<std::pair<Path, Color>> fills_;
};

struct AppearanceCase {
    const char* name;
    bool dark;
    Color badgeFill;
};

TEST(CGCanvas, PaintsTheHudAndABadgeWhereTheOverlayViewPutsThem) {
    constexpr int kWidth = 600;
    constexpr int kHeight = 400;
    const std::vector<Overlay::Item> items = {
        {"H", "Home", AXRect{100, 60, 44, 22}, true},
        {"F", "File", std::nullopt, true},
    };
    for (const auto& appearanceCase : {AppearanceCase{"dark", true, style::kDarkBadge.fill},
                                       AppearanceCase{"light", false, style::kLightBadge.fill}}) {
        SCOPED_TRACE(appearanceCase.name);
        const sim::VirtualClock clock;
        sim::SimAppearance appearance;
        appearance.setDark(appearanceCase.dark);
        OverlayView view(clock, appearance);
        view.setFrame({0, 0, kWidth, kHeight});
        view.screenFrame = {0, 0, kWidth, kHeight};
        view.primaryHeight = kHeight;
        view.items = items;
        view.title = "Excel";

        FillRecorder recorder;
        view.draw(recorder, view.bounds());
        const Rect hud = recorder.filledWith(style::kHudBackground);
        const Rect badge = recorder.filledWith(appearanceCase.badgeFill);
        ASSERT_GT(hud.width, 40);
        ASSERT_GT(badge.width, 10);

        Bitmap bitmap(kWidth, kHeight);
        CGCanvas canvas(bitmap.context());
        view.draw(canvas, view.bounds());

        // Inside the box: below the listed choice, and right of the texts.
        for (const Point inside : {Point{hud.midX(), hud.minY() + 3}, Point{hud.maxX() - 12, hud.midY()}}) {
            EXPECT_TRUE(near(bitmap.pixel(inside), premultiplied(style::kHudBackground)))
                << "HUD at " << inside.x << ", " << inside.y;
        }
        // Between the badge's outline and its key.
        EXPECT_TRUE(
            near(bitmap.pixel(Point{badge.minX() + 2.5, badge.midY()}), premultiplied(appearanceCase.badgeFill)));

        // Just outside each shape, on every side, nothing.
        for (const auto& [shape, margin] : {std::pair{hud, 3.0}, std::pair{badge, 2.0}}) {
            for (const Point outside : {Point{shape.minX() - margin, shape.midY()},
                                        Point{shape.maxX() + margin, shape.midY()},
                                        Point{shape.midX(), shape.minY() - margin},
                                        Point{shape.midX(), shape.maxY() + margin}}) {
                EXPECT_EQ(bitmap.pixel(outside).alpha, 0) << "at " << outside.x << ", " << outside.y;
            }
        }
    }
}

}  // namespace
}  // namespace velloquart
