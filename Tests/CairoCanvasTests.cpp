// The cairo canvas: measuring in the stand-in system fonts, the same numbers without a surface,
// y upward, straight alpha in and out, clipped boxes, and writing the picture without following links
// or leaving a broken one behind.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "TextMetricsContract.h"
#include "VelloquartCanvas/CairoCanvas.h"
#include "VelloquartCanvas/PangoTextMetrics.h"
#include "VelloquartCanvas/PngImage.h"

namespace velloquart {
namespace {

using text_metrics_contract::kBold;
using text_metrics_contract::kMono;
using text_metrics_contract::kRegular;
using text_metrics_contract::kSentence;

bool inked(const Color& c) { return c.alpha > 0; }

// Pixels with any ink, inside or outside the image rectangle [left, right) × [top, bottom).
struct InkCount {
    int inside = 0;
    int outside = 0;
};

InkCount countInk(const PngImage& image, int left, int top, int right, int bottom) {
    InkCount count;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (!inked(image.pixel(column, row))) continue;
            const bool in = column >= left && column < right && row >= top && row < bottom;
            ++(in ? count.inside : count.outside);
        }
    }
    return count;
}

void expectColor(const Color& actual, const Color& expected) {
    // Eight bits per premultiplied channel: a translucent colour comes back within a step or two.
    EXPECT_NEAR(actual.red, expected.red, 0.01);
    EXPECT_NEAR(actual.green, expected.green, 0.01);
    EXPECT_NEAR(actual.blue, expected.blue, 0.01);
    EXPECT_NEAR(actual.alpha, expected.alpha, 0.005);
}

INSTANTIATE_TYPED_TEST_SUITE_P(Pango, TextMetricsContract, PangoTextMetrics);

TEST(CairoCanvasMeasuring, PointsArePixels) {
    const PangoTextMetrics metrics;
    const std::string label = "Conditional Formatting";
    // Twice the size, twice the width (unhinted, so exactly up to rounding).
    EXPECT_NEAR(metrics.measure(label, Font{26, FontWeight::regular, false}).width,
                2 * metrics.measure(label, kRegular).width,
                0.5);
}

TEST(CairoCanvasMeasuring, MeasuringWithoutASurfaceGivesTheCanvasNumbers) {
    const PangoTextMetrics metrics;
    PngImage image(20, 20);
    // A canvas for a panel drawn away from the image's origin measures as one at the origin.
    cairo_translate(image.cairo(), 3.3, 7.7);
    const CairoCanvas moved(image.cairo(), 12);
    const std::vector<std::string> texts = {"", "Home", "AutoFit Column Width", "H O I", "Größe ändern…", kSentence};
    for (const auto& font : {kRegular, kBold, kMono, Font{22, FontWeight::semibold, false}}) {
        for (const auto& text : texts) {
            SCOPED_TRACE(text + " at " + std::to_string(font.size));
            EXPECT_EQ(image.canvas().measure(text, font), metrics.measure(text, font));
            EXPECT_EQ(moved.measure(text, font), metrics.measure(text, font));
            EXPECT_EQ(image.canvas().wrappedSize(text, font, 120), metrics.wrappedSize(text, font, 120));
        }
    }
}

TEST(CairoCanvasDrawing, FillsComeBackWithStraightAlphaAndRoundedCornersStayClear) {
    PngImage image(60, 40);
    const Color translucent{0.2, 0.4, 0.8, 0.5};
    image.canvas().fill(Path::roundedRect({10, 10, 40, 20}, 8), translucent);
    // Canvas y 10..30 is image rows 10..30 in a 40-row image.
    expectColor(image.pixel(30, 20), translucent);
    EXPECT_FALSE(inked(image.pixel(10, 10))) << "outside the corner's arc";
    EXPECT_FALSE(inked(image.pixel(5, 20))) << "outside the shape";
    expectColor(image.pixel(30, 11), translucent);

    // Over what is there: a translucent fill mixes, a clear one changes nothing.
    image.canvas().fillRect({0, 0, 60, 40}, Color{1, 0, 0, 1});
    image.canvas().fillRect({0, 0, 60, 40}, Color::clear());
    expectColor(image.pixel(30, 20), Color{1, 0, 0, 1});
    image.canvas().fill(Path::oval({20, 10, 20, 20}), Color{0, 0, 1, 0.5});
    expectColor(image.pixel(30, 20), Color{0.5, 0, 0.5, 1});
}

TEST(CairoCanvasDrawing, YRunsUpwardFromTheBottomRow) {
    PngImage image(30, 40);
    image.canvas().fillRect({0, 0, 30, 10}, Color{0, 0.5, 0, 1});
    const InkCount ink = countInk(image, 0, 30, 30, 40);
    EXPECT_EQ(ink.inside, 30 * 10);
    EXPECT_EQ(ink.outside, 0);
}

