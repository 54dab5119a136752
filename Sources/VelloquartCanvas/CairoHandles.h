#pragma once
// One owner per cairo and pango handle: each is released exactly once, by its owner's destructor.
#include <memory>

#include <cairo.h>
#include <pango/pangocairo.h>

namespace velloquart {

template <class T, auto Release>
struct HandleRelease {
    void operator()(T* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, HandleRelease<T, Release>>;

using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Handle<cairo_t, cairo_destroy>;
using CairoFontOptions = Handle<cairo_font_options_t, cairo_font_options_destroy>;
using CairoPattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;
using PangoContextHandle = Handle<PangoContext, g_object_unref>;
using PangoLayoutHandle = Handle<PangoLayout, g_object_unref>;
using PangoFontDescriptionHandle = Handle<PangoFontDescription, pango_font_description_free>;

}  // namespace velloquart
