#pragma once
// A simulated Office application as a user would see it, painted from the view of its accessibility
// tree (the tree the program reads, OfficeView.h): every element with a frame, by its role, the
// document window first, then the popups and menus, then the dialogs and sheets, each group in the
// order the application lists them; the application's menu-bar titles last.
#include <vector>

#include "VelloquartApp/Platform/Color.h"
#include "VelloquartSession/Picture/ControlPainter.h"
#include "VelloquartSession/Picture/ScreenPen.h"
#include "VelloquartSim/Office/OfficeView.h"

namespace velloquart::session {

class OfficePicture {
public:
    // `accent`: the application's colour (Excel's green, PowerPoint's orange).
    OfficePicture(ScreenPen& pen, Size screen, Color accent)
        : pen_(pen), screen_(screen), accent_(accent), controls_(pen, accent) {}

    void paint(const sim::ViewNode& application);

private:
    enum class Surface { document, popup, dialog };
    // Where an element sits: its parent, and the nearest window above it (none at the top).
    struct Place {
        const sim::ViewNode* parent = nullptr;
        const sim::ViewNode* window = nullptr;
    };
    struct Layer {
        const sim::ViewNode* root;
        Surface surface;
        Place place;
    };

    static bool startsLayer(const sim::ViewNode& node);
    static Surface surfaceOf(const sim::ViewNode& root);
    // The place of the node's children.
    static Place below(const sim::ViewNode& node, const Place& place);
    void collectLayers(const sim::ViewNode& node, const Place& place, std::vector<Layer>& layers) const;
    void paintTree(const sim::ViewNode& node, const Place& place, const Layer& layer);
    void paintElement(const sim::ViewNode& node, const Place& place, const ScreenRect& frame, const Layer& layer);
    bool onScreen(const ScreenRect& frame) const;

    void window(const sim::ViewNode& node, const ScreenRect& frame, Surface surface);
    void popupPanel(const ScreenRect& frame);
    void outline(const sim::ViewNode& root, Surface surface);
    void menuBar(const sim::ViewNode& bar);

    void tab(const sim::ViewNode& node, const ScreenRect& frame);
    void ribbonGroup(const sim::ViewNode& node, const ScreenRect& frame);
    void statusBar(const ScreenRect& frame);
    // `window`: the window the table is in, if any.
    void grid(const sim::ViewNode* window, const ScreenRect& frame);

    ScreenPen& pen_;
    Size screen_;
    Color accent_;
    ControlPainter controls_;
};

}  // namespace velloquart::session
