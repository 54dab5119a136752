#pragma once
// Floating panels on AppKit: an NSPanel made with the settings as given, showing its view through an
// NSView of ours that draws it with the Core Graphics canvas. Main thread only.
#include "VelloquartApp/Platform/Panel.h"

namespace velloquart::macos {

class MacPanels final : public Panels {
public:
    std::unique_ptr<Panel> make(const PanelSettings& settings) override;
};

}  // namespace velloquart::macos
