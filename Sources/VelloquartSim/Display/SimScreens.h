#pragma once
// The simulated displays: one 1512 × 982 screen unless a test or a script sets others.
// Threading: main thread only, like the platform's.
#include <optional>
#include <vector>

#include "VelloquartApp/Platform/Screens.h"

namespace velloquart::sim {

class SimScreens final : public Screens {
public:
    SimScreens();

    std::vector<Screen> screens() const override { return screens_; }
    std::optional<Screen> mainScreen() const override;

    // Screens with these frames, the primary first, each with a menu bar; the main screen becomes
    // the primary one.
    void setFrames(const std::vector<velloquart::Rect>& frames);
    // The screen with keyboard focus, by its index in the list; none: the system names none.
    void setMainScreen(std::optional<std::size_t> index) { main_ = index; }

private:
    std::vector<Screen> screens_;
    std::optional<std::size_t> main_;
};

}  // namespace velloquart::sim
