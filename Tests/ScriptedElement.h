#pragma once
// A hand-made element, for trees and reads the simulated applications never give: a batched read
// that fails or answers with the wrong number of entries for one element while its siblings answer,
// or an element whose parent is not the element that lists it.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "VelloquartCore/Platform/AXElement.h"

namespace velloquart::testing {

class ScriptedElement final : public AXElement {
public:
    mutable std::map<std::string, AXValue, std::less<>> attributes;
    std::vector<std::shared_ptr<ScriptedElement>> kids;
    // What AXParent answers: the element that listed it, unless a test says otherwise.
    std::weak_ptr<ScriptedElement> parent;
    // The attributes a test lets be written; a written one reads back as written.
    std::set<std::string, std::less<>> writable;
    AXStatus batchedStatus = AXStatus::success;
    std::optional<std::size_t> batchedEntries;  // cut or padded to this many entries

    AXAttributeResult copyAttributeValue(std::string_view attribute) const override {
        if (const auto found = attributes.find(attribute); found != attributes.end()) {
            return {AXStatus::success, found->second};
        }
        if (attribute == "AXChildren") return {AXStatus::success, std::vector<AXElementRef>(kids.begin(), kids.end())};
        if (attribute == "AXParent") {
            if (auto up = parent.lock()) return {AXStatus::success, AXElementRef(std::move(up))};
            return {AXStatus::noValue, std::nullopt};
        }
        return {AXStatus::attributeUnsupported, std::nullopt};
    }
    AXMultipleResult copyMultipleAttributeValues(std::span<const std::string> names) const override {
        if (batchedStatus != AXStatus::success) return {batchedStatus, {}};
        AXMultipleResult result{AXStatus::success, {}};
        for (const auto& name : names) result.entries.push_back(copyAttributeValue(name));
        if (batchedEntries) result.entries.resize(*batchedEntries, AXAttributeResult{AXStatus::noValue, std::nullopt});
        return result;
    }
    AXActionNamesResult copyActionNames() const override { return {AXStatus::success, {}}; }
    AXStatus performAction(std::string_view) const override { return AXStatus::actionUnsupported; }
    AXStatus setAttributeValue(std::string_view attribute, const AXValue& value) const override {
        if (!writable.contains(attribute)) return AXStatus::failure;
        attributes.insert_or_assign(std::string(attribute), value);
        return AXStatus::success;
    }
    AXStatus setMessagingTimeout(double) const override { return AXStatus::success; }
    bool isEqual(const AXElement& other) const override { return this == &other; }
};

// An element with that role and title over those children, each of which names it as its parent.
inline std::shared_ptr<ScriptedElement> scripted(std::string role, std::string title,
                                                 std::vector<std::shared_ptr<ScriptedElement>> kids = {}) {
    auto element = std::make_shared<ScriptedElement>();
    element->attributes = {{"AXRole", std::move(role)}, {"AXTitle", std::move(title)}};
    for (const auto& kid : kids) kid->parent = element;
    element->kids = std::move(kids);
    return element;
}

}  // namespace velloquart::testing
