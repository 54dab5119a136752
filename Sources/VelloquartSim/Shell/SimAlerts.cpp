#include "VelloquartSim/Shell/SimAlerts.h"

#include <algorithm>

namespace velloquart::sim {

int SimAlerts::runModal(const AlertContent& alert) {
    shown_.push_back(alert);
    std::string answer;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    const auto chosen = std::find(alert.buttons.begin(), alert.buttons.end(), answer);
    // A button the alert does not have counts as the default one.
    const auto index = chosen == alert.buttons.end() ? 0 : chosen - alert.buttons.begin();
    return kFirstButton + static_cast<int>(index);
}

}  // namespace velloquart::sim
