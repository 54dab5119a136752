#pragma once
// A ribbon control, popup item or button named by what the user sees.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace velloquart {

struct ControlRef {
    std::string name;
    std::optional<std::string> role;  // full accessibility role, e.g. "AXButton"; absent: any role
    std::int64_t occurrence = 1;      // which of several matches, counted from 1
    bool prefix = false;              // the name only has to begin with `name`

    // Keymap role aliases (lower case) and the accessibility roles they stand for.
    static const std::map<std::string, std::string, std::less<>>& roleAliases();

    // Reads the keymap notation "~Name#2[role]"; any text yields a reference.
    static ControlRef parse(std::string_view text);
    std::string description() const;

    bool operator==(const ControlRef&) const = default;
    // A total order, so that references can be kept in sets.
    bool operator<(const ControlRef& other) const {
        return std::tie(name, role, occurrence, prefix) <
               std::tie(other.name, other.role, other.occurrence, other.prefix);
    }
};

}  // namespace velloquart
