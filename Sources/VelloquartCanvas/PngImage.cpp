#include "VelloquartCanvas/PngImage.h"

#include <cstdint>
#include <cstring>

namespace velloquart {

PngImage::PngImage(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cairo_(cairo_create(surface_.get())),
      canvas_(cairo_.get(), height) {}

PngImage::PngImage(int width, int height, std::span<const std::uint32_t> pixels) : PngImage(width, height) {
    cairo_surface_flush(surface_.get());
    unsigned char* data = cairo_image_surface_get_data(surface_.get());
    if (!data || width <= 0) return;
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface_.get()));
    const auto columns = static_cast<std::size_t>(width);
    for (std::size_t row = 0; row < static_cast<std::size_t>(height) && (row + 1) * columns <= pixels.size(); ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            // Opaque, so premultiplying changes nothing: a native-endian word, alpha on top.
            const std::uint32_t word = 0xFF000000u | pixels[row * columns + column];
            std::memcpy(data + row * stride + column * 4, &word, 4);
        }
    }
    cairo_surface_mark_dirty(surface_.get());
}

Color PngImage::pixel(int column, int row) const {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return Color::clear();
    cairo_surface_flush(surface_.get());
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    if (!data) return Color::clear();
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface_.get()));
    // A native-endian 32-bit word per pixel: alpha in the top byte, then premultiplied red, green, blue.
    std::uint32_t word = 0;
    std::memcpy(&word, data + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(column) * 4, 4);
    const double alpha = static_cast<double>(word >> 24) / 255;
    if (alpha == 0) return Color::clear();
    const auto channel = [&](int shift) { return static_cast<double>((word >> shift) & 0xFF) / 255 / alpha; };
    return {channel(16), channel(8), channel(0), alpha};
}

std::unique_ptr<PngImage> PngImage::readPng(const std::string& path) {
    const CairoSurface read(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(read.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    auto image = std::make_unique<PngImage>(cairo_image_surface_get_width(read.get()),
                                            cairo_image_surface_get_height(read.get()));
    cairo_set_source_surface(image->cairo(), read.get(), 0, 0);
    cairo_set_operator(image->cairo(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(image->cairo());
    cairo_set_operator(image->cairo(), CAIRO_OPERATOR_OVER);
    return image;
}

bool PngImage::samePixels(const PngImage& other) const {
    if (width_ != other.width_ || height_ != other.height_) return false;
    cairo_surface_flush(surface_.get());
    cairo_surface_flush(other.surface_.get());
    const unsigned char* mine = cairo_image_surface_get_data(surface_.get());
    const unsigned char* theirs = cairo_image_surface_get_data(other.surface_.get());
    if (!mine || !theirs) return false;
    // Same size and format, so the same stride.
    const auto bytes =
        static_cast<std::size_t>(cairo_image_surface_get_stride(surface_.get())) * static_cast<std::size_t>(height_);
    return std::memcmp(mine, theirs, bytes) == 0;
}

std::optional<std::string> PngImage::writePng(const std::string& path, ReplacingFile::WriteCall writeCall) const {
    ReplacingFile file(path, writeCall);
    const cairo_status_t status = cairo_surface_write_to_png_stream(
        surface_.get(),
        [](void* closure, const unsigned char* data, unsigned int length) {
            return static_cast<ReplacingFile*>(closure)->write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                             : CAIRO_STATUS_WRITE_ERROR;
        },
        &file);
    // A write error is the file's, which knows the system's reason; anything else is cairo's own.
    if (status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR) {
        return "cannot write '" + path + "': " + cairo_status_to_string(status);
    }
    return file.commit();
}

}  // namespace velloquart
