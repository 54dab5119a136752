#pragma once
// The controls of a simulated Office application, each drawn at its accessibility frame in a
// plausible likeness of Office for Mac: ribbon buttons, fields, menus' rows, dialogs' buttons and
// options, the status bar's slider.
#include "VelloquartApp/Platform/Color.h"
#include "VelloquartSession/Picture/ScreenPen.h"
#include "VelloquartSim/Office/OfficeView.h"

namespace velloquart::session {

class ControlPainter {
public:
    ControlPainter(ScreenPen& pen, Color accent) : pen_(pen), accent_(accent) {}

    // A window's close, minimise or full-screen button.
    void trafficLight(const sim::ViewNode& node, const ScreenRect& frame);
    // A ribbon, toolbar or status-bar button; `menu`: it has a menu (a small triangle beside it).
    void ribbonButton(const sim::ViewNode& node, const ScreenRect& frame, bool menu);
    // A dialog's button, at the right of its frame; the default one in the system's blue.
    void pushButton(const sim::ViewNode& node, const ScreenRect& frame);
    // An item of a menu or popup.
    void menuRow(const sim::ViewNode& node, const ScreenRect& frame);
    // A text field, search field or combo box.
    void field(const sim::ViewNode& node, const ScreenRect& frame);
    void popUpButton(const sim::ViewNode& node, const ScreenRect& frame);
    // A check box (`round`: a radio button) with its title beside it.
    void choice(const sim::ViewNode& node, const ScreenRect& frame, bool round);
    void incrementor(const ScreenRect& frame);
    void slider(const sim::ViewNode& node, const ScreenRect& frame);
    // The small triangle of a control with a list or menu, centred in the frame.
    void chevron(const ScreenRect& frame, const Color& color);

private:
    void largeButton(const sim::ViewNode& node, const ScreenRect& frame, bool menu);

    ScreenPen& pen_;
    Color accent_;
};

}  // namespace velloquart::session
