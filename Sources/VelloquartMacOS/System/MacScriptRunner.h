#pragma once
// AppleScript through NSAppleScript.
#include "VelloquartCore/Platform/ScriptRunner.h"

namespace velloquart::macos {

class MacScriptRunner final : public ScriptRunner {
public:
    // Runs on the calling thread (the work queue's, for a step), one script at a time in the process.
    std::optional<std::string> run(const std::string& source) override;
};

}  // namespace velloquart::macos
