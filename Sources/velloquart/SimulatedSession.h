#pragma once
// A freshly started simulated Office application with an executor on it, as the tools drive it.
#include "TypingSession.h"
#include "VelloquartSim/System/SimDesktop.h"
#include "VelloquartSim/System/SimScriptRunner.h"

#include <optional>
#include <string>

namespace velloquart::cli {

// The application a keymap file belongs to: "excel" for excel.keys and excel.charts.keys.
std::string appOfFile(const std::string& path);

// The model an application's entries run against: the given file, else the built-in one.
// Throws UsageError for an application without a built-in model or a model file that cannot be used.
sim::OfficeModel modelFor(const std::string& app, const std::optional<std::string>& modelFile);

class SimulatedSession final : public TypingSession {
public:
    SimulatedSession(const sim::OfficeModel& model, const Keymap& keymap, bool dryRun);

    Executor& executor() override { return executor_; }
    std::vector<std::string> commandLog() const override { return office_.commandLog(); }
    // The simulated application's own count; no bus carries its requests.
    std::uint64_t requestsMade() const override { return office_.requests().total(); }

    // The application the session runs on, for its faults and counts.
    sim::SimOffice& office() { return office_; }

private:
    sim::SimDesktop desk_;
    sim::SimOffice& office_;
    sim::SimScriptRunner scripts_;
    CycleState cycles_;
    Executor executor_;
};

}  // namespace velloquart::cli
