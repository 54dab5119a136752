#pragma once
// Text measured as CairoCanvas measures it, before there is anything to draw on (a toast sizes
// itself before its panel exists). One thread at a time.
#include <string>

#include "VelloquartApp/Platform/TextMetrics.h"
#include "VelloquartCanvas/CairoHandles.h"
#include "VelloquartCanvas/TextLayouter.h"

namespace velloquart {

class PangoTextMetrics final : public TextMetrics {
public:
    PangoTextMetrics();

    Size measure(const std::string& text, const Font& font) const override { return text_.measure(text, font); }
    Size wrappedSize(const std::string& text, const Font& font, double width) const override {
        return text_.wrappedSize(text, font, width);
    }

private:
    // A pixel to lay text out for: the same kind of target a canvas draws on, never drawn.
    CairoSurface surface_;
    CairoContext cairo_;
    TextLayouter text_;
};

}  // namespace velloquart
