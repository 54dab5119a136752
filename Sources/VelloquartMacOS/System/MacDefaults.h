#pragma once
// The user's settings in NSUserDefaults: the standard store, or one a test makes in a suite of its own.
#import <Foundation/Foundation.h>

#include "VelloquartApp/Platform/Defaults.h"

namespace velloquart::macos {

class MacDefaults final : public Defaults {
public:
    MacDefaults();
    explicit MacDefaults(NSUserDefaults* defaults);

    void registerDefaults(const std::map<std::string, bool>& values) override;
    bool boolForKey(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override;

private:
    NSUserDefaults* defaults_;
};

}  // namespace velloquart::macos
