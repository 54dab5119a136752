#include "VelloquartSim/System/SimDesktop.h"

#include <algorithm>

namespace velloquart::sim {

SimDesktop::SimDesktop(const TextMetrics* textMetrics)
    : keyPoster_([this](std::int32_t pid) { return office(pid); }),
      accessibility_([this](std::int32_t pid) { return office(pid); }),
      textMetrics_(textMetrics ? textMetrics : &fixedMetrics_) {}

SimOffice& SimDesktop::launch(OfficeModel model) {
    std::shared_ptr<SimOffice> launched;
    {
        std::lock_guard lock(mutex_);
        launched = std::make_shared<SimOffice>(std::move(model), nextPid_++, clock_);
        offices_.push_back(launched);
    }
    workspace_.add({launched->model().bundleIdentifier, launched->pid()});
    return *launched;
}

std::int32_t SimDesktop::launchOther(std::optional<std::string> bundleIdentifier) {
    std::int32_t pid;
    {
        std::lock_guard lock(mutex_);
        pid = nextPid_++;
    }
    workspace_.add({std::move(bundleIdentifier), pid});
    return pid;
}

void SimDesktop::terminate(SimOffice& office) {
    office.requests().quit();
    workspace_.remove(office.pid());
}

std::shared_ptr<SimOffice> SimDesktop::office(std::int32_t pid) const {
    std::lock_guard lock(mutex_);
    const auto found = std::ranges::find_if(offices_, [&](const auto& office) { return office->pid() == pid; });
    return found == offices_.end() ? nullptr : *found;
}

}  // namespace velloquart::sim
