#pragma once
// Where the applications an OfficeHost drives differ in their trees: how the ribbon is found from
// the main window, which element holds a tab's controls and how deep they lie. Everything else the
// host does the same way for each. A dialect keeps no state: one is shared by every host of its kind.
#include "VelloquartCore/AXKit/AXLevels.h"
#include "VelloquartCore/AXKit/AXSnap.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velloquart {

class HostDialect {
public:
    virtual ~HostDialect() = default;

    // The ribbon's tab group as the look that found it read it (its children included when read),
    // looked for from the application's main window. A Quick Access Toolbar met on the way is handed to
    // `toolbar` when that has none yet.
    virtual std::optional<AXLevelElement> findRibbon(const AXNode& mainWindow,
                                                     std::optional<AXNode>& toolbar) const = 0;
    // The element below which the tab named `wanted` (normalised) has its controls, from the ribbon's
    // row; `shown` asks the ribbon which tab it shows (one request), for a dialect that needs it.
    virtual std::optional<AXNode> tabContent(const std::vector<AXSnap>& row, const std::string& wanted,
                                             const std::function<std::optional<std::string>()>& shown) const = 0;
    // Whether an element of the ribbon's row holds the controls of the tab shown now.
    virtual bool holdsShownContent(const AXSnap& rowChild) const = 0;
    // How deep below a content area its controls are looked for.
    virtual int contentDepth() const = 0;
    // Whether a control's popup opens from the keyboard (the control focused, then Return) rather
    // than through the control's actions.
    virtual bool opensPopupsFromKeyboard() const = 0;
};

// A tab reads selected when its value is 1.
bool isSelectedTab(const AXNode& tab);

}  // namespace velloquart
