#pragma once
// The platform's script facility (AppleScript on the Mac).
#include <chrono>
#include <optional>
#include <string>

namespace velloquart {

class ScriptRunner {
public:
    virtual ~ScriptRunner() = default;

    // Runs the source synchronously; the error message, or nothing when it ran without error. The
    // run returns soon after `limit` whatever the script waits on: a script still running then is
    // stopped and fails with `didNotFinish(limit)`.
    virtual std::optional<std::string> run(const std::string& source, std::chrono::milliseconds limit) = 0;

    // The failure of a script stopped at its limit: "The script did not finish within 2.5 s."
    static std::string didNotFinish(std::chrono::milliseconds limit);
};

}  // namespace velloquart
