#pragma once
// What an OfficeHost has read of its application's tree and may use again without asking: the main
// window and where it stood, the ribbon, the ribbon's row of children, snapshots of tab contents, the
// Quick Access Toolbar's buttons and the windows' subroles.
// Shared by the copies of one host, so that it lives as long as the host the KeyTip controller keeps
// for an application, across sessions. Every step begins with OfficeHost::checkRemembered, which keeps
// only what still holds.
// Not thread-safe: one host and its copies are used by one thread at a time (the work queue).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VelloquartCore/AXKit/AXNode.h"
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/Platform/AXValue.h"

namespace velloquart {

struct TreeCache {
    std::optional<AXNode> window;
    // The window's AXPosition and AXSize when it was found: a move or a resize changes them.
    std::optional<AXValue> windowPosition;
    std::optional<AXValue> windowSize;
    std::optional<AXNode> ribbon;
    // The ribbon's children as last read, with their labels; a row of other elements is read again.
    std::vector<AXSnap> row;
    // The ribbon's children as this step read them (its check, or the look that found the ribbon),
    // kept only while nothing has been performed since that may change them (a press, a popup opened,
    // keys posted).
    std::optional<std::vector<AXNode>> children;
    // The tab the ribbon said it showed at this step's check (empty when it said nothing), kept as long.
    std::optional<std::string> shownTab;
    // This step's check ran and nothing has been performed since: what is read now is kept as current.
    bool unchanged = false;
    // Snapshots of tab content areas, each with the area it was read from. An area stays the same
    // element while its tab shows; one that left the row goes with the row.
    struct Content {
        AXNode area;
        std::vector<AXSnap> snaps;
    };
    std::vector<Content> contents;
    // Snapshots of the popups last read (a popup window, or a menu hanging below its control), newest
    // last. Used only for an item found in them; an item not there is looked for afresh.
    std::vector<Content> popups;
    static constexpr std::size_t kPopupsKept = 4;
    // The Quick Access Toolbar, met on the way to the ribbon; its children and its buttons (with their
    // frames) as last read.
    std::optional<AXNode> toolbar;
    std::vector<AXNode> toolbarChildren;
    std::vector<AXSnap> toolbarButtons;
    // The subroles of the application's windows as last listed: a window's subrole never changes.
    std::vector<std::pair<AXNode, std::string>> subroles;
    // The last check, or a look for the main window since, went unanswered: until the next check, the
    // application counts as not answering rather than being asked again.
    bool silent = false;

    void forgetRow() {
        row.clear();
        contents.clear();
        // Their frames moved with the window.
        toolbarChildren.clear();
        toolbarButtons.clear();
    }
    void forgetRibbon() {
        ribbon.reset();
        children.reset();
        shownTab.reset();
        forgetRow();
    }
    void forgetCurrent() {
        children.reset();
        shownTab.reset();
    }
    void forgetAll() {
        popups.clear();
        subroles.clear();
        toolbar.reset();
        window.reset();
        windowPosition.reset();
        windowSize.reset();
        forgetRibbon();
    }
};

}  // namespace velloquart
