#include "VelloquartCore/Local/UnavailableScriptRunner.h"

namespace velloquart {

std::optional<std::string> UnavailableScriptRunner::run(const std::string&, std::chrono::milliseconds) {
    return "AppleScript is not available on this system.";
}

}  // namespace velloquart
