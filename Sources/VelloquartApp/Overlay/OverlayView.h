#pragma once
// The HUD panel's content: KeyTip badges on the controls the next keys lead to, and the
// HUD box with the keys typed so far, a title and the choices that have no visible control.
// It draws from its fields alone; the overlay controller sets them. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "VelloquartApp/Overlay/Overlay.h"
#include "VelloquartApp/Platform/Appearance.h"
#include "VelloquartApp/Platform/View.h"
#include "VelloquartCore/AXKit/AXRect.h"
#include "VelloquartCore/Platform/Clock.h"

namespace velloquart {

class OverlayView final : public View {
public:
    // The HUD lists at most this many choices, and makes a second column past `kOneColumnMost`.
    static constexpr std::size_t kMostShown = 24;
    static constexpr std::size_t kOneColumnMost = 12;

    OverlayView(const Clock& clock, const Appearance& appearance) : clock_(clock), appearance_(appearance) {}

    std::vector<Overlay::Item> items;
    std::vector<std::string> typed;
    std::string title;
    std::optional<AXRect> windowFrame;  // accessibility coordinates
    Rect screenFrame;                   // global screen coordinates
    double primaryHeight = 0;
    bool badges = true;
    std::optional<std::string> flashLabel;
    std::optional<double> nudgeUntil;  // on the clock

    void draw(Canvas& canvas, const Rect& dirty) override;
    // The badge of an item with a frame, placed on its control by the control's kind.
    void drawBadge(Canvas& canvas, const Overlay::Item& item, bool dark) const;
    void drawHUD(Canvas& canvas, const std::vector<Overlay::Item>& unanchored, bool dark) const;

    // An accessibility rectangle in this view's coordinates.
    Rect toView(const AXRect& rect) const;

private:
    const Clock& clock_;
    const Appearance& appearance_;
};

}  // namespace velloquart
