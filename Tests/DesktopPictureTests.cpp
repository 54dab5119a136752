// The picture of the simulated screen: the front application painted from the view of its
// accessibility tree (the selected tab's mark follows the tree; a view shows the tree as it was when
// taken), panels placed from global coordinates, and a look at a hung application that costs it
// nothing.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SimTesting.h"
#include "VelloquartSession/Picture/DesktopPicture.h"
#include "VelloquartSim/Office/ModelLoader.h"

namespace velloquart::session {
namespace {

using namespace velloquart::testing;

constexpr Size kScreen{1512, 982};
constexpr Color kExcelGreen{0x21 / 255.0, 0x73 / 255.0, 0x46 / 255.0, 1};
constexpr Color kPowerPointOrange{0xC4 / 255.0, 0x3E / 255.0, 0x1C / 255.0, 1};

bool near(const Color& a, const Color& b) {
    const double tolerance = 0.04;
    return std::abs(a.red - b.red) < tolerance && std::abs(a.green - b.green) < tolerance &&
           std::abs(a.blue - b.blue) < tolerance && std::abs(a.alpha - b.alpha) < tolerance;
}

struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;  // image pixels, right and bottom excluded
};

// The element's accessibility frame, which is the image's own orientation.
Frame frameOf(const AXElementRef& element) {
    const auto position = std::get<AXPoint>(*attribute(element, "AXPosition"));
    const auto size = std::get<AXSize>(*attribute(element, "AXSize"));
    return {static_cast<int>(position.x),
            static_cast<int>(position.y),
            static_cast<int>(position.x + size.width),
            static_cast<int>(position.y + size.height)};
}

int countColor(const PngImage& image, const Frame& frame, const Color& color) {
    int count = 0;
    for (int row = frame.top; row < frame.bottom; ++row) {
        for (int column = frame.left; column < frame.right; ++column) count += near(image.pixel(column, row), color);
    }
    return count;
}

// Fills its bounds with one colour.
class SwatchView final : public View {
public:
    explicit SwatchView(Color color) : color_(color) {}
    void draw(Canvas& canvas, const Rect& dirty) override { canvas.fillRect(dirty, color_); }

private:
    Color color_;
};

class TestPanel final : public Panel {
public:
    TestPanel(Rect frame, Color color, bool visible) : frame_(frame), visible_(visible) {
        view_ = std::make_shared<SwatchView>(color);
        view_->setFrame({0, 0, frame.width, frame.height});
    }
    void setFrame(const Rect& frame, bool) override { frame_ = frame; }
    Rect frame() const override { return frame_; }
    void setContentView(std::shared_ptr<View> view) override { view_ = std::move(view); }
    std::shared_ptr<View> contentView() const override { return view_; }
    void setNeedsDisplay() override {}
    void orderFrontRegardless() override { visible_ = true; }
    void orderOut() override { visible_ = false; }
    bool isVisible() const override { return visible_; }

private:
    Rect frame_;
    std::shared_ptr<View> view_;
    bool visible_;
};

struct AppCase {
    const char* name;
    sim::OfficeModel (*model)();
    const char* otherTab;
    Color accent;
};

void PrintTo(const AppCase& app, std::ostream* out) { *out << app.name; }

class DesktopPictureTest : public ::testing::TestWithParam<AppCase> {};

TEST_P(DesktopPictureTest, TheSelectedTabsMarkFollowsTheTree) {
    sim::SimDesktop desk;
    auto& office = desk.launch(GetParam().model());
    desk.activate(office);
    const auto home = office.element("Home", "AXRadioButton");
    const auto other = office.element(GetParam().otherTab, "AXRadioButton");
    ASSERT_TRUE(home && other);
    const DesktopPicture picture(kScreen);
    const Color accent = GetParam().accent;

    PngImage before(1512, 982);
    const auto homeShown = office.view();
    picture.render(before, &homeShown, {});
    EXPECT_GT(countColor(before, frameOf(home), accent), 20);
    EXPECT_EQ(countColor(before, frameOf(other), accent), 0);

    ASSERT_EQ(other->performAction("AXPress"), AXStatus::success);
    desk.clock().sleep(1);
    PngImage after(1512, 982);
    const auto otherShown = office.view();
    picture.render(after, &otherShown, {});
    EXPECT_EQ(countColor(after, frameOf(home), accent), 0);
    EXPECT_GT(countColor(after, frameOf(other), accent), 20);

    PngImage earlier(1512, 982);
    picture.render(earlier, &homeShown, {});
    EXPECT_TRUE(earlier.samePixels(before)) << "a view shows the application as it was when taken";

    PngImage finder(1512, 982);
    picture.render(finder, nullptr, {});
    EXPECT_EQ(countColor(finder, frameOf(home), accent), 0) << "no application window with Finder in front";
}

INSTANTIATE_TEST_SUITE_P(
    Apps, DesktopPictureTest,
    ::testing::Values(AppCase{"Excel", &sim::ModelLoader::excel, "Data", kExcelGreen},
                      AppCase{"PowerPoint", &sim::ModelLoader::powerPoint, "Design", kPowerPointOrange}),
    [](const auto& app) { return std::string(app.param.name); });

TEST(DesktopPicturePanels, VisiblePanelsArePlacedFromScreenCoordinatesInTheOrderGiven) {
    sim::SimDesktop desk;
    auto& office = desk.launch(sim::ModelLoader::excel());
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    const TestPanel badge({100, 100, 50, 50}, red, true);
    const TestPanel above({140, 100, 50, 50}, blue, true);
    const TestPanel hidden({300, 100, 50, 50}, red, false);
    PngImage image(1512, 982);
    const auto view = office.view();
    DesktopPicture(kScreen).render(image, &view, {&badge, &above, &hidden});

    // y 100..150 upward from the bottom of a 982-point screen: rows 832..882.
    EXPECT_EQ(countColor(image, {100, 832, 140, 882}, red), 40 * 50);
    EXPECT_EQ(countColor(image, {140, 832, 190, 882}, blue), 50 * 50) << "the later panel is on top";
    EXPECT_EQ(countColor(image, {100, 831, 190, 832}, red) + countColor(image, {100, 882, 190, 883}, red), 0);
    EXPECT_EQ(countColor(image, {99, 832, 100, 882}, red), 0);
    EXPECT_EQ(countColor(image, {300, 832, 350, 882}, red), 0) << "a panel that is not visible";
}

TEST(DesktopPictureHungApp, LookingAtAHungApplicationCostsItNoRequestAndNoTime) {
    sim::SimDesktop desk;
    auto& office = desk.launch(sim::ModelLoader::excel());
    const Frame home = frameOf(office.element("Home", "AXRadioButton"));
    office.requests().resetCounts();
    office.requests().setHung(true);
    const auto before = desk.clock().now();

    const auto view = office.view();
    EXPECT_EQ(desk.clock().now(), before);
    EXPECT_EQ(office.requests().total(), 0u);

    PngImage image(1512, 982);
    DesktopPicture(kScreen).render(image, &view, {});
    EXPECT_GT(countColor(image, home, kExcelGreen), 20) << "the window is still painted";
}

}  // namespace
}  // namespace velloquart::session
