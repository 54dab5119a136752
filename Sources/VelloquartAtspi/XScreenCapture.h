#pragma once
// The X display's screen as plain pixels: its root window read with XGetImage, whatever the
// server's pixel layout, for pictures of the live application with the overlay drawn on them.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace velloquart::atspi {

// Why the screen could not be read: no display, or the server refused or sent what cannot be read.
struct CaptureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A picture as plain data: `height` rows of `width` pixels from the top-left, each 0xFFRRGGBB.
struct ScreenPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// How an image in the ZPixmap format lays out its pixels, as its XImage says.
struct PixelLayout {
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    int bitsPerPixel = 0;               // 16, 24 or 32 are read
    bool mostSignificantFirst = false;  // the image's byte order: MSBFirst
    std::uint32_t redMask = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;
};

// The image's pixels as 0xFFRRGGBB, each channel taken through its mask and widened to eight bits.
// Throws CaptureError for a layout it cannot read (no colour masks, an unknown pixel size, `data`
// shorter than the layout says).
ScreenPixels convertPixels(const PixelLayout& layout, std::span<const std::uint8_t> data);

struct XConnection;  // the display (XConnection.h), whose Xlib stays out of this header

class XScreenCapture {
public:
    // Opens the display DISPLAY names; throws CaptureError when there is none.
    XScreenCapture();
    XScreenCapture(const XScreenCapture&) = delete;
    XScreenCapture& operator=(const XScreenCapture&) = delete;
    ~XScreenCapture();

    // The default screen's root window, all of it. Throws CaptureError when the server refuses.
    ScreenPixels capture() const;

private:
    std::unique_ptr<XConnection> connection_;
};

}  // namespace velloquart::atspi
