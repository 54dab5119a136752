#include "VelloquartCanvas/SystemFonts.h"

namespace velloquart {
namespace {

PangoWeight weight(FontWeight w) {
    switch (w) {
        case FontWeight::regular: return PANGO_WEIGHT_NORMAL;
        case FontWeight::semibold: return PANGO_WEIGHT_SEMIBOLD;
        case FontWeight::bold: return PANGO_WEIGHT_BOLD;
    }
    return PANGO_WEIGHT_NORMAL;
}

}  // namespace

PangoFontDescriptionHandle fontDescription(const Font& font) {
    PangoFontDescriptionHandle description(pango_font_description_new());
    pango_font_description_set_family(description.get(), font.monospaced ? kMonospacedFontFamily : kSystemFontFamily);
    pango_font_description_set_weight(description.get(), weight(font.weight));
    // Absolute: in device units, whatever resolution the context assumes.
    pango_font_description_set_absolute_size(description.get(), font.size * PANGO_SCALE);
    return description;
}

}  // namespace velloquart
