#pragma once
// The simulated script facility: records every source it is given and answers with a configured
// error, or none. Thread-safe.
#include "VelloquartCore/Platform/ScriptRunner.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velloquart::sim {

class SimScriptRunner final : public ScriptRunner {
public:
    std::optional<std::string> run(const std::string& source) override;

    // Every later run fails with this message (nothing: runs succeed again).
    void failWith(std::optional<std::string> message);
    std::vector<std::string> sources() const;

private:
    mutable std::mutex mutex_;
    std::optional<std::string> failure_;
    std::vector<std::string> sources_;
};

}  // namespace velloquart::sim
