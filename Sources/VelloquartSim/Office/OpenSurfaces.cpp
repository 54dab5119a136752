#include "VelloquartSim/Office/OpenSurfaces.h"

#include <algorithm>

namespace velloquart::sim {

void OpenSurfaces::addWindow(SimNode::Ref window) {
    // Windows stay in front of the menu bar, which is the application's last child.
    const std::size_t count = application_->children().size();
    application_->insert(count == 0 ? 0 : count - 1, std::move(window));
}

void OpenSurfaces::detach(SimNode& root) {
    if (auto* parent = root.parent()) {
        parent->remove(root);
    } else {
        root.markRemoved();
    }
}

bool OpenSurfaces::holds(const SimNode& root, const SimNode& node) {
    for (const SimNode* n = &node; n; n = n->parent()) {
        if (n == &root) return true;
    }
    return false;
}

void OpenSurfaces::openPopup(SimNode::Ref root, SimNode::Ref anchor) {
    if (root->role() == "AXWindow") {
        addWindow(root);
    } else {
        anchor->append(root);
    }
    popups_.push_back({std::move(root), std::move(anchor)});
}

bool OpenSurfaces::isOpenFrom(const SimNode& anchor) const {
    return std::ranges::any_of(popups_, [&](const Popup& p) { return p.anchor.get() == &anchor; });
}

void OpenSurfaces::closePopupsAbove(const SimNode& node) {
    std::size_t keep = 0;
    for (std::size_t i = popups_.size(); i > 0; --i) {
        if (holds(*popups_[i - 1].root, node)) {
            keep = i;
            break;
        }
    }
    while (popups_.size() > keep) closeFrontPopup();
}

bool OpenSurfaces::closeFrontPopup() {
    if (popups_.empty()) return false;
    detach(*popups_.back().root);
    popups_.pop_back();
    return true;
}

SimNode::Ref OpenSurfaces::anchorOf(const SimNode& node) const {
    // From the front: a submenu attached to an item lies inside the popup that holds the item.
    const auto found =
        std::find_if(popups_.rbegin(), popups_.rend(), [&](const Popup& p) { return holds(*p.root, node); });
    return found == popups_.rend() ? nullptr : found->anchor;
}

void OpenSurfaces::liftAttachedPopups() {
    for (const auto& popup : popups_) {
        if (auto* parent = popup.root->parent(); parent && popup.root->role() != "AXWindow") {
            (void)parent->release(*popup.root);
        }
    }
}

void OpenSurfaces::reanchor(const std::function<SimNode::Ref(const SimNode& anchor)>& replacement,
                            const std::function<SimNode::Ref(const SimNode& anchor)>& refill) {
    for (std::size_t i = 0; i < popups_.size(); ++i) {
        auto& [root, anchor] = popups_[i];
        auto moved = replacement(*anchor);
        if (!moved) {
            while (popups_.size() > i) closeFrontPopup();
            return;
        }
        anchor = std::move(moved);
        for (const auto& item : std::vector(root->children())) root->remove(*item);
        const auto fresh = refill(*anchor);
        for (const auto& item : fresh->children()) root->append(item);
        if (root->role() != "AXWindow") anchor->append(root);
    }
}

void OpenSurfaces::closeAllPopups() {
    while (closeFrontPopup()) {
    }
}

void OpenSurfaces::openDialog(SimNode::Ref root) {
    if (root->role() == "AXSheet") {
        mainWindow_->append(root);
    } else {
        addWindow(root);
    }
    dialogs_.push_back(std::move(root));
}

SimNode::Ref OpenSurfaces::dialogHolding(const SimNode& node) const {
    const auto found = std::ranges::find_if(dialogs_, [&](const SimNode::Ref& d) { return holds(*d, node); });
    return found == dialogs_.end() ? nullptr : *found;
}

void OpenSurfaces::closeDialog(const SimNode& root) {
    const auto found = std::ranges::find_if(dialogs_, [&](const SimNode::Ref& d) { return d.get() == &root; });
    if (found == dialogs_.end()) return;
    detach(**found);
    dialogs_.erase(found);
}

bool OpenSurfaces::closeFrontDialog() {
    if (dialogs_.empty()) return false;
    closeDialog(*dialogs_.back());
    return true;
}

SimNode::Ref OpenSurfaces::frontDialogWindow() const {
    const auto found =
        std::find_if(dialogs_.rbegin(), dialogs_.rend(), [](const SimNode::Ref& d) { return d->role() == "AXWindow"; });
    return found == dialogs_.rend() ? nullptr : *found;
}

std::vector<std::string> OpenSurfaces::dialogTitles() const {
    std::vector<std::string> titles;
    for (const auto& dialog : dialogs_) titles.push_back(dialog->text("AXTitle").value_or(""));
    return titles;
}

}  // namespace velloquart::sim
