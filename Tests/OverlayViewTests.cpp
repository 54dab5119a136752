// The HUD, its badges and the toast card, drawn on the recording canvas with its fixed metrics:
// "⌥" and every key in the monospaced 11.5 pt font advance 6 points per character, badge keys
// (11 pt) 5, titles (12 pt) 6, labels (11.5 pt) 5; lines are 14 points high at 11 and 11.5 pt.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VelloquartApp/Overlay/OverlayStyle.h"
#include "VelloquartApp/Overlay/OverlayView.h"
#include "VelloquartApp/Overlay/ToastView.h"
#include "VelloquartSim/Display/FixedTextMetrics.h"
#include "VelloquartSim/Display/RecordingCanvas.h"
#include "VelloquartSim/Display/SimAppearance.h"
#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart {
namespace {
using sim::RecordingCanvas;
namespace style = overlay_style;

std::vector<Overlay::Item> listed(std::size_t count) {
    std::vector<Overlay::Item> items;
    for (std::size_t i = 0; i < count; ++i)
        items.push_back({"K" + std::to_string(i), "Choice " + std::to_string(i), std::nullopt, false});
    return items;
}

class OverlayViewTest : public ::testing::Test {
protected:
    OverlayViewTest() {
        view.setFrame({0, 0, 1512, 982});
        view.screenFrame = {0, 0, 1512, 982};
        view.primaryHeight = 982;
    }

    RecordingCanvas drawn() {
        RecordingCanvas canvas;
        view.draw(canvas, view.bounds());
        return canvas;
    }
    // The HUD's background: the one fill in its colour.
    static Rect hudBox(const RecordingCanvas& canvas) {
        for (const auto& fill : canvas.all<RecordingCanvas::Fill>()) {
            if (fill.color == style::kHudBackground) return fill.path.rect;
        }
        ADD_FAILURE() << "no HUD drawn";
        return {};
    }
    static std::vector<RecordingCanvas::Text> textsIn(const RecordingCanvas& canvas, const Font& font) {
        std::vector<RecordingCanvas::Text> found;
        for (const auto& text : canvas.all<RecordingCanvas::Text>()) {
            if (text.font == font) found.push_back(text);
        }
        return found;
    }

    sim::VirtualClock clock;
    sim::SimAppearance appearance;
    OverlayView view{clock, appearance};
};

struct BoxCase {
    std::size_t choices;
    Rect box;  // centred, 90 points above the bottom of a 1512-point-wide screen
    std::size_t rows;
};

class HudBoxSize : public OverlayViewTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(HudBoxSize, FollowsTheNumberOfChoices) {
    const auto& c = GetParam();
    view.items = listed(c.choices);
    const auto canvas = drawn();

