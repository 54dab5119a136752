#pragma once
// An overlay that draws nothing and writes each call as a transcript line: show, hide, nudge,
// flash, toast. The lines are written as the controller makes the calls, on its work queue; the
// real overlay draws them on the main queue in that same order.
#include "Transcript.h"
#include "VelloquartMac/Overlay/OverlayController.h"

namespace velloquart::cli::simulate {

class RecordingOverlay final : public OverlayController {
public:
    explicit RecordingOverlay(Transcript& transcript) : transcript_(transcript) {}

    // `show typed=[H O] title="Format" items=[I "AutoFit Column Width" @10,20,30,8, U "Hide & Unhide" ›] badges=on`
    void show(std::vector<std::string> typed, std::string title, std::vector<Item> items,
              std::optional<AXRect> windowFrame, bool badges) override;
    void hide() override;
    void nudge() override;
    void flash(std::string label, std::vector<std::string> path) override;
    void toast(std::string title, std::string detail) override;

private:
    Transcript& transcript_;
};

}  // namespace velloquart::cli::simulate
