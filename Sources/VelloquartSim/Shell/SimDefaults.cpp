#include "VelloquartSim/Shell/SimDefaults.h"

namespace velloquart::sim {

void SimDefaults::registerDefaults(const std::map<std::string, bool>& values) {
    for (const auto& [key, value] : values) registered_.insert_or_assign(key, value);
}

bool SimDefaults::boolForKey(const std::string& key) const {
    if (const auto found = stored_.find(key); found != stored_.end()) return found->second;
    if (const auto found = registered_.find(key); found != registered_.end()) return found->second;
    return false;
}

}  // namespace velloquart::sim
