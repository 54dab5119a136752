#pragma once
// The simulated alerts: each one shown is kept, and answered with the button the script or test chose
// beforehand, else with the first. Main thread only.
#include <deque>
#include <string>
#include <vector>

#include "VelloquartApp/Platform/Alerts.h"

namespace velloquart::sim {

class SimAlerts final : public Alerts {
public:
    int runModal(const AlertContent& alert) override;

    // The next alert is answered with the button of this title.
    void answerNextWith(std::string button) { answers_.push_back(std::move(button)); }
    const std::vector<AlertContent>& shown() const { return shown_; }

private:
    std::deque<std::string> answers_;
    std::vector<AlertContent> shown_;
};

}  // namespace velloquart::sim
