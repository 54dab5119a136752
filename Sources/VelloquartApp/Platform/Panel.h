#pragma once
// A floating, borderless surface above the ordinary windows, showing one view. Main thread only.
#include <memory>

#include "VelloquartApp/Platform/Geometry.h"
#include "VelloquartApp/Platform/View.h"

namespace velloquart {

// How a panel is made; the values are the platform's own numbers.
struct PanelSettings {
    Rect contentRect;
    unsigned styleMask = 0;
    unsigned backing = 0;
    bool defer = false;
    bool opaque = true;
    bool clearBackground = false;
    bool hasShadow = true;
    bool ignoresMouseEvents = false;
    int level = 0;
    unsigned collectionBehavior = 0;
    bool releasedWhenClosed = true;

    bool operator==(const PanelSettings&) const = default;
};

class Panel {
public:
    virtual ~Panel() = default;

    // In global screen coordinates; `display`: draw at once rather than on the next redraw.
    virtual void setFrame(const Rect& frame, bool display) = 0;
    virtual Rect frame() const = 0;
    virtual void setContentView(std::shared_ptr<View> view) = 0;
    virtual std::shared_ptr<View> contentView() const = 0;
    // The whole content view is drawn again before the screen next updates.
    virtual void setNeedsDisplay() = 0;
    // In front of every window, whichever application is active.
    virtual void orderFrontRegardless() = 0;
    virtual void orderOut() = 0;
    virtual bool isVisible() const = 0;
};

// Makes panels. Main thread only.
class Panels {
public:
    virtual ~Panels() = default;

    virtual std::unique_ptr<Panel> make(const PanelSettings& settings) = 0;
};

}  // namespace velloquart
