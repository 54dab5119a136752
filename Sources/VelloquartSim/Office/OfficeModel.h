#pragma once
// What a simulated Office application looks like: its window, ribbon, popups, dialogs, menu bar,
// Quick Access Toolbar and status bar, as a model file describes them (see Apps/README.md;
// ModelLoader and ModelParser read one). Plain data, not changed once read.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VelloquartCore/Platform/AXValue.h"

namespace velloquart::sim {

struct PopupModel;

// One element of the tree: a ribbon control, popup item, dialog button, menu item or container.
struct ElementModel {
    std::string role;
    std::optional<std::string> subrole, title, description, help, identifier;
    std::optional<AXValue> value;
    std::optional<bool> enabled;  // absent: the element has no "AXEnabled" attribute
    std::vector<std::string> actions;
    bool performsCommand = false;
    std::string command;  // logged when pressed; empty: the element's label path
    std::shared_ptr<const PopupModel> popup;
    std::vector<std::string> opensPopupWith;  // the actions that open the popup
    bool listButton = false;                  // the popup opens by pressing an AXButton child (a combo box's list)
    bool blocksWhileOpen = false;             // the action that opens the popup answers only after the time-out
    double valueLag = 0;                      // a combo box: how long its value takes to follow a chosen item
    std::optional<std::size_t> selectsTab;    // set by the builder on a tab-overflow item: the tab it selects
    std::string dialog;                       // id of the dialog that pressing opens
    std::vector<ElementModel> children;
    std::vector<ElementModel> menuItems;                       // a menu-bar submenu, always in the tree
    bool large = false;                                        // a tall ribbon control
    std::optional<std::vector<double>> frame;                  // x, y, width, height instead of the laid-out frame
    std::map<std::string, std::optional<AXValue>> attributes;  // extra attributes; none removes one
    std::vector<std::string> settable;
    bool closesDialog = false;
    bool isDefault = false;  // the dialog button that Return presses
};

struct PopupModel {
    enum class Kind { window, menu, popover };
    Kind kind = Kind::window;
    std::string title;
    std::string subrole;
    std::string itemRole;
    std::optional<double> openDelay;
    std::vector<ElementModel> items;
};

struct DialogModel {
    enum class Kind { window, sheet };
    Kind kind = Kind::window;
    std::string title;
    std::string subrole;
    std::optional<double> openDelay;
    std::vector<ElementModel> children;
};

struct GroupModel {
    std::string name;
    std::vector<ElementModel> controls;
};

struct TabModel {
    std::string title;
    std::string contentDescription;
    std::vector<GroupModel> groups;
};

struct ShortcutModel {
    std::string keys;
    std::uint16_t keyCode = 0;
    std::uint64_t flags = 0;
    std::string dialog;
};

struct OfficeModel {
    struct Timing {
        double tabSwitch = 0.12;
        double popupOpen = 0.09;
        double dialogOpen = 0.15;
    };
    struct Window {
        std::string title;
        AXPoint position{0, 37};
        AXSize size{1440, 900};
        bool mainWindowAttribute = true;     // whether the application answers "AXMainWindow"
        std::vector<ElementModel> children;  // below the ribbon: the name box, the grid, task panes
    };
    struct Ribbon {
        std::string description = "ribbon";
        int nesting = 0;  // groups wrapped around the tab group
        std::string selectedTab;
        bool collapsed = false;
        std::vector<TabModel> tabs;
    };
    struct StatusBar {
        std::string description = "Status Bar";
        std::vector<std::string> texts;
        std::vector<ElementModel> controls;  // after the texts: buttons, a radio group of views, a zoom slider
        bool cellMode = false;               // the first text shows Ready / Enter / Edit
    };

    std::string name;
    std::string bundleIdentifier;
    Timing timing;
    Window window;
    Ribbon ribbon;
    std::vector<ElementModel> quickAccessToolbar;
    std::vector<ElementModel> menuBar;
    std::map<std::string, DialogModel> dialogs;
    std::optional<StatusBar> statusBar;
    std::vector<ShortcutModel> shortcuts;
};

}  // namespace velloquart::sim
