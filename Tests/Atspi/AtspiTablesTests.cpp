// The AT-SPI layer's tables, which need no bus: roles, key codes as keysyms, failures as statuses.
#include <gtest/gtest.h>
// After gtest: the keysym names are macros.
#include <X11/keysym.h>

#include <set>
#include <string>

#include "VelloquartAtspi/AtspiActions.h"
#include "VelloquartAtspi/AtspiErrors.h"
#include "VelloquartAtspi/AtspiRoles.h"
#include "VelloquartAtspi/XKeySyms.h"
#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"

namespace velloquart::atspi {
namespace {

struct RoleCase {
    AtspiRole role;
    SeamRole expected;
};

TEST(AtspiRoles, MapsWhatTheCoreReadsAndLeavesTheRestUnknown) {
    const RoleCase cases[] = {
        {ATSPI_ROLE_APPLICATION, {"AXApplication", ""}},
        {ATSPI_ROLE_PAGE_TAB_LIST, {"AXTabGroup", ""}},
        {ATSPI_ROLE_PAGE_TAB, {"AXRadioButton", ""}},
        {ATSPI_ROLE_PUSH_BUTTON, {"AXButton", ""}},
        {ATSPI_ROLE_TOGGLE_BUTTON, {"AXCheckBox", ""}},
        {ATSPI_ROLE_MENU, {"AXMenu", ""}},
        {ATSPI_ROLE_POPUP_MENU, {"AXMenu", ""}},
        {ATSPI_ROLE_MENU_ITEM, {"AXMenuItem", ""}},
        {ATSPI_ROLE_CHECK_MENU_ITEM, {"AXMenuItem", ""}},
        {ATSPI_ROLE_RADIO_MENU_ITEM, {"AXMenuItem", ""}},
        {ATSPI_ROLE_COMBO_BOX, {"AXComboBox", ""}},
        {ATSPI_ROLE_FRAME, {"AXWindow", "AXStandardWindow"}},
        {ATSPI_ROLE_DIALOG, {"AXWindow", "AXDialog"}},
        {ATSPI_ROLE_TOOL_BAR, {"AXToolbar", ""}},
        {ATSPI_ROLE_PANEL, {"AXGroup", ""}},
        {ATSPI_ROLE_FILLER, {"AXGroup", ""}},
        {ATSPI_ROLE_TEXT, {"AXTextField", ""}},
        {ATSPI_ROLE_LABEL, {"AXStaticText", ""}},
        {ATSPI_ROLE_SCROLL_PANE, {"AXScrollArea", ""}},
        {ATSPI_ROLE_MENU_BAR, {"AXMenuBar", ""}},
        {ATSPI_ROLE_TABLE_CELL, {"AXUnknown", ""}},
        {ATSPI_ROLE_DOCUMENT_SPREADSHEET, {"AXUnknown", ""}},
        {ATSPI_ROLE_INVALID, {"AXUnknown", ""}},
    };
    for (const auto& [role, expected] : cases) {
        EXPECT_EQ(seamRole(role), expected) << "AT-SPI role " << static_cast<int>(role);
    }
}

TEST(AtspiRoles, OnlyTogglesAndPageTabsTakeTheirValueFromTheirState) {
    for (const AtspiRole role : {ATSPI_ROLE_TOGGLE_BUTTON,
                                 ATSPI_ROLE_CHECK_BOX,
                                 ATSPI_ROLE_RADIO_BUTTON,
                                 ATSPI_ROLE_CHECK_MENU_ITEM,
                                 ATSPI_ROLE_RADIO_MENU_ITEM,
                                 ATSPI_ROLE_PAGE_TAB}) {
        EXPECT_TRUE(valueIsToggleState(role)) << static_cast<int>(role);
    }
    // LibreOffice's Bold is a push button whose Value says whether it is on.
    for (const AtspiRole role : {ATSPI_ROLE_PUSH_BUTTON, ATSPI_ROLE_PAGE_TAB_LIST, ATSPI_ROLE_TEXT}) {
        EXPECT_FALSE(valueIsToggleState(role)) << static_cast<int>(role);
    }
}

TEST(AtspiActions, PressLikeActionsAreAXPressAndTheRestKeepTheirNames) {
    for (const char* name : {"click", "press", "activate", "toggle"}) EXPECT_EQ(seamActionName(name), "AXPress");
    EXPECT_EQ(seamActionName("decrementLine"), "decrementLine");
    EXPECT_EQ(seamActionName("Click"), "Click");
}

TEST(XKeySyms, EveryNamedKeyHasAKeysymAndEachCharacterKeyTypesItsCharacter) {
    for (const auto& [name, code] : kKeyNames) {
        const auto keysym = keysymFor(code);
        ASSERT_TRUE(keysym) << name;
        // Latin-1 keysyms are the code points: a key named by its character types that character.
        if (name.size() == 1) {
            EXPECT_EQ(*keysym, static_cast<KeySymbol>(name[0])) << name;
        }
    }
}

TEST(XKeySyms, WordKeysAreTheKeysAtTheirPlaceOnAPcKeyboard) {
    const std::pair<std::uint16_t, KeySymbol> cases[] = {
        {kKeyReturn, XK_Return},
        {kKeyKeypadEnter, XK_KP_Enter},
        {kKeyDelete, XK_BackSpace},
        {kKeyForwardDelete, XK_Delete},
        {kKeyEscape, XK_Escape},
        {kKeyTab, XK_Tab},
        {kKeyPageUp, XK_Prior},
        {kKeyPageDown, XK_Next},
        {kKeyHelp, XK_Insert},
        {kKeyF6, XK_F6},
        {kKeyF12, XK_F12},
        {kKeyLeftArrow, XK_Left},
        {kKeyUpArrow, XK_Up},
        {kKeyKeypad7, XK_KP_7},
        {kKeyKeypadEquals, XK_KP_Equal},
        {kKeyCommand, XK_Control_L},
        {kKeyOption, XK_Alt_L},
        {kKeyRightOption, XK_Alt_R},
    };
    for (const auto& [code, keysym] : cases) EXPECT_EQ(keysymFor(code), keysym) << "key code " << code;
    EXPECT_FALSE(keysymFor(kKeyFunction));
    EXPECT_FALSE(keysymFor(0x34));  // no key has that code
}

TEST(XKeySyms, ModifierFlagsBecomeEachModifierKeyOnceInPressOrder) {
    EXPECT_TRUE(modifierKeysyms(0).empty());
    EXPECT_EQ(modifierKeysyms(kFlagCommand), std::vector<KeySymbol>{XK_Control_L});
    EXPECT_EQ(modifierKeysyms(kFlagCommand | kFlagControl), std::vector<KeySymbol>{XK_Control_L});
    EXPECT_EQ(modifierKeysyms(kFlagAlternate | kFlagShift | kFlagControl),
              (std::vector<KeySymbol>{XK_Shift_L, XK_Control_L, XK_Alt_L}));
    // fn has no key of its own in X.
    EXPECT_TRUE(modifierKeysyms(kFlagSecondaryFn).empty());
}

TEST(XKeySyms, CharactersAreLatin1KeysymsOrUnicodeKeysyms) {
    EXPECT_EQ(keysymForCharacter(u'a'), XK_a);
    EXPECT_EQ(keysymForCharacter(u'~'), XK_asciitilde);
    EXPECT_EQ(keysymForCharacter(u'\u00e9'), XK_eacute);
    EXPECT_EQ(keysymForCharacter(u'\u20ac'), KeySymbol{0x010020ac});
    for (const char16_t control : {u'\n', u'\u007f', u'\u0085', char16_t{0xD83D}}) {
        EXPECT_FALSE(keysymForCharacter(control)) << static_cast<int>(control);
    }
}

struct ErrorCase {
    const char* domain;
    int code;
    const char* message;
    AXStatus expected;
};

TEST(AtspiErrors, FailuresMapToTheSeamsStatuses) {
    const ErrorCase cases[] = {
        {"atspi_error", 0, "The application no longer exists", AXStatus::invalidUIElement},
        {"atspi_error",
         1,
         "Did not receive a reply. Possible causes include: the remote application did not send a reply, the "
         "message bus security policy blocked the reply, the reply timeout expired, or the network connection was "
         "broken.",
         AXStatus::cannotComplete},
        {"atspi_error",
         1,
         "Method \"GetRole\" with signature \"\" on interface \"org.a11y.atspi.Accessible\" doesn't exist",
         AXStatus::invalidUIElement},
        {"atspi_error", 1, "Unknown object '/org/a11y/atspi/accessible/42'", AXStatus::invalidUIElement},
        // What LibreOffice answers for an element of a popup that has closed.
        {"atspi_error",
         1,
         "Method \"Get\" with signature \"ss\" on interface \"org.freedesktop.DBus.Properties\" could not be "
         "processed as object /org/a11y/atspi/accessible/4507 does not exist",
         AXStatus::invalidUIElement},
        {"atspi_error", 1, "The name :1.7 was not provided by any .service files", AXStatus::invalidUIElement},
        {"atspi_error", 1, "Rejected send message", AXStatus::failure},
        {"g-io-error-quark", 1, "Did not receive a reply", AXStatus::failure},
    };
    for (const auto& [domain, code, message, expected] : cases) {
        GError* error = g_error_new_literal(g_quark_from_static_string(domain), code, message);
        EXPECT_EQ(statusOf(error), expected) << domain << " " << code << " " << message;
        g_error_free(error);
    }
    // libatspi fails a call to a disposed application without an error.
    EXPECT_EQ(statusOf(nullptr), AXStatus::invalidUIElement);
}

}  // namespace
}  // namespace velloquart::atspi
