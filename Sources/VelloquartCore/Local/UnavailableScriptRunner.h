#pragma once
// For systems without a script facility: every script fails with a clear message. The source is
// never handed to a shell or any other interpreter.
#include "VelloquartCore/Platform/ScriptRunner.h"

namespace velloquart {

class UnavailableScriptRunner final : public ScriptRunner {
public:
    std::optional<std::string> run(const std::string& source, std::chrono::milliseconds limit) override;
};

}  // namespace velloquart
