#pragma once
// The content of a panel: draws itself on request. Main thread only.
#include "VelloquartApp/Platform/Canvas.h"
#include "VelloquartApp/Platform/Geometry.h"

namespace velloquart {

class View {
public:
    virtual ~View() = default;

    // Draws the part of the view inside `dirty`, in the view's own coordinates.
    virtual void draw(Canvas& canvas, const Rect& dirty) = 0;

    // In the panel's coordinates.
    const Rect& frame() const { return frame_; }
    void setFrame(const Rect& frame) { frame_ = frame; }
    Rect bounds() const { return {0, 0, frame_.width, frame_.height}; }

private:
    Rect frame_;
};

}  // namespace velloquart
