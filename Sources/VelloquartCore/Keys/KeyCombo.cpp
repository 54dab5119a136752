#include "VelloquartCore/Keys/KeyCombo.h"

#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartCore/Text/CaseMapping.h"

#include <unordered_map>
#include <utility>

namespace velloquart::KeyCombo {
namespace {

// Posting a combination may also hold fn (fn+left is Home on a laptop), which its text never names.
std::optional<std::uint64_t> postedModifierFlag(std::string_view word) {
    if (word == "fn") return kFlagSecondaryFn;
    return modifierFlag(word);
}

const std::unordered_map<std::uint16_t, std::string_view>& namesByCode() {
    static const auto names = [] {
        std::unordered_map<std::uint16_t, std::string_view> out;
        for (const auto& entry : kKeyNames) out.try_emplace(entry.code, entry.name);  // first name wins
        return out;
    }();
    return names;
}

}  // namespace

const std::map<std::string, std::uint16_t, std::less<>>& codes() {
    static const auto table = [] {
        std::map<std::string, std::uint16_t, std::less<>> out;
        for (const auto& entry : kKeyNames) out.emplace(entry.name, entry.code);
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
