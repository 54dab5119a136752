#include "VelloquartAtspi/XScreenCapture.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdlib>
#include <string>

#include "VelloquartAtspi/XConnection.h"

namespace velloquart::atspi {
namespace {

// Where one channel lies in a pixel: its mask's lowest bit and how many bits it has.
struct Channel {
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t mask) : shift(mask ? std::countr_zero(mask) : 0), bits(std::popcount(mask)) {}

    // The channel's value widened (or narrowed) to eight bits, so that its largest value is 255.
    std::uint32_t of(std::uint32_t pixel) const {
        const auto value = static_cast<std::uint32_t>((pixel >> shift) & ((std::uint64_t{1} << bits) - 1));
        if (bits >= 8) return value >> (bits - 8);
        const std::uint32_t most = (std::uint32_t{1} << bits) - 1;
        return (value * 255 + most / 2) / most;
    }
};

// The error the last Xlib request met on this thread, which the handler below keeps.
thread_local int lastError = Success;

int keepError(Display* /*display*/, XErrorEvent* event) {
    lastError = event->error_code;
    return 0;
}

// NOTE: Xlib's default error handler ends the process. While this is in scope, an error is kept
// instead; the handler is the process's, so nothing else may make requests meanwhile.
class KeptErrors {
public:
    explicit KeptErrors(Display* display) : display_(display), previous_(XSetErrorHandler(keepError)) {
        lastError = Success;
    }
    KeptErrors(const KeptErrors&) = delete;
    KeptErrors& operator=(const KeptErrors&) = delete;
    ~KeptErrors() { XSetErrorHandler(previous_); }

    // Waits for the server's answers so far; the text of the error one of them met, or none.
    std::string error() const {
        XSync(display_, False);
        if (lastError == Success) return {};
        char text[256] = {};
        XGetErrorText(display_, lastError, text, sizeof text);
        return text;
    }

private:
    Display* display_;
    XErrorHandler previous_;
};

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

}  // namespace

ScreenPixels convertPixels(const PixelLayout& layout, std::span<const std::uint8_t> data) {
    const Channel red(layout.redMask), green(layout.greenMask), blue(layout.blueMask);
    if (!red.bits || !green.bits || !blue.bits) {
        throw CaptureError("the screen's pixels have no colour masks (a colour-mapped visual is not read)");
    }
    const int bytes = layout.bitsPerPixel / 8;
    if (layout.bitsPerPixel != 16 && layout.bitsPerPixel != 24 && layout.bitsPerPixel != 32) {
        throw CaptureError("the screen's pixels are " + std::to_string(layout.bitsPerPixel) +
                           " bits wide (16, 24 or 32 are read)");
    }
    if (layout.width < 0 || layout.height < 0 || layout.bytesPerLine < layout.width * bytes ||
        (layout.height > 0 &&
         data.size() < static_cast<std::size_t>(layout.bytesPerLine) * static_cast<std::size_t>(layout.height - 1) +
                           static_cast<std::size_t>(layout.width * bytes))) {
        throw CaptureError("the screen's image is shorter than its size says");
    }
    ScreenPixels screen{layout.width, layout.height, {}};
    screen.pixels.reserve(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height));
    for (int row = 0; row < layout.height; ++row) {
        const std::uint8_t* line = data.data() + static_cast<std::size_t>(row) * layout.bytesPerLine;
        for (int column = 0; column < layout.width; ++column) {
            const std::uint8_t* at = line + static_cast<std::ptrdiff_t>(column) * bytes;
            std::uint32_t pixel = 0;
            for (int i = 0; i < bytes; ++i) {
                const int byte = layout.mostSignificantFirst ? i : bytes - 1 - i;
                pixel = (pixel << 8) | at[byte];
            }
            screen.pixels.push_back(0xFF000000u | red.of(pixel) << 16 | green.of(pixel) << 8 | blue.of(pixel));
        }
    }
    return screen;
}

XScreenCapture::XScreenCapture() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) throw CaptureError("no X display to capture (DISPLAY is not set)");
    Display* display = XOpenDisplay(name);
    if (!display) throw CaptureError("cannot open the X display '" + std::string(name) + "' to capture it");
    connection_ = std::make_unique<XConnection>(display);
}

XScreenCapture::~XScreenCapture() = default;

ScreenPixels XScreenCapture::capture() const {
    Display* display = connection_->display;
    const Window root = DefaultRootWindow(display);
    const KeptErrors errors(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, root, &attributes)) {
        const std::string why = errors.error();
        throw CaptureError("cannot read the size of the X screen" + (why.empty() ? "" : ": " + why));
    }
    const std::unique_ptr<XImage, ImageDeleter> image(XGetImage(display,
                                                                root,
                                                                0,
                                                                0,
                                                                static_cast<unsigned>(attributes.width),
                                                                static_cast<unsigned>(attributes.height),
                                                                AllPlanes,
                                                                ZPixmap));
    if (const std::string why = errors.error(); !image || !why.empty()) {
        throw CaptureError("cannot capture the X screen" + (why.empty() ? "" : ": " + why));
    }
    const PixelLayout layout{image->width,
                             image->height,
                             image->bytes_per_line,
                             image->bits_per_pixel,
                             image->byte_order == MSBFirst,
                             static_cast<std::uint32_t>(image->red_mask),
                             static_cast<std::uint32_t>(image->green_mask),
                             static_cast<std::uint32_t>(image->blue_mask)};
    const auto size = static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height);
    return convertPixels(layout, {reinterpret_cast<const std::uint8_t*>(image->data), size});
}

}  // namespace velloquart::atspi
