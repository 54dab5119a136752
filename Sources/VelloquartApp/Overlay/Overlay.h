#pragma once
// What a KeyTip session asks of the overlay: the HUD with its KeyTip badges, and the toasts. Every
// operation returns at once and may be called from any thread; the drawing happens on the main
// queue, in the order of the calls. OverlayController draws them; tests record them.
#include <optional>
#include <string>
#include <vector>

#include "VelloquartCore/AXKit/AXRect.h"

namespace velloquart {

class Overlay {
public:
    // What a badge's control is, which decides where on the control the badge sits.
    enum class ControlKind {
        ribbonControl,   // a control in the ribbon's content
        tab,             // a ribbon tab
        menuItem,        // an item of an open menu, gallery or popover
        titleBarButton,  // a Quick Access Toolbar button in the title bar
    };

    // One choice for the HUD, or a badge when it has a frame and badges are on.
    struct Item {
        std::string key;    // the key or keys to type, as shown
        std::string label;  // what the choice does
        // The choice's control in accessibility screen coordinates; none: listed in the HUD.
        std::optional<AXRect> frame;
        bool hasChildren = false;  // the key leads to further keys rather than to a command
        // What the frame is the frame of, which decides where on it the badge sits.
        ControlKind kind = ControlKind::ribbonControl;

        bool operator==(const Item&) const = default;
    };

    virtual ~Overlay() = default;

    // The HUD with the keys typed so far, a title and the next choices, over the front window.
    virtual void show(std::vector<std::string> typed, std::string title, std::vector<Item> items,
                      std::optional<AXRect> windowFrame, bool badges) = 0;
    virtual void hide() = 0;
    // A typed key matched nothing: the HUD shakes.
    virtual void nudge() = 0;
    // The command's label in place of the title until the next show or hide; the path is not shown.
    virtual void flash(std::string label, std::vector<std::string> path) = 0;
    // A short-lived message, replacing any still showing.
    virtual void toast(std::string title, std::string detail) = 0;
};

}  // namespace velloquart
