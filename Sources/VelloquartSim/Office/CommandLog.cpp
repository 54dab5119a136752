#include "VelloquartSim/Office/CommandLog.h"

#include <iterator>

namespace velloquart::sim {

void CommandLog::add(std::string line) { commands_.push_back({std::move(line), clock_.now()}); }

std::vector<std::string> CommandLog::lines() const {
    std::vector<std::string> lines;
    lines.reserve(commands_.size());
    for (const auto& command : commands_) lines.push_back(command.line);
    return lines;
}

std::vector<LoggedCommand> CommandLog::from(std::size_t first) const {
    if (first >= commands_.size()) return {};
    return {std::next(commands_.begin(), static_cast<std::ptrdiff_t>(first)), commands_.end()};
}

}  // namespace velloquart::sim
