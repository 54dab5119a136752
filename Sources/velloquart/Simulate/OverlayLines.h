#pragma once
// The overlay's lines in the transcript, read from what the overlay controller handed to its panels
// and views: "show …" when the HUD comes to the front, "flash …" and "nudge" when it is redrawn for
// them, "hide"; "toast …" and "toast-hidden" for the toast panel. Main thread only.
#include "Transcript.h"
#include "VelloquartSim/Display/SimPanel.h"

#include <optional>
#include <string>

namespace velloquart::cli::simulate {

class OverlayLines {
public:
    explicit OverlayLines(Transcript& transcript) : transcript_(transcript) {}

    // Hand to SimPanels::setObserver.
    void observe(const sim::SimPanel& panel, sim::PanelEvent event);

private:
    Transcript& transcript_;
    // What the HUD showed when last drawn, to tell a flash or a nudge from a plain redraw.
    std::optional<std::string> flashLabel_;
    std::optional<double> nudgeUntil_;
};

}  // namespace velloquart::cli::simulate
