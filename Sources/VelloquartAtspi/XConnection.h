#pragma once
// One connection to an X display, closed when dropped. For the layer's sources only: it brings in
// Xlib, whose macros (None, Bool, Status …) the headers keep out by naming this type alone.
#include <X11/Xlib.h>

namespace velloquart::atspi {

struct XConnection {
    explicit XConnection(Display* opened) : display(opened) {}
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    ~XConnection() { XCloseDisplay(display); }
    Display* const display;
};

}  // namespace velloquart::atspi
