#include "VelloquartCanvas/CairoCanvas.h"

#include <algorithm>
#include <numbers>

namespace velloquart {

CairoCanvas::CairoCanvas(cairo_t* cairo, double viewHeight) : cairo_(cairo), viewHeight_(viewHeight), text_(cairo) {}

Size CairoCanvas::measure(const std::string& text, const Font& font) const { return text_.measure(text, font); }

Size CairoCanvas::wrappedSize(const std::string& text, const Font& font, double width) const {
    return text_.wrappedSize(text, font, width);
}

void CairoCanvas::setColor(const Color& color) {
    // cairo takes straight alpha and premultiplies itself.
    cairo_set_source_rgba(cairo_, color.red, color.green, color.blue, color.alpha);
}

void CairoCanvas::addPath(const Path& path) {
    const Rect r = flipped(path.rect);
    cairo_new_path(cairo_);
    if (path.kind == Path::Kind::oval) {
        if (r.width <= 0 || r.height <= 0) return;
        cairo_save(cairo_);
        cairo_translate(cairo_, r.midX(), r.midY());
        cairo_scale(cairo_, r.width / 2, r.height / 2);
        cairo_arc(cairo_, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(cairo_);
        return;
    }
    const double radius = std::clamp(path.cornerRadius, 0.0, std::min(r.width, r.height) / 2);
    if (radius <= 0) {
        cairo_rectangle(cairo_, r.x, r.y, r.width, r.height);
        return;
    }
    constexpr double quarter = std::numbers::pi / 2;
    cairo_new_sub_path(cairo_);
    cairo_arc(cairo_, r.maxX() - radius, r.y + radius, radius, -quarter, 0);
    cairo_arc(cairo_, r.maxX() - radius, r.maxY() - radius, radius, 0, quarter);
    cairo_arc(cairo_, r.x + radius, r.maxY() - radius, radius, quarter, 2 * quarter);
    cairo_arc(cairo_, r.x + radius, r.y + radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(cairo_);
}

void CairoCanvas::fillRect(const Rect& rect, const Color& color) { fill(Path::roundedRect(rect, 0), color); }

void CairoCanvas::fill(const Path& path, const Color& color) {
    addPath(path);
    setColor(color);
    cairo_fill(cairo_);
}

void CairoCanvas::stroke(const Path& path, const Color& color, double lineWidth) {
    addPath(path);
    setColor(color);
    cairo_set_line_width(cairo_, lineWidth);
    cairo_stroke(cairo_);
}

void CairoCanvas::drawText(const std::string& text, const Font& font, const Color& color, Point origin) {
    const auto layout = text_.line(text, font);
    const double lineHeight = TextLayouter::size(layout.get()).height;
    setColor(color);
    cairo_move_to(cairo_, origin.x, viewHeight_ - origin.y - lineHeight);
    pango_cairo_show_layout(cairo_, layout.get());
    cairo_new_path(cairo_);
}

void CairoCanvas::drawText(const std::string& text, const Font& font, const Color& color, const Rect& box) {
    const Rect r = flipped(box);
    const auto layout = text_.wrapped(text, font, box.width);
    cairo_save(cairo_);
    cairo_rectangle(cairo_, r.x, r.y, r.width, r.height);
    cairo_clip(cairo_);
    setColor(color);
    cairo_move_to(cairo_, r.x, r.y);
    pango_cairo_show_layout(cairo_, layout.get());
    cairo_restore(cairo_);
    cairo_new_path(cairo_);
}

}  // namespace velloquart
