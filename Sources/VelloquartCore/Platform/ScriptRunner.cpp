#include "VelloquartCore/Platform/ScriptRunner.h"

#include <algorithm>

namespace velloquart {

std::string ScriptRunner::didNotFinish(std::chrono::milliseconds limit) {
    const auto ms = std::max<std::chrono::milliseconds::rep>(limit.count(), 0);
    std::string seconds = std::to_string(ms / 1000);
    if (const auto rest = ms % 1000; rest != 0) {
        std::string fraction = std::to_string(1000 + rest).substr(1);  // three digits, leading zeros kept
        fraction.erase(fraction.find_last_not_of('0') + 1);
        seconds += "." + fraction;
    }
    return "The script did not finish within " + seconds + " s.";
}

}  // namespace velloquart
