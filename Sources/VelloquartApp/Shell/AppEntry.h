#pragma once
// The supported applications, in the order the status menu and the shortcut window list them.
#include <string>
#include <vector>

namespace velloquart {

struct AppEntry {
    std::string key;   // the setting that switches the application on
    std::string name;  // shown to the user
    std::string bundleID;
    std::string keymap;  // the keymap's name: "excel" loads excel.keys

    bool operator==(const AppEntry&) const = default;
};

inline const std::vector<AppEntry>& appEntries() {
    static const std::vector<AppEntry> entries{
        {"enable.excel", "Excel", "com.microsoft.Excel", "excel"},
        {"enable.powerpoint", "PowerPoint", "com.microsoft.Powerpoint", "powerpoint"},
    };
    return entries;
}

}  // namespace velloquart
