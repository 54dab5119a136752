#pragma once
// The simulated script facility: records every source it is given with its time limit, and answers
// with a configured error, or none; or hangs as a script waiting on an application that never
// answers. Thread-safe.
#include "VelloquartCore/Platform/Clock.h"
#include "VelloquartCore/Platform/ScriptRunner.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velloquart::sim {

class SimScriptRunner final : public ScriptRunner {
public:
    std::optional<std::string> run(const std::string& source, std::chrono::milliseconds limit) override;

    // Every later run fails with this message (nothing: runs succeed again).
    void failWith(std::optional<std::string> message);
    // Every later run takes its whole limit of the clock's time, then fails as a stopped script does.
    // The clock must outlive the runs.
    void hang(Clock& clock);
    std::vector<std::string> sources() const;
    // The limit each run was given, in the order of the runs.
    std::vector<std::chrono::milliseconds> limits() const;

private:
    mutable std::mutex mutex_;
    std::optional<std::string> failure_;
    Clock* hungOn_ = nullptr;
    std::vector<std::string> sources_;
    std::vector<std::chrono::milliseconds> limits_;
};

}  // namespace velloquart::sim
