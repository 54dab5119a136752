#include "VelloquartCanvas/TextLayouter.h"

#include <algorithm>

#include "VelloquartCanvas/SystemFonts.h"

namespace velloquart {

TextLayouter::TextLayouter(cairo_t* cairo) : context_(pango_cairo_create_context(cairo)) {
    const CairoFontOptions options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    // NOTE: hinted metrics round every advance to whole pixels, so widths would depend on the size
    // drawn at; unhinted ones are fractional and the same everywhere.
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

const PangoFontDescription* TextLayouter::description(const Font& font) const {
    const auto found = std::ranges::find_if(descriptions_, [&](const auto& entry) { return entry.first == font; });
    if (found != descriptions_.end()) return found->second.get();
    descriptions_.emplace_back(font, fontDescription(font));
    return descriptions_.back().second.get();
}

PangoLayoutHandle TextLayouter::layout(const std::string& text, const Font& font) const {
    PangoLayoutHandle layout(pango_layout_new(context_.get()));
    pango_layout_set_font_description(layout.get(), description(font));
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

PangoLayoutHandle TextLayouter::line(const std::string& text, const Font& font) const {
    auto result = layout(text, font);
    pango_layout_set_single_paragraph_mode(result.get(), TRUE);
    return result;
}

PangoLayoutHandle TextLayouter::wrapped(const std::string& text, const Font& font, double width) const {
    auto result = layout(text, font);
    pango_layout_set_wrap(result.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(result.get(), static_cast<int>(std::max(width, 0.0) * PANGO_SCALE));
    return result;
}

Size TextLayouter::size(PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE, static_cast<double>(logical.height) / PANGO_SCALE};
}

}  // namespace velloquart
