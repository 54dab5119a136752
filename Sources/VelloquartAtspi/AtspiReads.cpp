#include "VelloquartAtspi/AtspiReads.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "VelloquartAtspi/AtspiErrors.h"
#include "VelloquartAtspi/AtspiRoles.h"

namespace velloquart::atspi {
namespace {

// What a toolbox item window is to the core (isItemWindow).
constexpr SeamRole kItemWindow{"AXComboBox", ""};

// How far below its main window an application's menu bar is looked for.
constexpr int kMenuBarDepth = 5;

AXAttributeResult failed(const GErrorSlot& slot) { return {statusOf(slot.error), std::nullopt}; }
AXAttributeResult answer(AXValue value) { return {AXStatus::success, std::move(value)}; }
AXAttributeResult unsupported() { return {AXStatus::attributeUnsupported, std::nullopt}; }
AXAttributeResult noValue() { return {AXStatus::noValue, std::nullopt}; }

GRef<AtspiStateSet> statesOf(AtspiAccessible* accessible) {
    return GRef<AtspiStateSet>::adopt(atspi_accessible_get_state_set(accessible));
}

AXAttributeResult state(AtspiAccessible* accessible, AtspiStateType type) {
    const auto states = statesOf(accessible);
    if (!states) return {AXStatus::failure, std::nullopt};
    if (atspi_state_set_contains(states.get(), ATSPI_STATE_DEFUNCT)) return {AXStatus::invalidUIElement, std::nullopt};
    return answer(atspi_state_set_contains(states.get(), type) != 0);
}

AXAttributeResult text(gchar* (*read)(AtspiAccessible*, GError**), AtspiAccessible* accessible) {
    GErrorSlot slot;
    auto value = takeString(read(accessible, &slot.error));
    if (slot.error || !value) return failed(slot);
    return answer(std::move(*value));
}

struct Children {
    AXStatus status = AXStatus::success;
    std::vector<GRef<AtspiAccessible>> list;
};

Children childrenOf(AtspiAccessible* accessible) {
    // NOTE: an element that manages its descendants (Calc's sheet answers 2^31 - 1 cells) says that
    // its children are made on demand and are not to be enumerated: asked for each, the application
    // builds them all. To the core it has none.
    if (const auto states = statesOf(accessible);
        states && atspi_state_set_contains(states.get(), ATSPI_STATE_MANAGES_DESCENDANTS)) {
        return {};
    }
    GErrorSlot slot;
    const int count = atspi_accessible_get_child_count(accessible, &slot.error);
    if (slot.error) return {statusOf(slot.error), {}};
    Children children;
    for (int index = 0; index < count; ++index) {
        GErrorSlot childSlot;
        auto child =
            GRef<AtspiAccessible>::adopt(atspi_accessible_get_child_at_index(accessible, index, &childSlot.error));
        if (childSlot.error) return {statusOf(childSlot.error), {}};
        if (child) children.list.push_back(std::move(child));
    }
    return children;
}

AXAttributeResult elements(Children children, const Wrap& wrap) {
    if (children.status != AXStatus::success) return {children.status, std::nullopt};
    std::vector<AXElementRef> list;
    for (auto& child : children.list) list.push_back(wrap(std::move(child)));
    return answer(std::move(list));
}

AXAttributeResult parent(AtspiAccessible* accessible, const Wrap& wrap) {
    GErrorSlot slot;
    auto up = GRef<AtspiAccessible>::adopt(atspi_accessible_get_parent(accessible, &slot.error));
    if (slot.error) return failed(slot);
    if (!up) return noValue();
    return answer(wrap(std::move(up)));
}

AXAttributeResult extents(AtspiAccessible* accessible, bool position) {
    const auto component = GRef<AtspiComponent>::adopt(atspi_accessible_get_component_iface(accessible));
    if (!component) return unsupported();
    GErrorSlot slot;
    AtspiRect* rect = atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, &slot.error);
    if (slot.error || !rect) {
        g_free(rect);
        return failed(slot);
    }
    const AtspiRect copy = *rect;
    g_free(rect);
    // NOTE: LibreOffice places what is not on screen at INT_MIN, INT_MIN with a size of 1 x 1.
    if (copy.x == INT_MIN && copy.y == INT_MIN) return noValue();
    if (position) return answer(AXPoint{static_cast<double>(copy.x), static_cast<double>(copy.y)});
    return answer(AXSize{static_cast<double>(copy.width), static_cast<double>(copy.height)});
}

AXAttributeResult shownTab(AtspiAccessible* tabList) {
    const auto selection = GRef<AtspiSelection>::adopt(atspi_accessible_get_selection_iface(tabList));
    if (!selection) return unsupported();
    GErrorSlot slot;
    const auto tab = GRef<AtspiAccessible>::adopt(atspi_selection_get_selected_child(selection.get(), 0, &slot.error));
    if (slot.error) return failed(slot);
    if (!tab) return noValue();
    return text(&atspi_accessible_get_name, tab.get());
}

AXAttributeResult value(AtspiAccessible* accessible) {
    GErrorSlot slot;
    const AtspiRole role = atspi_accessible_get_role(accessible, &slot.error);
    if (slot.error) return failed(slot);
    if (role == ATSPI_ROLE_PAGE_TAB_LIST) return shownTab(accessible);
    if (valueIsToggleState(role)) {
        auto on = state(accessible, role == ATSPI_ROLE_PAGE_TAB ? ATSPI_STATE_SELECTED : ATSPI_STATE_CHECKED);
        if (on.status != AXStatus::success) return on;
        return answer(std::get<bool>(*on.value) ? 1.0 : 0.0);
    }
    if (const auto number = GRef<AtspiValue>::adopt(atspi_accessible_get_value_iface(accessible))) {
        GErrorSlot valueSlot;
        const double current = atspi_value_get_current_value(number.get(), &valueSlot.error);
        if (valueSlot.error) return failed(valueSlot);
        return answer(current);
    }
    if (const auto content = GRef<AtspiText>::adopt(atspi_accessible_get_text_iface(accessible))) {
        GErrorSlot textSlot;
        auto all = takeString(atspi_text_get_text(content.get(), 0, -1, &textSlot.error));
        if (textSlot.error || !all) return failed(textSlot);
        return answer(std::move(*all));
    }
    return unsupported();
}

AXAttributeResult selectedRange(AtspiAccessible* accessible) {
    const auto content = GRef<AtspiText>::adopt(atspi_accessible_get_text_iface(accessible));
    if (!content) return unsupported();
    GErrorSlot slot;
    const int selections = atspi_text_get_n_selections(content.get(), &slot.error);
    if (slot.error) return failed(slot);
    // NOTE: AT-SPI counts characters where the seam counts UTF-16 units; they agree within the BMP.
    if (selections > 0) {
        AtspiRange* range = atspi_text_get_selection(content.get(), 0, &slot.error);
        if (slot.error || !range) {
            g_free(range);
            return failed(slot);
        }
        const AXRange read{range->start_offset, range->end_offset - range->start_offset};
        g_free(range);
        return answer(read);
    }
    const int caret = atspi_text_get_caret_offset(content.get(), &slot.error);
    if (slot.error) return failed(slot);
    return answer(AXRange{caret, 0});
}

bool isWindowRole(AtspiRole role) { return seamRole(role).role == "AXWindow"; }

// An application's windows, or the status that says why they cannot be had.
Children windowsOf(AtspiAccessible* application) {
    GErrorSlot roleSlot;
    const AtspiRole role = atspi_accessible_get_role(application, &roleSlot.error);
    if (roleSlot.error) return {statusOf(roleSlot.error), {}};
    if (role != ATSPI_ROLE_APPLICATION) return {AXStatus::attributeUnsupported, {}};
    Children children = childrenOf(application);
    if (children.status != AXStatus::success) return children;
    std::erase_if(children.list, [](const GRef<AtspiAccessible>& child) {
        GErrorSlot slot;
        return !isWindowRole(atspi_accessible_get_role(child.get(), &slot.error)) || slot.error;
    });
    return children;
}

// The active one of the windows, else the first when `fallBackToFirst`; null when neither.
GRef<AtspiAccessible> activeWindow(std::vector<GRef<AtspiAccessible>>& windows, bool fallBackToFirst) {
    for (auto& window : windows) {
        const auto active = state(window.get(), ATSPI_STATE_ACTIVE);
        if (active.value && std::get<bool>(*active.value)) return std::move(window);
    }
    if (fallBackToFirst && !windows.empty()) return std::move(windows.front());
    return {};
}

// An application's windows: all of them, or the active one (else the first when `fallBackToFirst`).
AXAttributeResult windows(AtspiAccessible* application, const Wrap& wrap, bool activeOnly, bool fallBackToFirst) {
    Children found = windowsOf(application);
    if (found.status != AXStatus::success) return {found.status, std::nullopt};
    if (!activeOnly) return elements(std::move(found), wrap);
    auto window = activeWindow(found.list, fallBackToFirst);
    if (!window) return noValue();
    return answer(wrap(std::move(window)));
}

// An application's menu bar: the first one breadth-first in its main window's top levels (Calc's
// lies four levels below its frame, under the root pane). AT-SPI has no attribute that names it.
AXAttributeResult menuBar(AtspiAccessible* application, const Wrap& wrap) {
    Children found = windowsOf(application);
    if (found.status != AXStatus::success) return {found.status, std::nullopt};
    auto window = activeWindow(found.list, true);
    if (!window) return noValue();
    std::vector<GRef<AtspiAccessible>> level;
    level.push_back(std::move(window));
    for (int depth = 0; depth <= kMenuBarDepth && !level.empty(); ++depth) {
        std::vector<GRef<AtspiAccessible>> below;
        for (auto& element : level) {
            GErrorSlot slot;
            if (atspi_accessible_get_role(element.get(), &slot.error) == ATSPI_ROLE_MENU_BAR && !slot.error) {
                return answer(wrap(std::move(element)));
            }
            Children children = childrenOf(element.get());
            for (auto& child : children.list) below.push_back(std::move(child));
        }
        level = std::move(below);
    }
    return noValue();
}

// NOTE: a toolbox item window (Calc's Font Name, Font Size and Number Format Type) is a named panel
// with an action over the field it stands for; focused, it gives the field the focus. To the core it
// is that field's combo box, not a group to walk through.
bool isItemWindow(AtspiAccessible* panel) {
    if (!GRef<AtspiAction>::adopt(atspi_accessible_get_action_iface(panel))) return false;
    GErrorSlot slot;
    const auto name = takeString(atspi_accessible_get_name(panel, &slot.error));
    return !slot.error && name && !name->empty();
}

}  // namespace

