#pragma once
// A picture in memory (32-bit ARGB, transparent at first) with a canvas on it, written out as a PNG
// file. One thread at a time.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "VelloquartApp/Platform/Color.h"
#include "VelloquartCanvas/CairoCanvas.h"
#include "VelloquartCanvas/CairoHandles.h"
#include "VelloquartCore/Local/ReplacingFile.h"

namespace velloquart {

class PngImage {
public:
    // In pixels, which are points: the picture is at 1×.
    PngImage(int width, int height);
    // A picture of opaque pixels, `height` rows of `width` from the top-left, each 0xRRGGBB in the
    // low bytes of its word (the top byte is not read); missing pixels stay transparent.
    PngImage(int width, int height, std::span<const std::uint32_t> pixels);
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Drawing in image coordinates: origin at the top-left, y downward.
    cairo_t* cairo() { return cairo_.get(); }
    // Drawing as a view does: origin at the bottom-left, y upward.
    CairoCanvas& canvas() { return canvas_; }

    // With straight alpha; row 0 is the top one. Transparent outside the picture.
    Color pixel(int column, int row) const;
    // A PNG file read back; null when it cannot be read.
    static std::unique_ptr<PngImage> readPng(const std::string& path);
    // Whether both pictures have the same size and every pixel alike.
    bool samePixels(const PngImage& other) const;
    // Why the file could not be written ("cannot write 'PATH': Permission denied"); none when it was.
    // The file is made anew and renamed into place: a link at `path` is replaced, never followed,
    // and a failed write leaves nothing behind. `writeCall` writes the bytes (tests make it fail).
    std::optional<std::string> writePng(const std::string& path, ReplacingFile::WriteCall writeCall = ::write) const;

private:
    int width_;
    int height_;
    CairoSurface surface_;
    CairoContext cairo_;
    CairoCanvas canvas_;
};

}  // namespace velloquart