    EXPECT_EQ(hudBox(canvas), c.box);
    EXPECT_EQ(canvas.all<RecordingCanvas::Fill>().front().path.cornerRadius, 10);
    const auto keys = textsIn(canvas, style::kKeyFont);
    ASSERT_EQ(keys.size(), 1 + std::min<std::size_t>(c.choices, 24));  // the typed keys, then one per choice
    const double hy = c.box.maxY() - 24;
    if (c.choices > 0) {
        EXPECT_EQ(keys[1].origin, (Point{c.box.x + 12, hy - 22})) << "first choice, top left";
        const auto lastRow = static_cast<double>((std::min<std::size_t>(c.choices, 24) - 1) % c.rows);
        EXPECT_EQ(keys.back().origin.y, hy - 22 - lastRow * 18) << "the last choice shown";
    }
    if (c.choices > 12) {
        // Filled column by column: the first item of the second column sits in the top row.
        EXPECT_EQ(keys[1 + c.rows].origin, (Point{c.box.x + 12 + 210, hy - 22}));
    }
}

INSTANTIATE_TEST_SUITE_P(Overlay, HudBoxSize,
                         ::testing::Values(BoxCase{0, {626, 90, 260, 36}, 0},      // header only
                                           BoxCase{1, {626, 90, 260, 62}, 1},      //
                                           BoxCase{12, {626, 90, 260, 260}, 12},   // the most in one column
                                           BoxCase{13, {534, 90, 444, 170}, 7},    // two columns of 7
                                           BoxCase{24, {534, 90, 444, 260}, 12},   // the most shown
                                           BoxCase{30, {534, 90, 444, 276}, 12}),  // 24 shown and a line more
                         [](const auto& param) { return std::to_string(param.param.choices) + "Choices"; });

TEST_F(OverlayViewTest, MoreThan24ChoicesEndWithALineSayingHowManyMore) {
    view.items = listed(30);
    const auto canvas = drawn();
    const Rect box = hudBox(canvas);

    const auto labels = textsIn(canvas, style::kLabelFont);
    ASSERT_EQ(labels.size(), 25u);
    EXPECT_EQ(labels.back().text, "+6 more \u2014 keep typing");
    EXPECT_EQ(labels.back().origin, (Point{box.x + 12, box.y + 6}));
    EXPECT_EQ(labels.back().box, Rect{}) << "a line at a point, not clipped to a cell";
    EXPECT_EQ(labels[23].text, "Choice 23");
}

TEST_F(OverlayViewTest, HeaderShowsTheTypedKeysThenTheTitleOrTheFlashedLabel) {
    view.title = "Excel";
    auto canvas = drawn();
    Rect box = hudBox(canvas);
    double hy = box.maxY() - 24;
    EXPECT_EQ(canvas.all<RecordingCanvas::Fill>()[1].path, Path::oval({box.x + 12, hy + 4, 8, 8}));
    EXPECT_EQ(canvas.all<RecordingCanvas::Fill>()[1].color, style::kAccent);
    auto keys = textsIn(canvas, style::kKeyFont);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].text, "\u2325") << "the Option sign alone before any key";
    EXPECT_EQ(keys[0].origin, (Point{box.x + 26, hy}));
    auto titles = textsIn(canvas, style::kTitleFont);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].text, "Excel");
    EXPECT_EQ(titles[0].origin, (Point{box.x + 26 + 6 + 10, hy - 0.5}));

    view.typed = {"H", "O"};
    view.title = "Format";
    view.flashLabel = "AutoFit Column Width";
    canvas = drawn();
    box = hudBox(canvas);
    hy = box.maxY() - 24;
    keys = textsIn(canvas, style::kKeyFont);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].text, "\u2325 H O");
    titles = textsIn(canvas, style::kTitleFont);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].text, "AutoFit Column Width");
    EXPECT_EQ(titles[0].origin, (Point{box.x + 26 + 30 + 10, hy - 0.5})) << "after 5 monospaced characters";
}

TEST_F(OverlayViewTest, ChoiceLabelsAreClippedToTheirCellAndMarkFurtherKeys) {
    view.items = {{"H", "Home", std::nullopt, true}, {"Q", "Tell Me", std::nullopt, false}};
    const auto canvas = drawn();
    const Rect box = hudBox(canvas);
    const double hy = box.maxY() - 24;

    const auto labels = textsIn(canvas, style::kLabelFont);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "Home \u203A");
    EXPECT_EQ(labels[0].box, (Rect{box.x + 12 + 30, hy - 22 - 1, 174, 16}));
    EXPECT_EQ(labels[0].color, style::kLabelColor);
    EXPECT_EQ(labels[1].text, "Tell Me");
    EXPECT_EQ(labels[1].box, (Rect{box.x + 12 + 30, hy - 40 - 1, 174, 16}));
}

