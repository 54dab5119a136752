#pragma once
// The faces that stand in for the Mac's system font and its monospaced design. The only place that
// names them.
#include "VelloquartApp/Platform/TextMetrics.h"
#include "VelloquartCanvas/CairoHandles.h"

namespace velloquart {

inline constexpr const char* kSystemFontFamily = "Inter";
inline constexpr const char* kMonospacedFontFamily = "JetBrains Mono";

// The face, weight and size of the font; sizes are points, which are pixels at 1×.
PangoFontDescriptionHandle fontDescription(const Font& font);

}  // namespace velloquart
