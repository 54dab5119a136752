#pragma once
// One line of the shortcut window: a leaf of an application's keymap, as the user searches for it.
#include <string>

namespace velloquart {

struct CheatRow {
    std::string id;     // new for every row, so a table view can tell rows apart across rebuilds
    std::string app;    // the application's name as the user sees it: "Excel"
    std::string keys;   // "H O I"
    std::string label;  // "AutoFit Column Width"
    std::string group;  // the label of the sequence's first key (its ribbon tab), or empty

    bool operator==(const CheatRow&) const = default;
};

// A random version-4 UUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex. Safe to call
// from any thread.
std::string newRowID();

}  // namespace velloquart