TEST_F(OverlayViewTest, FramedChoicesBecomeBadgesOnTheirControlAndLeaveTheList) {
    // Home's tab at the top-left of the ribbon, its bottom edge 982 - 91 = 891 in the view; Bold,
    // a small ribbon control, its bottom edge at 982 - 153 = 829.
    view.items = {{"H", "Home", AXRect{12, 69, 44, 22}, true, Overlay::ControlKind::tab},
                  {"ABCD", "Bold", AXRect{242, 129, 30, 24}, false, Overlay::ControlKind::ribbonControl}};
    const auto canvas = drawn();

    EXPECT_EQ(hudBox(canvas), (Rect{626, 90, 260, 36})) << "the list is empty: the header alone";
    const auto strokes = canvas.all<RecordingCanvas::Stroke>();
    ASSERT_EQ(strokes.size(), 2u);
    // "H" is 5 wide: the badge has the smallest width, 17; "ABCD" is 20 wide: 29.
    EXPECT_EQ(strokes[0].path, Path::roundedRect({34 - 8.5, 891 + 7 - 17, 17, 17}, 3.5)) << "below the tab's label";
    EXPECT_EQ(strokes[1].path, Path::roundedRect({272 - 29, 829, 29, 17}, 3.5)) << "in Bold's lower-right corner";
    EXPECT_EQ(strokes[0].color, style::kDarkBadge.outline);
    EXPECT_EQ(strokes[0].lineWidth, 1.0);
    const auto keys = textsIn(canvas, style::kBadgeFont);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].origin, (Point{34 - 2.5, 889.5 - 7})) << "centred in the badge";
    EXPECT_EQ(keys[0].color, style::kDarkBadge.text);
    // The badges come before the HUD, which covers any beneath it.
    const auto& operations = canvas.operations();
    const auto hud = std::find_if(operations.begin(), operations.end(), [](const auto& operation) {
        const auto* fill = std::get_if<RecordingCanvas::Fill>(&operation);
        return fill && fill->color == style::kHudBackground;
    });
    EXPECT_TRUE(std::none_of(hud, operations.end(), [](const auto& operation) {
        return std::holds_alternative<RecordingCanvas::Stroke>(operation);
    }));
}

TEST_F(OverlayViewTest, BadgesFollowTheAppearance) {
    appearance.setDark(false);
    view.items = {{"H", "Home", AXRect{12, 69, 44, 22}, true}};
    const auto canvas = drawn();

    ASSERT_EQ(canvas.all<RecordingCanvas::Fill>().size(), 3u);  // badge, HUD, dot
    EXPECT_EQ(canvas.all<RecordingCanvas::Fill>()[0].color, style::kLightBadge.fill);
    EXPECT_EQ(canvas.all<RecordingCanvas::Stroke>()[0].color, style::kLightBadge.outline);
    EXPECT_EQ(textsIn(canvas, style::kBadgeFont)[0].color, style::kLightBadge.text);
    EXPECT_EQ(hudBox(canvas).size(), (Size{260, 36})) << "the HUD stays dark";
}

TEST_F(OverlayViewTest, WithBadgesOffFramedChoicesAreListed) {
    view.badges = false;
    view.items = {{"H", "Home", AXRect{12, 69, 44, 22}, true}, {"N", "Insert", AXRect{60, 69, 58, 22}, true}};
    const auto canvas = drawn();

    EXPECT_TRUE(canvas.all<RecordingCanvas::Stroke>().empty());
    EXPECT_EQ(textsIn(canvas, style::kLabelFont).size(), 2u);
    EXPECT_EQ(hudBox(canvas).height, 2 * 18 + 36 + 8);
}

TEST_F(OverlayViewTest, OverAWindowTheHudHangsFromItsTopLeftOnTheScreenItCovers) {
    // A window on a second screen to the right of the primary one.
    view.screenFrame = {1512, 0, 1920, 1080};
    view.setFrame({0, 0, 1920, 1080});
    view.windowFrame = AXRect{1612, 40, 1200, 800};  // top edge at 982 - 40 = 942 in global coordinates
    const auto canvas = drawn();

    EXPECT_EQ(hudBox(canvas), (Rect{100 + 16, 942 - 200 - 36, 260, 36}));
}

