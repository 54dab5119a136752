#pragma once
// The simulated appearance: dark unless a test or a script says light. Main thread only.
#include "VelloquartApp/Platform/Appearance.h"

namespace velloquart::sim {

class SimAppearance final : public Appearance {
public:
    bool isDark() const override { return dark_; }
    void setDark(bool dark) { dark_ = dark; }

private:
    bool dark_ = true;
};

}  // namespace velloquart::sim
