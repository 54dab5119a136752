#include "VelloquartAtspi/AtspiActions.h"

#include <algorithm>
#include <array>
#include <optional>

#include "VelloquartAtspi/AtspiErrors.h"
#include "VelloquartAtspi/GRef.h"

namespace velloquart::atspi {
namespace {

constexpr std::string_view kPress = "AXPress";
constexpr std::array kPressNames{
    std::string_view{"click"}, std::string_view{"press"}, std::string_view{"activate"}, std::string_view{"toggle"}};

struct Named {
    AXStatus status = AXStatus::success;
    std::vector<std::string> atspiNames;
};

Named atspiActions(AtspiAction* action) {
    GErrorSlot slot;
    const int count = atspi_action_get_n_actions(action, &slot.error);
    if (slot.error) return {statusOf(slot.error), {}};
    Named named;
    for (int index = 0; index < count; ++index) {
        GErrorSlot nameSlot;
        auto name = takeString(atspi_action_get_action_name(action, index, &nameSlot.error));
        if (nameSlot.error) return {statusOf(nameSlot.error), {}};
        named.atspiNames.push_back(name.value_or(""));
    }
    return named;
}

// A page tab has no action of its own: pressing it selects it in its list.
AXStatus selectTab(AtspiAccessible* tab) {
    GErrorSlot slot;
    const auto list = GRef<AtspiAccessible>::adopt(atspi_accessible_get_parent(tab, &slot.error));
    if (slot.error) return statusOf(slot.error);
    const int index = atspi_accessible_get_index_in_parent(tab, &slot.error);
    if (slot.error) return statusOf(slot.error);
    const auto selection =
        list ? GRef<AtspiSelection>::adopt(atspi_accessible_get_selection_iface(list.get())) : GRef<AtspiSelection>();
    if (!selection || index < 0) return AXStatus::actionUnsupported;
    const bool selected = atspi_selection_select_child(selection.get(), index, &slot.error) != 0;
    if (slot.error) return statusOf(slot.error);
    return selected ? AXStatus::success : AXStatus::cannotComplete;
}

bool isPageTab(AtspiAccessible* accessible, AXStatus& status) {
    GErrorSlot slot;
    const AtspiRole role = atspi_accessible_get_role(accessible, &slot.error);
    if (slot.error) status = statusOf(slot.error);
    return !slot.error && role == ATSPI_ROLE_PAGE_TAB;
}

}  // namespace

std::string seamActionName(std::string_view atspiName) {
    if (std::ranges::find(kPressNames, atspiName) != kPressNames.end()) return std::string(kPress);
    return std::string(atspiName);
}

AXActionNamesResult actionNames(AtspiAccessible* accessible) {
    AXActionNamesResult result{AXStatus::success, {}};
    if (isPageTab(accessible, result.status)) result.names.emplace_back(kPress);
    if (result.status != AXStatus::success) return result;
    const auto action = GRef<AtspiAction>::adopt(atspi_accessible_get_action_iface(accessible));
    if (!action) return result;
    auto named = atspiActions(action.get());
    if (named.status != AXStatus::success) return {named.status, {}};
    for (const auto& atspiName : named.atspiNames) {
        auto name = seamActionName(atspiName);
        if (std::ranges::find(result.names, name) == result.names.end()) result.names.push_back(std::move(name));
    }
    return result;
}

AXStatus performAction(AtspiAccessible* accessible, std::string_view action) {
    AXStatus status = AXStatus::success;
    if (action == kPress && isPageTab(accessible, status)) return selectTab(accessible);
    if (status != AXStatus::success) return status;
    const auto actions = GRef<AtspiAction>::adopt(atspi_accessible_get_action_iface(accessible));
    if (!actions) return AXStatus::actionUnsupported;
    const auto named = atspiActions(actions.get());
    if (named.status != AXStatus::success) return named.status;
    const auto found =
        std::ranges::find_if(named.atspiNames, [&](const std::string& name) { return seamActionName(name) == action; });
    if (found == named.atspiNames.end()) return AXStatus::actionUnsupported;
    GErrorSlot slot;
    const int index = static_cast<int>(found - named.atspiNames.begin());
    const bool done = atspi_action_do_action(actions.get(), index, &slot.error) != 0;
    if (slot.error) return statusOf(slot.error);
    return done ? AXStatus::success : AXStatus::cannotComplete;
}

}  // namespace velloquart::atspi