TEST(CairoCanvasDrawing, TextAtAPointSitsOnTheBottomOfItsLineBox) {
    PngImage image(200, 60);
    const Size line = image.canvas().measure("Paste Special", kRegular);
    image.canvas().drawText("Paste Special", kRegular, Color{0, 0, 0, 1}, Point{10, 20});
    // The line box spans canvas y 20 .. 20 + height, image rows 40 - height .. 40.
    const int top = static_cast<int>(60 - 20 - line.height);
    const InkCount ink = countInk(image, 10, top, 10 + static_cast<int>(line.width) + 2, 40);
    EXPECT_GT(ink.inside, 50);
    EXPECT_EQ(ink.outside, 0);
}

TEST(CairoCanvasDrawing, TextInABoxIsWrappedFromTheTopAndCutAtItsEdges) {
    PngImage image(160, 100);
    const Rect box{20, 30, 70, 36};  // image columns 20..90, rows 34..70
    image.canvas().drawText(kSentence, kBold, Color{0, 0, 0, 1}, box);
    const InkCount ink = countInk(image, 20, 34, 90, 70);
    EXPECT_GT(ink.inside, 200);
    EXPECT_EQ(ink.outside, 0);
    // From the top edge down: the first line's ink lies in the box's upper rows.
    EXPECT_GT(countInk(image, 20, 34, 90, 46).inside, 30);
}

TEST(PngImage, WritesAPngFileAndSaysWhyItCannot) {
    testing::ScratchFolder scratch;
    PngImage image(8, 8);
    image.canvas().fillRect({0, 0, 8, 8}, Color{1, 1, 1, 1});
    const std::string path = (scratch.path / "picture.png").string();
    EXPECT_EQ(image.writePng(path), std::nullopt);
    std::ifstream file(path, std::ios::binary);
    std::string signature(8, '\0');
    file.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");

    const std::string nowhere = (scratch.path / "missing" / "picture.png").string();
    const auto why = image.writePng(nowhere);
    ASSERT_TRUE(why);
    EXPECT_EQ(*why, "cannot write '" + nowhere + "': No such file or directory");
}

// A capture of the screen becomes a picture: opaque pixels row by row from the top, the top byte of
// each word not read as alpha, and what the pixels do not reach left transparent.
TEST(PngImage, MadeOfOpaquePixelsRowByRowFromTheTop) {
    const std::vector<std::uint32_t> pixels = {0x00FF0000, 0x7F00FF00, 0xFF0000FF, 0x00336699, 0x00FFFFFF};
    const PngImage image(2, 3, pixels);
    const std::pair<std::pair<int, int>, Color> cases[] = {
        {{0, 0}, {1, 0, 0, 1}},
        {{1, 0}, {0, 1, 0, 1}},
        {{0, 1}, {0, 0, 1, 1}},
        {{1, 1}, {0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 1}},
        // The third row has one pixel of two: it is not copied in part.
        {{0, 2}, Color::clear()},
        {{1, 2}, Color::clear()},
    };
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << "column " << at.first << ", row " << at.second);
        expectColor(image.pixel(at.first, at.second), expected);
    }
}

ssize_t diskFull(int /*fd*/, const void* /*bytes*/, std::size_t /*count*/) {
    errno = ENOSPC;
    return -1;
}

// A picture that cannot be written leaves the folder as it was: no temporary file, and an older
// picture under its name untouched. The reason given is the system's.
TEST(PngImage, AFailedWriteLeavesTheFolderAsItWasAndSaysWhy) {
    struct Case {
        const char* what;
        std::filesystem::perms folder;
        ReplacingFile::WriteCall writeCall;
        std::string reason;
    };
    using std::filesystem::perms;
    const Case cases[] = {
        {"disk full", perms::owner_all, diskFull, "No space left on device"},
        {"read-only folder", perms::owner_read | perms::owner_exec, ::write, "Permission denied"},
    };
    for (const auto& [what, folder, writeCall, reason] : cases) {
        // Permissions do not hold the superuser back.
        if (folder != perms::owner_all && ::geteuid() == 0) continue;
        testing::ScratchFolder scratch;
        const std::string path = scratch.write("picture.png", "older picture");
        std::filesystem::permissions(scratch.path, folder);
        const auto why = PngImage(8, 8).writePng(path, writeCall);
        std::filesystem::permissions(scratch.path, perms::owner_all);

        EXPECT_EQ(why, "cannot write '" + path + "': " + reason) << what;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path)) {
            files.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(files, std::vector<std::string>{"picture.png"}) << what;
        std::ifstream older(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older picture") << what;
    }
}

// A link at the picture's name is replaced by the picture, never written through.
TEST(PngImage, ReplacesALinkAtItsNameAndLeavesItsTargetAlone) {
    testing::ScratchFolder scratch;
    const std::string target = scratch.write("precious.txt", "keep me");
    const auto path = scratch.path / "picture.png";
    std::filesystem::create_symlink(target, path);

    EXPECT_EQ(PngImage(8, 8).writePng(path.string()), std::nullopt);
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_NE(PngImage::readPng(path.string()), nullptr);
    std::ifstream kept(target);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(kept), {}) == "keep me")
        << "the link's target was written over";
}

}  // namespace
}  // namespace velloquart