TEST_F(OverlayViewTest, ANudgeShiftsTheHudAndNotTheBadgesUntilItsTimeHasPassed) {
    view.items = {{"H", "Home", AXRect{12, 69, 44, 22}, true, Overlay::ControlKind::tab}};
    view.nudgeUntil = clock.now() + 0.25;
    auto canvas = drawn();
    EXPECT_EQ(hudBox(canvas).x, 626 + 6);
    EXPECT_EQ(canvas.all<RecordingCanvas::Stroke>()[0].path.rect.x, 34 - 8.5);

    clock.sleep(0.25);
    canvas = drawn();
    EXPECT_EQ(hudBox(canvas).x, 626) << "back in place once the time has come";
}

TEST_F(OverlayViewTest, DrawingStartsByClearingTheDirtyRectangle) {
    RecordingCanvas canvas;
    view.draw(canvas, {10, 20, 30, 40});
    ASSERT_FALSE(canvas.operations().empty());
    EXPECT_EQ(std::get<RecordingCanvas::FillRect>(canvas.operations().front()),
              (RecordingCanvas::FillRect{{10, 20, 30, 40}, Color::clear()}));
}

// Toast fonts: titles (13 pt) advance 6 points per character on 16-point lines, details (11 pt) 5 on 14.
struct ToastCase {
    std::string name;
    std::string title;
    std::string detail;
    Size size;
};

class ToastSize : public ::testing::TestWithParam<ToastCase> {};

TEST_P(ToastSize, FitsItsTextsWithinTheWidestCard) {
    const auto& c = GetParam();
    const ToastView toast(c.title, c.detail);
    EXPECT_EQ(toast.fittingSize(sim::FixedTextMetrics()), c.size);
}

const std::string kWord = "wrapping ";  // 9 characters, 45 points with its space

INSTANTIATE_TEST_SUITE_P(
    Overlay, ToastSize,
    ::testing::Values(ToastCase{"Short", "Hi", "there", {14 + 25 + 14, 10 + 16 + 3 + 14 + 10}},
                      ToastCase{"TitleWiderThanDetail", "Velloquart is on", "", {14 + 96 + 14, 10 + 16 + 3 + 14 + 10}},
                      // 20 words: 8 fit in 380 points (8 × 45 − 5 = 355), so three lines.
                      ToastCase{"LongDetailWraps",
                                "Couldn't run",
                                [] {
                                    std::string detail;
                                    for (int i = 0; i < 20; ++i) detail += kWord;
                                    return detail;
                                }(),
                                {14 + 355 + 14, 10 + 16 + 3 + 3 * 14 + 10}},
                      // 100 characters of title are 600 points: one line, cut at the widest card.
                      ToastCase{"LongTitleIsCapped", std::string(100, 'T'), "x", {420, 10 + 16 + 3 + 14 + 10}}),
    [](const auto& param) { return param.param.name; });

TEST(ToastView, DrawsADarkCardWithTheTitleAboveTheWrappedDetail) {
    ToastView toast("Velloquart is on", "Tap Option in Excel or PowerPoint.");
    const Size size = toast.fittingSize(sim::FixedTextMetrics());
    toast.setFrame({0, 0, size.width, size.height});
    RecordingCanvas canvas;
    toast.draw(canvas, toast.bounds());

    const auto fills = canvas.all<RecordingCanvas::Fill>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].path, Path::roundedRect(toast.bounds(), 10));
    EXPECT_EQ(fills[0].color, style::kToastBackground);
    const auto texts = canvas.all<RecordingCanvas::Text>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Velloquart is on");
    EXPECT_EQ(texts[0].box, (Rect{14, size.height - 10 - 16, size.width - 28, 16}));
    EXPECT_EQ(texts[1].text, "Tap Option in Excel or PowerPoint.");
    EXPECT_EQ(texts[1].box, (Rect{14, 10, size.width - 28, 14}));
    EXPECT_EQ(texts[1].color, style::kDetailColor);
}

}  // namespace
}  // namespace velloquart
