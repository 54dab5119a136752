#pragma once
// The shortcut window on the simulated desktop: the model the user types into, nothing drawn.
#include "VelloquartApp/Shell/CheatSheetWindow.h"

namespace velloquart::session {

class SimulatedCheatSheetWindow final : public CheatSheetWindow {
public:
    explicit SimulatedCheatSheetWindow(CheatSheet model) : model_(std::move(model)) {}

    void show() override { shown_ = true; }

    bool shown() const { return shown_; }
    CheatSheet& model() { return model_; }

private:
    CheatSheet model_;
    bool shown_ = false;
};

}  // namespace velloquart::session
