#include "VelloquartMacOS/System/MacDefaults.h"

#include "VelloquartMacOS/Support/Strings.h"

namespace velloquart::macos {

MacDefaults::MacDefaults() : MacDefaults(NSUserDefaults.standardUserDefaults) {}

MacDefaults::MacDefaults(NSUserDefaults* defaults) : defaults_(defaults) {}

void MacDefaults::registerDefaults(const std::map<std::string, bool>& values) {
    NSMutableDictionary<NSString*, id>* registered = [NSMutableDictionary dictionaryWithCapacity:values.size()];
    for (const auto& [key, value] : values) registered[toNSString(key)] = @(value);
    [defaults_ registerDefaults:registered];
}

bool MacDefaults::boolForKey(const std::string& key) const { return [defaults_ boolForKey:toNSString(key)]; }

void MacDefaults::setBool(const std::string& key, bool value) { [defaults_ setBool:value forKey:toNSString(key)]; }

}  // namespace velloquart::macos