bool isDefunct(AtspiAccessible* accessible) {
    const auto states = statesOf(accessible);
    return states && atspi_state_set_contains(states.get(), ATSPI_STATE_DEFUNCT);
}

AXAttributeResult readAttribute(AtspiAccessible* accessible, std::string_view attribute, const Wrap& wrap) {
    if (attribute == "AXRole" || attribute == "AXSubrole") {
        GErrorSlot slot;
        const AtspiRole role = atspi_accessible_get_role(accessible, &slot.error);
        if (slot.error) return failed(slot);
        const SeamRole seam = role == ATSPI_ROLE_PANEL && isItemWindow(accessible) ? kItemWindow : seamRole(role);
        if (attribute == "AXRole") return answer(std::string(seam.role));
        if (seam.subrole.empty()) return unsupported();
        return answer(std::string(seam.subrole));
    }
    if (attribute == "AXTitle") return text(&atspi_accessible_get_name, accessible);
    if (attribute == "AXDescription") return text(&atspi_accessible_get_description, accessible);
    if (attribute == "AXIdentifier") {
        auto id = text(&atspi_accessible_get_accessible_id, accessible);
        if (id.value && std::get<std::string>(*id.value).empty()) return noValue();
        return id;
    }
    if (attribute == "AXValue") return value(accessible);
    if (attribute == "AXChildren") return elements(childrenOf(accessible), wrap);
    if (attribute == "AXParent") return parent(accessible, wrap);
    if (attribute == "AXPosition") return extents(accessible, true);
    if (attribute == "AXSize") return extents(accessible, false);
    if (attribute == "AXEnabled") return state(accessible, ATSPI_STATE_SENSITIVE);
    if (attribute == "AXFocused") return state(accessible, ATSPI_STATE_FOCUSED);
    if (attribute == "AXMain") return state(accessible, ATSPI_STATE_ACTIVE);
    if (attribute == "AXSelectedTextRange") return selectedRange(accessible);
    if (attribute == "AXWindows") return windows(accessible, wrap, false, false);
    if (attribute == "AXMainWindow") return windows(accessible, wrap, true, true);
    if (attribute == "AXFocusedWindow") return windows(accessible, wrap, true, false);
    if (attribute == "AXMenuBar") return menuBar(accessible, wrap);
    return unsupported();
}

}  // namespace velloquart::atspi
