#pragma once
// The overlay's lines in the transcript, read from what the overlay controller handed to its panels
// and views: "show …" when the HUD comes to the front, "flash …" and "nudge" when it is redrawn for
// them, one line each, "hide"; "toast …" and "toast-hidden" for the toast panel. Main thread only.
#include "VelloquartApp/Overlay/OverlayController.h"
#include "VelloquartSession/Transcript/Transcript.h"
#include "VelloquartSim/Display/SimPanel.h"

namespace velloquart::session {

class OverlayLines {
public:
    explicit OverlayLines(Transcript& transcript) : transcript_(transcript) {}

    // The controller whose nudges and flashes are told apart from its other redraws; null once it is
    // gone.
    void watch(const OverlayController* overlay) { overlay_ = overlay; }
    // Hand to SimPanels::setObserver.
    void observe(const sim::SimPanel& panel, sim::PanelEvent event);

private:
    Transcript& transcript_;
    const OverlayController* overlay_ = nullptr;
    // The controller's nudges and flashes written so far.
    int nudges_ = 0;
    int flashes_ = 0;
};

}  // namespace velloquart::session
