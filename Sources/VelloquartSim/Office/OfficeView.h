#pragma once
// What pictures of the simulated applications read: a running application's accessibility tree as
// plain data, copied under the application's lock and not through a request (SimOffice::view), so
// that looking at a hung or slow application costs it nothing. It keeps nothing of the application:
// a view stays as it was taken, however the application changes afterwards.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "VelloquartSim/Geometry/SimGeometry.h"

namespace velloquart::sim {

// One element as the screen shows it.
struct ViewNode {
    std::string role;
    std::string subrole;      // "AXStandardWindow", "AXCloseButton", "AXSearchField" …
    std::string title;        // "AXTitle"
    std::string description;  // "AXDescription"
    // "AXValue": none, text, a number, or on/off.
    std::variant<std::monostate, std::string, double, bool> value;
    // A slider's bounds ("AXMinValue", "AXMaxValue"), when it has them as numbers.
    std::optional<double> minValue;
    std::optional<double> maxValue;
    // Where it is on the screen; none for an element that has no place there.
    std::optional<Rect> frame;
    bool enabled = true;
    bool isDefault = false;   // the dialog button Return presses
    bool opensPopup = false;  // pressing it opens a popup: a gallery, a submenu, a list
    std::vector<ViewNode> children;
};

struct OfficeView {
    std::string bundleIdentifier;
    // The application element: its windows, with their ribbon, popups and dialogs, and its menu bar.
    ViewNode application;
};

}  // namespace velloquart::sim
