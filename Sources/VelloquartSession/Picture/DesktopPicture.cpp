#include "VelloquartSession/Picture/DesktopPicture.h"

#include <cmath>

#include "VelloquartCanvas/CairoCanvas.h"
#include "VelloquartCanvas/CairoHandles.h"
#include "VelloquartSession/Picture/OfficePicture.h"
#include "VelloquartSession/Picture/ScreenPen.h"
#include "VelloquartSim/Geometry/SimGeometry.h"

namespace velloquart::session {
namespace {

// The colour of the application's ribbon, by its bundle identifier.
Color accentOf(const sim::OfficeView& office) {
    const auto& bundle = office.bundleIdentifier;
    if (bundle == "com.microsoft.Excel") return {0x21 / 255.0, 0x73 / 255.0, 0x46 / 255.0, 1};
    if (bundle == "com.microsoft.Powerpoint") return {0xC4 / 255.0, 0x3E / 255.0, 0x1C / 255.0, 1};
    return {0x2B / 255.0, 0x57 / 255.0, 0x9A / 255.0, 1};
}

}  // namespace

DesktopPicture::DesktopPicture(Size primaryScreen) : screen_(primaryScreen) {}

void DesktopPicture::background(cairo_t* cairo) const {
    const CairoPattern sky(cairo_pattern_create_linear(0, 0, screen_.width * 0.3, screen_.height));
    cairo_pattern_add_color_stop_rgb(sky.get(), 0, 0.36, 0.50, 0.66);
    cairo_pattern_add_color_stop_rgb(sky.get(), 0.55, 0.58, 0.67, 0.78);
    cairo_pattern_add_color_stop_rgb(sky.get(), 1, 0.80, 0.78, 0.80);
    cairo_rectangle(cairo, 0, 0, screen_.width, screen_.height);
    cairo_set_source(cairo, sky.get());
    cairo_fill(cairo);
}

void DesktopPicture::menuBarStrip(cairo_t* cairo) const {
    cairo_rectangle(cairo, 0, 0, screen_.width, sim::geometry::kMenuBarHeight);
    cairo_set_source_rgba(cairo, 0.96, 0.96, 0.97, 0.78);
    cairo_fill(cairo);
}

void DesktopPicture::panel(cairo_t* cairo, const Panel& panel) const {
    const auto view = panel.contentView();
    if (!view) return;
    const Rect frame = panel.frame();
    const Rect viewFrame = view->frame();
    // Both frames have their origin at the bottom-left: the panel's on the screen, the view's in the panel.
    const double left = frame.x + viewFrame.x;
    const double top = screen_.height - (frame.y + viewFrame.maxY());
    cairo_save(cairo);
    cairo_rectangle(cairo, frame.x, screen_.height - frame.maxY(), frame.width, frame.height);
    cairo_clip(cairo);
    cairo_translate(cairo, left, top);
    CairoCanvas canvas(cairo, viewFrame.height);
    view->draw(canvas, view->bounds());
    cairo_restore(cairo);
}

void DesktopPicture::render(PngImage& image, const sim::OfficeView* front,
                            const std::vector<const Panel*>& panels) const {
    cairo_t* cairo = image.cairo();
    background(cairo);
    menuBarStrip(cairo);
    CairoCanvas screenCanvas(cairo, screen_.height);
    ScreenPen pen(screenCanvas, screen_.height);
    if (front) {
        OfficePicture office(pen, screen_, accentOf(*front));
        office.paint(front->application);
    } else {
        pen.line("Finder", Font{13, FontWeight::bold, false}, Color::white(0.07), 46 + 9, 10);
    }
    for (const Panel* each : panels) {
        if (each && each->isVisible()) panel(cairo, *each);
    }
}

std::optional<std::string> DesktopPicture::writePng(const std::string& path, const sim::OfficeView* front,
                                                    const std::vector<const Panel*>& panels) const {
    PngImage image(static_cast<int>(std::ceil(screen_.width)), static_cast<int>(std::ceil(screen_.height)));
    render(image, front, panels);
    return image.writePng(path);
}

}  // namespace velloquart::session
