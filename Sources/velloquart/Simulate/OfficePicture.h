#pragma once
// A simulated Office application as a user would see it, painted from its accessibility tree (the
// tree the program reads): every element with a frame, by its role, the document window first,
// then the popups and menus, then the dialogs and sheets, each group in the order the application
// lists them; the application's menu-bar titles last.
#include <vector>

#include "VelloquartApp/Platform/Color.h"
#include "VelloquartSim/Office/SimNode.h"
#include "velloquart/Simulate/ControlPainter.h"
#include "velloquart/Simulate/ScreenPen.h"

namespace velloquart::cli::simulate {

class OfficePicture {
public:
    // `accent`: the application's colour (Excel's green, PowerPoint's orange).
    OfficePicture(ScreenPen& pen, Size screen, Color accent)
        : pen_(pen), screen_(screen), accent_(accent), controls_(pen, accent) {}

    void paint(const sim::SimNode& application);

private:
    enum class Surface { document, popup, dialog };
    struct Layer {
        const sim::SimNode* root;
        Surface surface;
    };

    static bool startsLayer(const sim::SimNode& node);
    static Surface surfaceOf(const sim::SimNode& root);
    void collectLayers(const sim::SimNode& node, std::vector<Layer>& layers) const;
    void paintTree(const sim::SimNode& node, const Layer& layer);
    void paintElement(const sim::SimNode& node, const ScreenRect& frame, const Layer& layer);
    bool onScreen(const ScreenRect& frame) const;

    void window(const sim::SimNode& node, const ScreenRect& frame, Surface surface);
    void popupPanel(const ScreenRect& frame);
    void outline(const sim::SimNode& root, Surface surface);
    void menuBar(const sim::SimNode& bar);

    void tab(const sim::SimNode& node, const ScreenRect& frame);
    void ribbonGroup(const sim::SimNode& node, const ScreenRect& frame);
    void statusBar(const ScreenRect& frame);
    void grid(const sim::SimNode& table, const ScreenRect& frame);

    ScreenPen& pen_;
    Size screen_;
    Color accent_;
    ControlPainter controls_;
};

}  // namespace velloquart::cli::simulate
