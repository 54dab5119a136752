#include "VelloquartAtspi/AtspiDesktop.h"

namespace velloquart::atspi {

std::optional<std::vector<DesktopApplication>> desktopApplications() {
    const auto desktop = GRef<AtspiAccessible>::adopt(atspi_get_desktop(0));
    if (!desktop) return std::nullopt;
    GErrorSlot slot;
    const int count = atspi_accessible_get_child_count(desktop.get(), &slot.error);
    if (slot.error) return std::nullopt;
    std::vector<DesktopApplication> applications;
    for (int index = 0; index < count; ++index) {
        GErrorSlot childSlot;
        auto child =
            GRef<AtspiAccessible>::adopt(atspi_accessible_get_child_at_index(desktop.get(), index, &childSlot.error));
        if (!child || childSlot.error) continue;
        const guint pid = atspi_accessible_get_process_id(child.get(), &childSlot.error);
        if (childSlot.error) continue;
        auto name = takeString(atspi_accessible_get_name(child.get(), &childSlot.error));
        if (childSlot.error) continue;
        applications.push_back({std::move(child), static_cast<std::int32_t>(pid), name.value_or("")});
    }
    return applications;
}

bool hasActiveWindow(AtspiAccessible* application) {
    GErrorSlot slot;
    const int count = atspi_accessible_get_child_count(application, &slot.error);
    for (int index = 0; !slot.error && index < count; ++index) {
        const auto window =
            GRef<AtspiAccessible>::adopt(atspi_accessible_get_child_at_index(application, index, &slot.error));
        if (!window) continue;
        const auto states = GRef<AtspiStateSet>::adopt(atspi_accessible_get_state_set(window.get()));
        if (states && atspi_state_set_contains(states.get(), ATSPI_STATE_ACTIVE)) return true;
    }
    return false;
}

}  // namespace velloquart::atspi
