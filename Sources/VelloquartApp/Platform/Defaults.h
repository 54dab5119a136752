#pragma once
// The user's settings store (the standard user defaults). Main thread only.
#include <map>
#include <string>

namespace velloquart {

class Defaults {
public:
    virtual ~Defaults() = default;

    // Values used while the user has not stored one; registered anew at every launch.
    virtual void registerDefaults(const std::map<std::string, bool>& values) = 0;
    // The stored value, else the registered default, else false.
    virtual bool boolForKey(const std::string& key) const = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
};

}  // namespace velloquart
