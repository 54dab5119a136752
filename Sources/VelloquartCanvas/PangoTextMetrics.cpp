#include "VelloquartCanvas/PangoTextMetrics.h"

namespace velloquart {

PangoTextMetrics::PangoTextMetrics()
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
      cairo_(cairo_create(surface_.get())),
      text_(cairo_.get()) {}

}  // namespace velloquart
