#include "VelloquartCore/Keymap/ControlRef.h"

#include "VelloquartCore/Keymap/SignedInteger.h"
#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/Whitespace.h"

namespace velloquart {

const std::map<std::string, std::string, std::less<>>& ControlRef::roleAliases() {
    static const std::map<std::string, std::string, std::less<>> aliases = {
        {"checkbox", "AXCheckBox"},
        {"button", "AXButton"},
        {"menubutton", "AXMenuButton"},
        {"radio", "AXRadioButton"},
        {"combo", "AXComboBox"},
        {"menuitem", "AXMenuItem"},
        {"popup", "AXPopUpButton"},
        {"text", "AXTextField"},
    };
    return aliases;
}

ControlRef ControlRef::parse(std::string_view text) {
    ControlRef ref;
    std::string_view rest = text::trimmedView(text);
    if (rest.starts_with('~')) {
        ref.prefix = true;
        rest.remove_prefix(1);
    }
    if (const auto open = rest.rfind('['); rest.ends_with(']') && open != std::string_view::npos) {
        const std::string_view roleText = rest.substr(open + 1, rest.size() - open - 2);
        const auto& aliases = roleAliases();
        const auto alias = aliases.find(text::lowercased(roleText));
        // A role that is no alias is kept as written, so that "[AXSlider]" can still match.
        ref.role = alias != aliases.end() ? alias->second : std::string(roleText);
        rest = text::trimmedView(rest.substr(0, open));
    }
    if (const auto hash = rest.rfind('#'); hash != std::string_view::npos) {
        if (const auto n = parseSignedInteger(rest.substr(hash + 1))) {
            ref.occurrence = *n;
            rest = text::trimmedView(rest.substr(0, hash));
        }
    }
    ref.name = std::string(rest);
    return ref;
}

std::string ControlRef::description() const {
    std::string out = prefix ? "~" + name : name;
    if (occurrence != 1) out += "#" + std::to_string(occurrence);
    if (role) out += "[" + *role + "]";
    return out;
}

}  // namespace velloquart
