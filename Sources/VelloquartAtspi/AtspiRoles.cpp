#include "VelloquartAtspi/AtspiRoles.h"

#include <algorithm>
#include <utility>

namespace velloquart::atspi {
namespace {

constexpr SeamRole kWindow{"AXWindow", ""};
constexpr SeamRole kDialog{"AXWindow", "AXDialog"};
constexpr SeamRole kGroup{"AXGroup", ""};
constexpr SeamRole kField{"AXTextField", ""};
constexpr SeamRole kMenu{"AXMenu", ""};
constexpr SeamRole kMenuItem{"AXMenuItem", ""};
constexpr SeamRole kCheckBox{"AXCheckBox", ""};
constexpr SeamRole kStaticText{"AXStaticText", ""};
constexpr SeamRole kImage{"AXImage", ""};

constexpr std::pair<AtspiRole, SeamRole> kRoles[] = {
    // The element an application is reached through, as on the Mac.
    {ATSPI_ROLE_APPLICATION, {"AXApplication", ""}},
    // A notebook's strip of tabs is the ribbon's tab group, each tab a radio button in it, as
    // Office's ribbon tabs are on the Mac.
    {ATSPI_ROLE_PAGE_TAB_LIST, {"AXTabGroup", ""}},
    {ATSPI_ROLE_PAGE_TAB, {"AXRadioButton", ""}},
    {ATSPI_ROLE_PUSH_BUTTON, {"AXButton", ""}},
    // A button that stays down is a check box to the core: its value says whether it is on.
    {ATSPI_ROLE_TOGGLE_BUTTON, kCheckBox},
    {ATSPI_ROLE_CHECK_BOX, kCheckBox},
    {ATSPI_ROLE_RADIO_BUTTON, {"AXRadioButton", ""}},
    // Menus, whether in a menu bar or popped up, are what the core walks for items.
    {ATSPI_ROLE_MENU, kMenu},
    {ATSPI_ROLE_POPUP_MENU, kMenu},
    // Check and radio items are items like any other: the core presses them by label.
    {ATSPI_ROLE_MENU_ITEM, kMenuItem},
    {ATSPI_ROLE_CHECK_MENU_ITEM, kMenuItem},
    {ATSPI_ROLE_RADIO_MENU_ITEM, kMenuItem},
    {ATSPI_ROLE_MENU_BAR, {"AXMenuBar", ""}},
    {ATSPI_ROLE_COMBO_BOX, {"AXComboBox", ""}},
    // A document window, and the windows that come and go over it: dialogs and alerts are what the
    // core waits for after a command, other windows (drop-downs) are popups.
    {ATSPI_ROLE_FRAME, {"AXWindow", "AXStandardWindow"}},
    {ATSPI_ROLE_DIALOG, kDialog},
    {ATSPI_ROLE_FILE_CHOOSER, kDialog},
    {ATSPI_ROLE_ALERT, kDialog},
    {ATSPI_ROLE_WINDOW, kWindow},
    {ATSPI_ROLE_TOOL_BAR, {"AXToolbar", ""}},
    // Containers without meaning of their own: the core looks through groups.
    {ATSPI_ROLE_PANEL, kGroup},
    {ATSPI_ROLE_FILLER, kGroup},
    {ATSPI_ROLE_GROUPING, kGroup},
    {ATSPI_ROLE_SECTION, kGroup},
    {ATSPI_ROLE_ROOT_PANE, kGroup},
    {ATSPI_ROLE_STATUS_BAR, kGroup},
    // Fields a user types in.
    {ATSPI_ROLE_TEXT, kField},
    {ATSPI_ROLE_ENTRY, kField},
    {ATSPI_ROLE_PASSWORD_TEXT, kField},
    {ATSPI_ROLE_SPIN_BUTTON, kField},
    // Text that only shows.
    {ATSPI_ROLE_LABEL, kStaticText},
    {ATSPI_ROLE_STATIC, kStaticText},
    {ATSPI_ROLE_SCROLL_PANE, {"AXScrollArea", ""}},
    {ATSPI_ROLE_SCROLL_BAR, {"AXScrollBar", ""}},
    {ATSPI_ROLE_SPLIT_PANE, {"AXSplitter", ""}},
    {ATSPI_ROLE_ICON, kImage},
    {ATSPI_ROLE_IMAGE, kImage},
};

// The roles whose toggled state (checked, or selected for a page tab) is their value.
constexpr AtspiRole kToggles[] = {ATSPI_ROLE_TOGGLE_BUTTON,
                                  ATSPI_ROLE_CHECK_BOX,
                                  ATSPI_ROLE_RADIO_BUTTON,
                                  ATSPI_ROLE_CHECK_MENU_ITEM,
                                  ATSPI_ROLE_RADIO_MENU_ITEM,
                                  ATSPI_ROLE_PAGE_TAB};

}  // namespace

SeamRole seamRole(AtspiRole role) {
    const auto* found = std::ranges::find(kRoles, role, &std::pair<AtspiRole, SeamRole>::first);
    return found == std::end(kRoles) ? SeamRole{"AXUnknown", ""} : found->second;
}

bool valueIsToggleState(AtspiRole role) { return std::ranges::find(kToggles, role) != std::end(kToggles); }

}  // namespace velloquart::atspi
