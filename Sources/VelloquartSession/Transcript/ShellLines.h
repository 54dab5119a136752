#pragma once
// The application shell's lines in the transcript, read from the simulated desktop after each step:
// the status icon when it changed, alerts shown, URLs opened, the about panel, the login item and
// quitting. Main thread only.
#include "VelloquartSession/Transcript/Transcript.h"
#include "VelloquartSim/System/SimDesktop.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velloquart::session {

class ShellLines {
public:
    ShellLines(sim::SimDesktop& desk, Transcript& transcript) : desk_(desk), transcript_(transcript) {}

    // Adds a line for everything that changed since the last look.
    void look();
    // One line per item, as the menu shows them.
    void menu(const std::vector<MenuItem>& items);

private:
    sim::SimDesktop& desk_;
    Transcript& transcript_;
    std::optional<std::string> icon_;
    std::size_t alerts_ = 0;
    std::size_t urls_ = 0;
    int aboutPanels_ = 0;
    std::optional<bool> login_;
    bool quit_ = false;
};

}  // namespace velloquart::session
