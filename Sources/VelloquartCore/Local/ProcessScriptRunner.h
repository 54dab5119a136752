#pragma once
// Scripts run by an interpreter in a child process of their own, one process per script: on the Mac,
// AppleScript by /usr/bin/osascript, which reads the script from its standard input. The source is
// written to the child's standard input; what it writes to standard output is read and dropped; a
// non-zero exit is a failure whose message is what it wrote to standard error, trimmed. A child still
// running at the limit is killed with every process it started in its group. Nothing of the script
// runs in this process, so a script that hangs costs its limit and no more. Thread-safe: runs share
// nothing.
#include "VelloquartCore/Platform/ScriptRunner.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velloquart {

class ProcessScriptRunner final : public ScriptRunner {
public:
    // The most of the child's error output a message keeps; the rest is read and dropped, so that a
    // child that writes without end still ends its run.
    static constexpr std::size_t kMessageCap = 64 * std::size_t{1024};

    // `interpreter`: the program's absolute path (no shell, no search of PATH), then its arguments.
    explicit ProcessScriptRunner(std::vector<std::string> interpreter);

    std::optional<std::string> run(const std::string& source, std::chrono::milliseconds limit) override;

private:
    std::vector<std::string> interpreter_;
};

}  // namespace velloquart
