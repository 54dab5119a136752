#include "VelloquartSim/Display/SimScreens.h"

#include "VelloquartSim/Geometry/SimGeometry.h"

namespace velloquart::sim {

SimScreens::SimScreens() { setFrames({{0, 0, geometry::kPrimaryScreen.width, geometry::kPrimaryScreen.height}}); }

std::optional<Screen> SimScreens::mainScreen() const {
    if (!main_ || *main_ >= screens_.size()) return std::nullopt;
    return screens_[*main_];
}

void SimScreens::setFrames(const std::vector<velloquart::Rect>& frames) {
    screens_.clear();
    for (const velloquart::Rect& frame : frames) {
        screens_.push_back({frame, {frame.x, frame.y, frame.width, frame.height - geometry::kMenuBarHeight}});
    }
    main_ = screens_.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

}  // namespace velloquart::sim
