#include "VelloquartSim/Display/SimPanel.h"

#include <algorithm>

namespace velloquart::sim {

std::unique_ptr<Panel> SimPanels::make(const PanelSettings& settings) {
    auto panel = std::make_unique<SimPanel>(*this, settings);
    panels_.push_back(panel.get());
    return panel;
}

void SimPanels::tell(const SimPanel& panel, PanelEvent event) const {
    if (observer_) observer_(panel, event);
}

void SimPanels::forget(const SimPanel& panel) { std::erase(panels_, &panel); }

void SimPanel::setFrame(const velloquart::Rect& frame, bool display) {
    frame_ = frame;
    owner_.tell(*this, PanelEvent::frameSet);
    if (display) setNeedsDisplay();
}

void SimPanel::setContentView(std::shared_ptr<View> view) {
    view_ = std::move(view);
    owner_.tell(*this, PanelEvent::contentSet);
}

void SimPanel::setNeedsDisplay() {
    ++displayRequests_;
    owner_.tell(*this, PanelEvent::needsDisplay);
}

void SimPanel::orderFrontRegardless() {
    visible_ = true;
    owner_.tell(*this, PanelEvent::orderedFront);
}

void SimPanel::orderOut() {
    visible_ = false;
    owner_.tell(*this, PanelEvent::orderedOut);
}

}  // namespace velloquart::sim
