#pragma once
// The commands a simulated application has performed, in order, each with its time on the virtual
// clock. Not locked (SimOffice locks).
#include <cstddef>
#include <string>
#include <vector>

#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart::sim {

struct LoggedCommand {
    std::string line;
    double at = 0;  // on the virtual clock
};

class CommandLog {
public:
    explicit CommandLog(const VirtualClock& clock) : clock_(clock) {}

    void add(std::string line);
    std::vector<std::string> lines() const;
    // The commands from line `first` (from 0) on.
    std::vector<LoggedCommand> from(std::size_t first) const;

private:
    const VirtualClock& clock_;
    std::vector<LoggedCommand> commands_;
};

}  // namespace velloquart::sim
