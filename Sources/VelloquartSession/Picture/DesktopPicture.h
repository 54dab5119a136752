#pragma once
// A picture of what a user would see on the simulated primary screen: the desktop, the menu bar,
// the front simulated Office application's windows drawn from the view of its accessibility tree,
// and the program's panels (HUD, badges, toast) on top. At 1×: a point is a pixel.
#include <optional>
#include <string>
#include <vector>

#include "VelloquartApp/Platform/Geometry.h"
#include "VelloquartApp/Platform/Panel.h"
#include "VelloquartCanvas/PngImage.h"
#include "VelloquartSim/Office/OfficeView.h"

namespace velloquart::session {

class DesktopPicture {
public:
    explicit DesktopPicture(Size primaryScreen);

    Size primaryScreen() const { return screen_; }

    // Paints the whole screen into the image (which should be the screen's size). `front`: the view of
    // the application in front (SimOffice::view), or null when something that is not simulated is
    // (Finder: the desktop alone). The visible panels are drawn in the order given, the last on top.
    void render(PngImage& image, const sim::OfficeView* front, const std::vector<const Panel*>& panels) const;

    // The same, written to a PNG file; why it could not be written, or none.
    std::optional<std::string> writePng(const std::string& path, const sim::OfficeView* front,
                                        const std::vector<const Panel*>& panels) const;

private:
    void background(cairo_t* cairo) const;
    void menuBarStrip(cairo_t* cairo) const;
    void panel(cairo_t* cairo, const Panel& panel) const;

    Size screen_;
};

}  // namespace velloquart::session
