// The screen capture's pixels read from each layout an X server may send, on small hand-made images;
// and what it says when there is no display to capture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "VelloquartAtspi/XScreenCapture.h"

namespace velloquart::atspi {
namespace {

struct LayoutCase {
    const char* name;
    PixelLayout layout;
    std::vector<std::uint8_t> data;
    std::vector<std::uint32_t> expected;  // row by row from the top-left
};

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

TEST(XScreenCapture, ReadsEachPixelLayoutThroughItsMasksAndByteOrder) {
    const LayoutCase cases[] = {
        // Depth 24 in 32-bit words, the usual: B G R X in memory on a little-endian server …
        {"32 bits, LSB first",
         {2, 1, 8, 32, false, kRed, kGreen, kBlue},
         {0x56, 0x34, 0x12, 0x00, 0xEF, 0xCD, 0xAB, 0x99},
         {0xFF123456, 0xFFABCDEF}},
        // … and X R G B on a big-endian one; the unused byte is never read as alpha.
        {"32 bits, MSB first",
         {2, 1, 8, 32, true, kRed, kGreen, kBlue},
         {0x00, 0x12, 0x34, 0x56, 0x99, 0xAB, 0xCD, 0xEF},
         {0xFF123456, 0xFFABCDEF}},
        // Red in the low byte: the masks decide, not the order the channels usually come in.
        {"32 bits, blue on top", {1, 1, 4, 32, false, kBlue, kGreen, kRed}, {0x12, 0x34, 0x56, 0x00}, {0xFF123456}},
        // Three bytes a pixel, rows padded to whole words: the padding is skipped.
        {"24 bits packed, LSB first, padded rows",
         {2, 2, 8, 24, false, kRed, kGreen, kBlue},
         {0x56, 0x34, 0x12, 0x03, 0x02, 0x01, 0xEE, 0xEE, 0x0C, 0x0B, 0x0A, 0xFF, 0xFF, 0xFF, 0xEE, 0xEE},
         {0xFF123456, 0xFF010203, 0xFF0A0B0C, 0xFFFFFFFF}},
        {"24 bits packed, MSB first", {1, 1, 3, 24, true, kRed, kGreen, kBlue}, {0x12, 0x34, 0x56}, {0xFF123456}},
        // 5-6-5: each channel widened so that its largest value is 255, rounded to the nearest.
        {"16 bits 565, LSB first",
         {3, 1, 6, 16, false, 0xF800, 0x07E0, 0x001F},
         {0xE0, 0xFF, 0x08, 0x84, 0x5B, 0x29},
         {0xFFFFFF00, 0xFF848242, 0xFF2928DE}},
        {"16 bits 565, MSB first", {1, 1, 2, 16, true, 0xF800, 0x07E0, 0x001F}, {0x84, 0x08}, {0xFF848242}},
        // Depth 30: ten bits a channel, narrowed to their top eight.
        {"32 bits, ten bits a channel",
         {1, 1, 4, 32, false, 0x3FF00000, 0x000FFC00, 0x000003FF},
         // 0x3FF << 20 | 0x200 << 10 | 0x001
         {0x01, 0x00, 0xF8, 0x3F},
         {0xFFFF8000}},
        {"no pixels", {0, 0, 0, 32, false, kRed, kGreen, kBlue}, {}, {}},
    };
    for (const auto& c : cases) {
        const auto screen = convertPixels(c.layout, c.data);
        EXPECT_EQ(screen.width, c.layout.width) << c.name;
        EXPECT_EQ(screen.height, c.layout.height) << c.name;
        EXPECT_EQ(screen.pixels, c.expected) << c.name;
    }
}

TEST(XScreenCapture, RefusesWhatItCannotReadAndSaysWhy) {
    const std::vector<std::uint8_t> eight(8, 0);
    const std::pair<PixelLayout, std::string> cases[] = {
        {{2, 1, 2, 8, false, 0, 0, 0}, "the screen's pixels have no colour masks (a colour-mapped visual is not read)"},
        {{2, 1, 8, 32, false, kRed, 0, kBlue},
         "the screen's pixels have no colour masks (a colour-mapped visual is not read)"},
        {{1, 1, 4, 12, false, 0xF00, 0x0F0, 0x00F}, "the screen's pixels are 12 bits wide (16, 24 or 32 are read)"},
        // Four bytes short of the second row's pixel.
        {{1, 3, 4, 32, false, kRed, kGreen, kBlue}, "the screen's image is shorter than its size says"},
        {{3, 1, 12, 32, false, kRed, kGreen, kBlue}, "the screen's image is shorter than its size says"},
        // A row narrower than its pixels.
        {{2, 1, 4, 32, false, kRed, kGreen, kBlue}, "the screen's image is shorter than its size says"},
    };
    for (const auto& [layout, message] : cases) {
        try {
            (void)convertPixels(layout, eight);
            ADD_FAILURE() << "read: " << message;
        } catch (const CaptureError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

TEST(XScreenCapture, WithoutADisplaySaysWhichIsMissing) {
    const char* was = std::getenv("DISPLAY");
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "no X display to capture (DISPLAY is not set)"},
        {"", "no X display to capture (DISPLAY is not set)"},
        // No server listens on a display of that number (nor on a socket by that name).
        {":31999", "cannot open the X display ':31999' to capture it"},
    };
    for (const auto& [display, message] : cases) {
        if (display) {
            ::setenv("DISPLAY", display->c_str(), 1);
        } else {
            ::unsetenv("DISPLAY");
        }
        try {
            const XScreenCapture capture;
            ADD_FAILURE() << "opened: " << display.value_or("(unset)");
        } catch (const CaptureError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    if (saved) {
        ::setenv("DISPLAY", saved->c_str(), 1);
    } else {
        ::unsetenv("DISPLAY");
    }
}

}  // namespace
}  // namespace velloquart::atspi
