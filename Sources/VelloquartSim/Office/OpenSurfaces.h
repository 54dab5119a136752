#pragma once
// The popups and dialogs an application has open, front last: where each sits in the tree and
// which closes when. Not locked (SimOffice locks).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "VelloquartSim/Office/SimNode.h"

namespace velloquart::sim {

class OpenSurfaces {
public:
    OpenSurfaces(SimNode::Ref application, SimNode::Ref mainWindow)
        : application_(std::move(application)), mainWindow_(std::move(mainWindow)) {}

    // A window joins the application's windows; a menu or popover becomes a child of its anchor.
    void openPopup(SimNode::Ref root, SimNode::Ref anchor);
    bool isOpenFrom(const SimNode& anchor) const;
    // Closes the popups in front of the one that holds `node`; all of them when none holds it.
    void closePopupsAbove(const SimNode& node);
    bool closeFrontPopup();
    void closeAllPopups();
    std::size_t popupCount() const { return popups_.size(); }
    // The control whose open popup holds `node`, if any.
    SimNode::Ref anchorOf(const SimNode& node) const;

    // Lifts the popups that hang below their controls out of the tree, alive, before the controls
    // are built anew.
    void liftAttachedPopups();
    // After the controls were built anew: each popup moves to its anchor's `replacement` (front
    // last, so a submenu finds the item that replaced its own) and takes the items `refill` builds
    // for it, the old ones going stale; a popup whose anchor has no replacement closes.
    void reanchor(const std::function<SimNode::Ref(const SimNode& anchor)>& replacement,
                  const std::function<SimNode::Ref(const SimNode& anchor)>& refill);

    // A window joins the application's windows; a sheet becomes a child of the main window.
    void openDialog(SimNode::Ref root);
    SimNode::Ref dialogHolding(const SimNode& node) const;
    void closeDialog(const SimNode& root);
    bool closeFrontDialog();
    SimNode::Ref frontDialog() const { return dialogs_.empty() ? nullptr : dialogs_.back(); }
    // The front dialog that is a window of its own; sheets do not take the focus from the main window.
    SimNode::Ref frontDialogWindow() const;
    std::vector<std::string> dialogTitles() const;

private:
    struct Popup {
        SimNode::Ref root;
        SimNode::Ref anchor;
    };

    void addWindow(SimNode::Ref window);
    static void detach(SimNode& root);
    static bool holds(const SimNode& root, const SimNode& node);

    SimNode::Ref application_;
    SimNode::Ref mainWindow_;
    std::vector<Popup> popups_;
    std::vector<SimNode::Ref> dialogs_;
};

}  // namespace velloquart::sim
