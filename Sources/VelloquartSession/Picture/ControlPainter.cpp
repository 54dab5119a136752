#include "VelloquartSession/Picture/ControlPainter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "VelloquartSession/Picture/OfficeLook.h"

namespace velloquart::session {

using namespace look;

namespace {

Color withAlpha(const Color& color, double alpha) { return {color.red, color.green, color.blue, alpha}; }

// A square icon tile tinted with the application's colour and a figure in it, paler when disabled.
void iconTile(ScreenPen& pen, const ScreenRect& tile, const Color& accent, std::string_view name, bool enabled) {
    const double s = tile.size.width;
    const double x = tile.origin.x;
    const double y = tile.origin.y;
    const double radius = s / 5;
    pen.fill(tile, withAlpha(accent, enabled ? 0.12 : 0.05), radius);
    pen.stroke(tile, enabled ? withAlpha(accent, 0.55) : withAlpha(kDisabledInk, 0.6), 1, radius);
    const Color ink = enabled ? accent : withAlpha(kDisabledInk, 0.8);
    // Strokes no thinner than a pixel and a half, so that the 16-point tiles keep their figure.
    const double bar = std::max(1.5, s * 0.1);
    const auto at = [&](double left, double top, double width, double height) {
        return screenRect(x + s * left, y + s * top, s * width, s * height);
    };
    switch (iconMark(name)) {
        case IconMark::lines:
            for (const auto& [top, width] : {std::pair{0.3, 0.6}, {0.47, 0.42}, {0.64, 0.52}}) {
                pen.fill(screenRect(x + s * 0.2, y + s * top, s * width, bar), ink, bar / 2);
            }
            break;
        case IconMark::columns:
            for (const auto& [left, height] : {std::pair{0.24, 0.3}, {0.43, 0.52}, {0.62, 0.4}}) {
                pen.fill(screenRect(x + s * left, y + s * (0.76 - height), bar, s * height), ink, bar / 2);
            }
            break;
        case IconMark::square: pen.fill(at(0.3, 0.3, 0.4, 0.4), ink, s * 0.06); break;
        case IconMark::dot: pen.fillOval(at(0.3, 0.3, 0.4, 0.4), ink); break;
        case IconMark::ring: pen.strokeOval(at(0.25, 0.25, 0.5, 0.5), ink, bar); break;
        case IconMark::grid:
            for (const double left : {0.27, 0.53}) {
                for (const double top : {0.27, 0.53}) pen.fill(at(left, top, 0.2, 0.2), ink, s * 0.03);
            }
            break;
    }
}

}  // namespace

void ControlPainter::trafficLight(const ViewNode& node, const ScreenRect& frame) {
    const auto& subrole = node.subrole;
    const Color color = subrole == "AXCloseButton"      ? hex(0xFF5F57)
                        : subrole == "AXMinimizeButton" ? hex(0xFEBC2E)
                                                        : hex(0x28C840);
    const ScreenRect dot = inset(frame, 1, 1);
    pen_.fillOval(dot, color);
    pen_.strokeOval(dot, Color::white(0, 0.15), 0.5);
}

void ControlPainter::chevron(const ScreenRect& frame, const Color& color) { pen_.centred("▾", kArrow, color, frame); }

void ControlPainter::ribbonButton(const ViewNode& node, const ScreenRect& frame, bool menu) {
    if (frame.size.height >= 40) {
        largeButton(node, frame, menu);
        return;
    }
    const Color ink = node.enabled ? kInk : kDisabledInk;
    const std::string name = label(node);
    if ((node.role == "AXCheckBox" || node.role == "AXRadioButton") && isOn(node)) {
        pen_.fill(inset(frame, 1, 1), kPressed, 4);
    }
    // A button wide enough for its name shows it (the status bar's); a ribbon's small one, a glyph.
    if (pen_.measure(name, kSmall).width + 12 <= frame.size.width) {
        pen_.centred(name, kSmall, ink, frame);
        return;
    }
    ScreenRect glyphBox = frame;
    if (menu) {
        glyphBox.size.width -= 9;
        chevron(screenRect(frame.maxX() - 11, frame.origin.y, 10, frame.size.height), kSecondaryInk);
    }
    const ScreenRect tile = screenRect(glyphBox.origin.x + (glyphBox.size.width - 16) / 2,
                                       glyphBox.origin.y + (glyphBox.size.height - 16) / 2,
                                       16,
                                       16);
    iconTile(pen_, tile, accent_, name, node.enabled);
}

void ControlPainter::largeButton(const ViewNode& node, const ScreenRect& frame, bool menu) {
    const Color ink = node.enabled ? kInk : kDisabledInk;
    const ScreenRect icon = screenRect(frame.origin.x + (frame.size.width - 30) / 2, frame.origin.y + 3, 30, 30);
    iconTile(pen_, icon, accent_, label(node), node.enabled);
    const ScreenRect caption = screenRect(frame.origin.x - 4, icon.maxY() + 3, frame.size.width + 8, 28);
    pen_.wrappedCentred(label(node), kSmall, ink, caption, 2);
    if (menu) chevron(screenRect(frame.origin.x, frame.maxY() - 5, frame.size.width, 9), kSecondaryInk);
}

void ControlPainter::pushButton(const ViewNode& node, const ScreenRect& frame) {
    const std::string name = label(node);
    const double width = std::min(frame.size.width, std::max(76.0, pen_.measure(name, kText).width + 28));
    const ScreenRect button = screenRect(frame.maxX() - width, frame.origin.y + 1, width, frame.size.height - 2);
    const auto isDefault = node.isDefault;
    pen_.fill(button, isDefault ? kSystemBlue : kPanel, 5);
    if (!isDefault) pen_.stroke(button, Color::white(0, 0.18), 0.5, 5);
    pen_.centred(name, kText, isDefault ? kPanel : (node.enabled ? kInk : kDisabledInk), button);
}

void ControlPainter::menuRow(const ViewNode& node, const ScreenRect& frame) {
    const Color ink = node.enabled ? kInk : kDisabledInk;
    double x = frame.origin.x + 22;
    if (node.role == "AXCheckBox" && isOn(node)) pen_.line("✓", kText, ink, frame.origin.x + 6, frame.origin.y + 3);
    pen_.line(label(node), kText, ink, x, frame.origin.y + 3, frame.maxX() - x - 16);
    if (hasChild(node, "AXMenu") || node.opensPopup) {
        pen_.centred("›",
                     Font{16, FontWeight::regular, false},
                     kSecondaryInk,
                     screenRect(frame.maxX() - 16, frame.origin.y, 12, frame.size.height));
    }
}

void ControlPainter::field(const ViewNode& node, const ScreenRect& frame) {
    const bool search = node.subrole == "AXSearchField";
    const bool combo = node.role == "AXComboBox";
    ScreenRect box = inset(frame, 0, 1);
    if (search)
        box = screenRect(frame.origin.x + (frame.size.width - 280) / 2, frame.origin.y + 1, 280, frame.size.height - 2);
    const double radius = search ? box.size.height / 2 : 4;
    pen_.fill(box, kPanel, radius);
    pen_.stroke(box, Color::white(0, 0.2), 1, radius);
    const std::string value = valueText(node);
    const double textRoom = box.size.width - 10 - (combo ? 14 : 0);
    const double top = box.origin.y + (box.size.height - pen_.measure(value, kText).height) / 2;
    if (value.empty()) {
        pen_.line(label(node), kText, kDisabledInk, box.origin.x + (search ? 12 : 6), top, textRoom);
    } else {
        pen_.line(value, kText, kInk, box.origin.x + 6, top, textRoom);
    }
    if (combo && !hasChild(node, "AXButton")) {
        chevron(screenRect(box.maxX() - box.size.height, box.origin.y, box.size.height, box.size.height),
                kSecondaryInk);
    }
}

void ControlPainter::popUpButton(const ViewNode& node, const ScreenRect& frame) {
    const ScreenRect box = inset(frame, 0, 1);
    pen_.fill(box, kPanel, 5);
    pen_.stroke(box, Color::white(0, 0.2), 1, 5);
    const std::string value = valueText(node).empty() ? label(node) : valueText(node);
    const double top = box.origin.y + (box.size.height - pen_.measure(value, kText).height) / 2;
    pen_.line(value, kText, node.enabled ? kInk : kDisabledInk, box.origin.x + 7, top, box.size.width - 26);
    chevron(screenRect(box.maxX() - 18, box.origin.y, 16, box.size.height), kSecondaryInk);
}

void ControlPainter::choice(const ViewNode& node, const ScreenRect& frame, bool round) {
    const ScreenRect mark = screenRect(frame.origin.x + 2, frame.origin.y + (frame.size.height - 14) / 2, 14, 14);
    const bool on = isOn(node);
    if (round) {
        pen_.fillOval(mark, on ? kSystemBlue : kPanel);
        pen_.strokeOval(mark, Color::white(0, on ? 0 : 0.3), 1);
        if (on) pen_.fillOval(inset(mark, 4.5, 4.5), kPanel);
    } else {
        pen_.fill(mark, on ? kSystemBlue : kPanel, 3);
        if (!on) pen_.stroke(mark, Color::white(0, 0.3), 1, 3);
        if (on) pen_.centred("✓", Font{11, FontWeight::bold, false}, kPanel, mark);
    }
    const double x = mark.maxX() + 7;
    pen_.line(label(node),
              kText,
              node.enabled ? kInk : kDisabledInk,
              x,
              frame.origin.y + (frame.size.height - pen_.measure("", kText).height) / 2,
              frame.maxX() - x);
}

void ControlPainter::incrementor(const ScreenRect& frame) {
    const ScreenRect box =
        screenRect(frame.origin.x + (frame.size.width - 14) / 2, frame.origin.y + 2, 14, frame.size.height - 4);
    pen_.fill(box, kPanel, 4);
    pen_.stroke(box, Color::white(0, 0.2), 1, 4);
    const double half = box.size.height / 2;
    pen_.centred("▴", kArrow, kSecondaryInk, screenRect(box.origin.x, box.origin.y, box.size.width, half));
    pen_.centred("▾", kArrow, kSecondaryInk, screenRect(box.origin.x, box.origin.y + half, box.size.width, half));
}

void ControlPainter::slider(const ViewNode& node, const ScreenRect& frame) {
    const double y = frame.origin.y + frame.size.height / 2;
    const ScreenRect track = screenRect(frame.origin.x + 6, y - 1.5, frame.size.width - 12, 3);
    pen_.fill(track, hex(0xC4C4C4), 1.5);
    const double value = number(node).value_or(0);
    const double low = node.minValue.value_or(10), high = node.maxValue.value_or(400);
    // Zoom runs from 10 to 400 per cent, with 100 at the middle of the track.
    double share = high > low ? (value - low) / (high - low) : 0.5;
    if (!node.maxValue && value == 100) share = 0.5;
    const double x = track.origin.x + std::clamp(share, 0.0, 1.0) * track.size.width;
    const ScreenRect knob = screenRect(x - 6, y - 6, 12, 12);
    pen_.fillOval(knob, kPanel);
    pen_.strokeOval(knob, Color::white(0, 0.3), 1);
}

}  // namespace velloquart::session
