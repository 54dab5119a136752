#pragma once
// A freshly started simulated Office application with an executor on it, as the tools drive it.
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/SequenceEngine/SequenceEngine.h"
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

class SimulatedSession {
public:
    SimulatedSession(const sim::OfficeModel& model, const Keymap& keymap, bool dryRun);

    Executor& executor() { return executor_; }
    sim::SimOffice& office() { return office_; }
    // Performs the entry as the controller does: each node above it is opened first, as if the
    // user typed the keys one by one, then the entry runs.
    ExecResult typeSlowly(const KeyNode& entry);

    // What one typed key did, and the result when it completed an entry.
    struct TypedKey {
        SequenceEngine::Outcome outcome;
        std::optional<ExecResult> result;
        std::int64_t ms = 0;  // virtual time the key's opening or run took
    };
    // Types the keys into a sequence engine as the controller does: a key that enters a group opens
    // its tab or popup, a key that completes an entry runs it.
    std::vector<TypedKey> type(const Keymap::Ptr& keymap, const std::vector<std::string>& keys);

private:
    sim::SimDesktop desk_;
    sim::SimOffice& office_;
    sim::SimScriptRunner scripts_;
    CycleState cycles_;
    Executor executor_;
};

}  // namespace velloquart::cli
