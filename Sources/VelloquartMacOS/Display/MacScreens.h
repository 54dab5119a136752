#pragma once
// The displays as AppKit reports them. Main thread only.
#include "VelloquartApp/Platform/Screens.h"

namespace velloquart::macos {

class MacScreens final : public Screens {
public:
    std::vector<Screen> screens() const override;
    std::optional<Screen> mainScreen() const override;
};

}  // namespace velloquart::macos
