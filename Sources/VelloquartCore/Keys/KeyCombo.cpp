#include "VelloquartCore/Keys/KeyCombo.h"

#include "VelloquartCore/Text/CaseMapping.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace velloquart::KeyCombo {
namespace {

struct Entry {
    std::string_view name;
    std::uint16_t code;
};

// Virtual key codes of a US (ANSI) keyboard. Where two names share a code, the first one listed
// is the name that `name` gives back.
constexpr std::array<Entry, 75> kTable{{
    {"a", 0},       {"s", 1},      {"d", 2},        {"f", 3},          {"h", 4},           {"g", 5},
    {"z", 6},       {"x", 7},      {"c", 8},        {"v", 9},          {"b", 11},          {"q", 12},
    {"w", 13},      {"e", 14},     {"r", 15},       {"y", 16},         {"t", 17},          {"1", 18},
    {"2", 19},      {"3", 20},     {"4", 21},       {"6", 22},         {"5", 23},          {"=", 24},
    {"9", 25},      {"7", 26},     {"-", 27},       {"8", 28},         {"0", 29},          {"]", 30},
    {"o", 31},      {"u", 32},     {"[", 33},       {"i", 34},         {"p", 35},          {"l", 37},
    {"j", 38},      {"'", 39},     {"k", 40},       {";", 41},         {"\\", 42},         {",", 43},
    {"/", 44},      {"n", 45},     {"m", 46},       {".", 47},         {"`", 50},          {"return", 36},
    {"enter", 76},  {"tab", 48},   {"space", 49},   {"delete", 51},    {"esc", 53},        {"escape", 53},
    {"f1", 122},    {"f2", 120},   {"f3", 99},      {"f4", 118},       {"f5", 96},         {"f6", 97},
    {"f7", 98},     {"f8", 100},   {"f9", 101},     {"f10", 109},      {"f11", 103},       {"f12", 111},
    {"home", 115},  {"end", 119},  {"pageup", 116}, {"pagedown", 121}, {"fwddelete", 117}, {"left", 123},
    {"right", 124}, {"down", 125}, {"up", 126},
}};

// Posting a combination may also hold fn (fn+left is Home on a laptop), which its text never names.
std::optional<std::uint64_t> postedModifierFlag(std::string_view word) {
    if (word == "fn") return kFlagSecondaryFn;
    return modifierFlag(word);
}

const std::unordered_map<std::uint16_t, std::string_view>& namesByCode() {
    static const auto names = [] {
        std::unordered_map<std::uint16_t, std::string_view> out;
        for (const auto& entry : kTable) out.try_emplace(entry.code, entry.name);  // first name wins
        return out;
    }();
    return names;
}

}  // namespace

const std::map<std::string, std::uint16_t, std::less<>>& codes() {
    static const auto table = [] {
        std::map<std::string, std::uint16_t, std::less<>> out;
        for (const auto& entry : kTable) out.emplace(entry.name, entry.code);
        return out;
    }();
    return table;
}

std::optional<Parsed> parse(std::string_view text) {
    const std::string lower = text::lowercased(text);
    std::uint64_t flags = 0;
    std::optional<std::string_view> key;
    std::string_view rest = lower;
    while (!rest.empty()) {
        const auto plus = rest.find('+');
        const std::string_view part = rest.substr(0, plus);
        rest = plus == std::string_view::npos ? std::string_view{} : rest.substr(plus + 1);
        if (part.empty()) continue;
        if (const auto flag = postedModifierFlag(part)) {
            flags |= *flag;
        } else {
            key = part;
        }
    }
    if (!key) return std::nullopt;
    const auto& table = codes();
    const auto it = table.find(*key);
    if (it == table.end()) return std::nullopt;
    return Parsed{it->second, flags};
}

std::optional<std::string> name(std::uint16_t code) {
    const auto& names = namesByCode();
    const auto it = names.find(code);
    if (it == names.end()) return std::nullopt;
    return std::string(it->second);
}

}  // namespace velloquart::KeyCombo
