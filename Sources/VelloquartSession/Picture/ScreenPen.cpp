#include "VelloquartSession/Picture/ScreenPen.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace velloquart::session {
namespace {

void dropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) break;  // the first byte of a UTF-8 sequence
    }
}

}  // namespace

void ScreenPen::fill(const ScreenRect& r, const Color& color, double cornerRadius) {
    canvas_.fill(Path::roundedRect(toCanvas(r), cornerRadius), color);
}

void ScreenPen::stroke(const ScreenRect& r, const Color& color, double lineWidth, double cornerRadius) {
    // Inset by half the line so that the line lies inside the rectangle, on whole pixels.
    canvas_.stroke(Path::roundedRect(toCanvas(inset(r, lineWidth / 2, lineWidth / 2)), cornerRadius), color, lineWidth);
}

void ScreenPen::fillOval(const ScreenRect& r, const Color& color) { canvas_.fill(Path::oval(toCanvas(r)), color); }

void ScreenPen::strokeOval(const ScreenRect& r, const Color& color, double lineWidth) {
    canvas_.stroke(Path::oval(toCanvas(inset(r, lineWidth / 2, lineWidth / 2))), color, lineWidth);
}

void ScreenPen::shadow(const ScreenRect& r, double cornerRadius, double depth) {
    // Layers of faint shapes, each larger and lower, add up to a soft edge.
    const int layers = 8;
    for (int i = layers; i >= 1; --i) {
        const double spread = depth * i / layers;
        ScreenRect layer = inset(r, -spread, -spread);
        layer.origin.y += depth / 3;
        fill(layer, Color::white(0, 0.022), cornerRadius + spread);
    }
}

std::string ScreenPen::fitted(const std::string& text, const Font& font, double width) const {
    if (measure(text, font).width <= width) return text;
    std::string cut = text;
    while (!cut.empty()) {
        dropLastCharacter(cut);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        if (measure(cut + "…", font).width <= width) return cut + "…";
    }
    return "";
}

void ScreenPen::line(const std::string& text, const Font& font, const Color& color, double x, double top,
                     double maxWidth) {
    const std::string shown = fitted(text, font, maxWidth);
    if (shown.empty()) return;
    const double lineHeight = measure(shown, font).height;
    canvas_.drawText(shown, font, color, Point{x, screenHeight_ - top - lineHeight});
}

void ScreenPen::centred(const std::string& text, const Font& font, const Color& color, const ScreenRect& in) {
    const std::string shown = fitted(text, font, in.size.width);
    const Size size = measure(shown, font);
    line(shown,
         font,
         color,
         in.origin.x + (in.size.width - size.width) / 2,
         in.origin.y + (in.size.height - size.height) / 2);
}

void ScreenPen::wrappedCentred(const std::string& text, const Font& font, const Color& color, const ScreenRect& in,
                               int maxLines) {
    std::vector<std::string> words;
    std::istringstream split(text);
    for (std::string word; split >> word;) words.push_back(word);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool last = static_cast<int>(lines.size()) + 1 == maxLines;
        std::string joined = words[i];
        while (i + 1 < words.size() && (last || measure(joined + " " + words[i + 1], font).width <= in.size.width)) {
            joined += " " + words[++i];
        }
        lines.push_back(joined);
        if (last) break;
    }
    double top = in.origin.y;
    for (const auto& each : lines) {
        const double height = measure(each, font).height;
        centred(each, font, color, screenRect(in.origin.x, top, in.size.width, height));
        top += height;
    }
}

}  // namespace velloquart::session
