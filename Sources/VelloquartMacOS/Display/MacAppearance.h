#pragma once
// The application's effective appearance, which follows the system's light or dark setting. Main
// thread only.
#include "VelloquartApp/Platform/Appearance.h"

namespace velloquart::macos {

class MacAppearance final : public Appearance {
public:
    bool isDark() const override;
};

}  // namespace velloquart::macos
