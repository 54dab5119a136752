#include "VelloquartSession/Picture/OfficePicture.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "VelloquartSession/Picture/OfficeLook.h"

namespace velloquart::session {

using namespace look;
namespace g = sim::geometry;

bool OfficePicture::onScreen(const ScreenRect& frame) const {
    return frame.size.width > 0 && frame.size.height > 0 && frame.maxX() > 0 && frame.maxY() > 0 &&
           frame.origin.x < screen_.width && frame.origin.y < screen_.height;
}

bool OfficePicture::startsLayer(const ViewNode& node) {
    const auto& role = node.role;
    return (role == "AXWindow" || role == "AXSheet" || role == "AXMenu" || role == "AXPopover") &&
           node.frame.has_value();
}

OfficePicture::Surface OfficePicture::surfaceOf(const ViewNode& root) {
    if (root.role == "AXSheet") return Surface::dialog;
    if (root.role != "AXWindow") return Surface::popup;
    const auto& subrole = root.subrole;
    if (subrole == "AXStandardWindow") return Surface::document;
    return subrole.find("Dialog") != std::string::npos ? Surface::dialog : Surface::popup;
}

OfficePicture::Place OfficePicture::below(const ViewNode& node, const Place& place) {
    return {&node, node.role == "AXWindow" ? &node : place.window};
}

void OfficePicture::collectLayers(const ViewNode& node, const Place& place, std::vector<Layer>& layers) const {
    const Place inside = below(node, place);
    for (const auto& child : node.children) {
        if (startsLayer(child)) layers.push_back({&child, surfaceOf(child), inside});
        collectLayers(child, inside, layers);
    }
}

void OfficePicture::paint(const ViewNode& application) {
    std::vector<Layer> layers;
    collectLayers(application, {}, layers);
    std::ranges::stable_sort(layers, {}, [](const Layer& l) { return static_cast<int>(l.surface); });
    for (const auto& layer : layers) {
        paintTree(*layer.root, layer.place, layer);
        outline(*layer.root, layer.surface);
    }
    for (const auto& child : application.children) {
        if (child.role == "AXMenuBar") menuBar(child);
    }
}

void OfficePicture::paintTree(const ViewNode& node, const Place& place, const Layer& layer) {
    if (node.frame && onScreen(*node.frame)) paintElement(node, place, *node.frame, layer);
    const Place inside = below(node, place);
    for (const auto& child : node.children) {
        if (!startsLayer(child)) paintTree(child, inside, layer);
    }
}

void OfficePicture::paintElement(const ViewNode& node, const Place& place, const ScreenRect& frame,
                                 const Layer& layer) {
    const auto& role = node.role;
    const std::string_view parent = place.parent ? std::string_view(place.parent->role) : std::string_view();
    const bool inPopup = layer.surface == Surface::popup;
    const bool inDialog = layer.surface == Surface::dialog;
    if (&node == layer.root) {
        if (role == "AXWindow" || role == "AXSheet") {
            window(node, frame, inPopup ? Surface::popup : layer.surface);
        } else {
            popupPanel(frame);
        }
    } else if (role == "AXTabGroup" && !inDialog) {
        pen_.fill(frame, kChrome);
    } else if (role == "AXRadioButton" && parent == "AXTabGroup" && !inDialog) {
        tab(node, frame);
    } else if (role == "AXScrollArea" && parent == "AXTabGroup") {
        pen_.fill(frame, kRibbon);
        pen_.fill(screenRect(frame.origin.x, frame.maxY() - 1, frame.size.width, 1), kHairline);
    } else if (role == "AXGroup" && parent == "AXScrollArea") {
        ribbonGroup(node, frame);
    } else if (role == "AXGroup" && parent == "AXWindow" && layer.surface == Surface::document) {
        statusBar(frame);
    } else if (role == "AXGroup" && (inPopup || inDialog) && &place.parent->children.front() != &node) {
        // Groups of items and options are set apart by a line, as menu sections are.
        pen_.fill(screenRect(frame.origin.x + 6, frame.origin.y, frame.size.width - 12, 1), kHairline);
    } else if (role == "AXTable") {
        grid(place.window, frame);
    } else if (role == "AXMenuItem" || (inPopup && (role == "AXButton" || role == "AXMenuButton"))) {
        controls_.menuRow(node, frame);
    } else if (role == "AXButton" && node.subrole.ends_with("Button") && parent == "AXWindow") {
        controls_.trafficLight(node, frame);
    } else if (role == "AXButton" && parent == "AXComboBox") {
        controls_.chevron(screenRect(frame.maxX() - 16, frame.origin.y, 14, frame.size.height), kSecondaryInk);
    } else if ((role == "AXButton" || role == "AXMenuButton") && inDialog) {
        controls_.pushButton(node, frame);
    } else if (role == "AXButton" || role == "AXMenuButton") {
        controls_.ribbonButton(node, frame, role == "AXMenuButton");
    } else if (role == "AXCheckBox" || role == "AXRadioButton") {
        if (inPopup || inDialog) {
            controls_.choice(node, frame, role == "AXRadioButton");
        } else {
            controls_.ribbonButton(node, frame, false);
        }
    } else if (role == "AXTextField" || role == "AXComboBox") {
        controls_.field(node, frame);
    } else if (role == "AXPopUpButton") {
        controls_.popUpButton(node, frame);
    } else if (role == "AXIncrementor") {
        controls_.incrementor(frame);
    } else if (role == "AXSlider") {
        controls_.slider(node, frame);
    } else if (role == "AXStaticText") {
        pen_.line(valueText(node).empty() ? label(node) : valueText(node),
                  kSmall,
                  kSecondaryInk,
                  frame.origin.x,
                  frame.origin.y + 1,
                  frame.size.width);
    }
}

// --- Surfaces

void OfficePicture::window(const ViewNode& node, const ScreenRect& frame, Surface surface) {
    if (surface == Surface::popup) {
        popupPanel(frame);
        return;
    }
    const bool sheet = node.role == "AXSheet";
    const double radius = sheet ? 8 : kWindowRadius;
    pen_.shadow(frame, radius, surface == Surface::document ? 18 : 26);
    pen_.fill(frame, surface == Surface::document ? hex(0xE7E7E7) : kDialog, radius);
    const double titleHeight = g::kTitleBarHeight;
    const ScreenRect titleBar = screenRect(frame.origin.x, frame.origin.y, frame.size.width, titleHeight);
    if (surface == Surface::document) {
        pen_.fill(titleBar, kChrome, radius);
        // Square off the band's lower corners, which the tab row continues.
        pen_.fill(screenRect(frame.origin.x, frame.origin.y + radius, frame.size.width, titleHeight - radius), kChrome);
    }
    pen_.centred(label(node), kTitle, kInk, inset(titleBar, 90, 0));
}

void OfficePicture::popupPanel(const ScreenRect& frame) {
    pen_.shadow(frame, 7, 12);
    pen_.fill(frame, kPanel, 7);
}

void OfficePicture::outline(const ViewNode& root, Surface surface) {
    const auto& frame = root.frame;
    if (!frame || !onScreen(*frame)) return;
    const bool window = root.role == "AXWindow" && surface != Surface::popup;
    const double radius = window ? kWindowRadius : root.role == "AXSheet" ? 8 : 7;
    pen_.stroke(*frame, Color::white(0, 0.22), 1, radius);
}

void OfficePicture::menuBar(const ViewNode& bar) {
    bool first = true;
    for (const auto& item : bar.children) {
        const auto& frame = item.frame;
        if (!frame || !onScreen(*frame)) continue;
        // The application's own menu is named in bold.
        const Font font{13, first ? FontWeight::bold : FontWeight::regular, false};
        pen_.centred(label(item), font, hex(0x111111), *frame);
        first = false;
    }
}

// --- The ribbon

void OfficePicture::tab(const ViewNode& node, const ScreenRect& frame) {
    const bool selected = isOn(node);
    const std::string title = label(node);
    const Font font{13, selected ? FontWeight::semibold : FontWeight::regular, false};
    pen_.centred(title, font, selected ? accent_ : kInk, inset(frame, 0, 0));
    if (selected) {
        const double width = std::min(pen_.measure(title, font).width, frame.size.width);
        pen_.fill(
            screenRect(frame.origin.x + (frame.size.width - width) / 2, frame.maxY() - 1, width, 3), accent_, 1.5);
    }
}

void OfficePicture::ribbonGroup(const ViewNode& node, const ScreenRect& frame) {
    // Along the bottom edge, below the third row of small controls.
    pen_.centred(
        label(node), kGroupTitle, kSecondaryInk, screenRect(frame.origin.x, frame.maxY() - 10, frame.size.width, 12));
    pen_.fill(screenRect(frame.maxX() + 2.5, frame.origin.y + 4, 1, frame.size.height - 8), kHairline);
}

void OfficePicture::statusBar(const ScreenRect& frame) {
    pen_.fill(frame, kChrome);
    pen_.fill(screenRect(frame.origin.x, frame.origin.y, frame.size.width, 1), kHairline);
}

void OfficePicture::grid(const ViewNode* window, const ScreenRect& frame) {
    // The table's frame is a strip; the sheet fills the window down to the status bar.
    double bottom = frame.maxY();
    if (window && window->frame) {
        bottom = window->frame->maxY();
        for (const auto& child : window->children) {
            const auto& bar = child.frame;
            if (child.role == "AXGroup" && bar && bar->maxY() == window->frame->maxY()) bottom = bar->origin.y;
        }
    }
    const ScreenRect sheet = screenRect(frame.origin.x, frame.origin.y, frame.size.width, bottom - frame.origin.y);
    constexpr double headerHeight = 20, headerWidth = 36, cellWidth = 72, cellHeight = 20;
    const Color line = hex(0xE1E1E1);
    pen_.fill(sheet, kPanel);
    pen_.fill(screenRect(sheet.origin.x, sheet.origin.y, sheet.size.width, headerHeight), hex(0xF4F4F4));
    pen_.fill(screenRect(sheet.origin.x, sheet.origin.y, headerWidth, sheet.size.height), hex(0xF4F4F4));
    const double left = sheet.origin.x + headerWidth;
    const double top = sheet.origin.y + headerHeight;
    int column = 0;
    for (double x = left; x < sheet.maxX(); x += cellWidth, ++column) {
        pen_.fill(screenRect(x, sheet.origin.y, 1, sheet.size.height), line);
        std::string name;
        for (int c = column + 1; c > 0; c = (c - 1) / 26)
            name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
        if (x + cellWidth <= sheet.maxX()) {
            pen_.centred(name, kSmall, kSecondaryInk, screenRect(x, sheet.origin.y, cellWidth, headerHeight));
        }
    }
    int row = 1;
    for (double y = top; y < sheet.maxY(); y += cellHeight, ++row) {
        pen_.fill(screenRect(sheet.origin.x, y, sheet.size.width, 1), line);
        if (y + cellHeight <= sheet.maxY()) {
            pen_.centred(
                std::to_string(row), kSmall, kSecondaryInk, screenRect(sheet.origin.x, y, headerWidth, cellHeight));
        }
    }
    // The active cell, A1 in a fresh workbook, and its headers.
    pen_.fill(screenRect(left, sheet.origin.y + headerHeight - 2, cellWidth, 2), accent_);
    pen_.fill(screenRect(sheet.origin.x + headerWidth - 2, top, 2, cellHeight), accent_);
    pen_.stroke(screenRect(left - 0.5, top - 0.5, cellWidth + 1, cellHeight + 1), accent_, 2);
}

}  // namespace velloquart::session
