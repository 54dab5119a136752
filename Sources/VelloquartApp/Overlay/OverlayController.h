#pragma once
// The overlay's two floating surfaces: the screen-sized HUD panel with its badges, and the toast
// panel near the bottom of the main screen. Both are transparent, click-through, above every
// window on every space, and never take the keyboard from the Office window in front.
// Threading: the operations may be called from any thread; they return at once and their work runs
// on the main queue in call order. Everything else belongs to the main thread.
#include <memory>
#include <optional>

#include "VelloquartApp/Overlay/Overlay.h"
#include "VelloquartApp/Overlay/OverlayView.h"
#include "VelloquartApp/Platform/AppPlatform.h"
#include "VelloquartApp/Platform/WorkItem.h"
#include "VelloquartCore/Platform/Clock.h"

namespace velloquart {

class OverlayController final : public Overlay {
public:
    static constexpr double kNudgeSeconds = 0.25;
    // The redraw that puts the HUD back, just after the last nudge has ended.
    static constexpr double kNudgeRedrawSeconds = 0.26;
    static constexpr double kToastSeconds = 2.5;

    // The platform's services must outlive the controller.
    OverlayController(const AppPlatform& platform, const Clock& clock);
    OverlayController(const OverlayController&) = delete;
    OverlayController& operator=(const OverlayController&) = delete;
    // Work still queued for the main queue does nothing once the controller is gone.
    ~OverlayController() override = default;

    void show(std::vector<std::string> typed, std::string title, std::vector<Item> items,
              std::optional<AXRect> windowFrame, bool badges) override;
    void hide() override;
    void nudge() override;
    void flash(std::string label, std::vector<std::string> path) override;
    void toast(std::string title, std::string detail) override;

    // How both panels are made: borderless, non-activating, clear, click-through, above ordinary
    // windows on every space.
    static PanelSettings panelSettings();
    // The screen the HUD covers for a window in accessibility coordinates: the one the window
    // overlaps most, the earlier on a tie; without a window, the main screen. None without screens.
    static std::optional<Screen> screen(const Screens& screens, const std::optional<AXRect>& windowFrame);

    // Main thread only.
    const OverlayView& view() const;
    // The nudges and flashes the HUD has been redrawn for. Two within one instant draw alike, yet each
    // answers a key of its own, so whoever reports what the HUD did counts them. Main thread only.
    int nudgesDrawn() const;
    int flashesDrawn() const;

private:
    struct State;

    const AppPlatform platform_;
    std::shared_ptr<State> state_;
};

}  // namespace velloquart
