#include "VelloquartSim/Office/OfficeBehaviour.h"

#include <algorithm>
#include <vector>

#include "VelloquartSim/Geometry/SimGeometry.h"

namespace velloquart::sim {

OfficeBehaviour::OfficeBehaviour(OfficeModel model, CommandLog& log, Schedule schedule)
    : model_(std::move(model)),
      log_(log),
      later_(std::move(schedule)),
      timing_(model_.timing),
      tree_(builder().application()),
      surfaces_(tree_.application, tree_.mainWindow) {
    const auto& tabs = model_.ribbon.tabs;
    const auto selected =
        std::ranges::find_if(tabs, [&](const TabModel& t) { return t.title == model_.ribbon.selectedTab; });
    selectedTab_ = static_cast<std::size_t>(selected - tabs.begin());
    if (model_.ribbon.collapsed) {
        markSelected();
        collapsed_ = true;
        showRibbonValue("");
    } else {
        showTab(selectedTab_);
    }
}

SimNode::Ref OfficeBehaviour::focusedWindow() const {
    const auto dialog = surfaces_.frontDialogWindow();
    return dialog ? dialog : tree_.mainWindow;
}

bool OfficeBehaviour::perform(const SimNode::Ref& node, std::string_view action) {
    const auto& behaviour = node->behaviour;
    if (behaviour.tab) {
        pressTab(*behaviour.tab);
    } else if (behaviour.popup &&
               std::ranges::find(behaviour.opensPopupWith, action) != behaviour.opensPopupWith.end()) {
        const SimNode::Ref anchor =
            behaviour.popupOnParent && node->parent() ? node->parent()->shared_from_this() : node;
        later_(behaviour.popup->openDelay.value_or(timing_.popupOpen), [this, anchor] { openPopup(anchor); });
        return behaviour.blocksWhileOpen;
    } else if (behaviour.expandsRibbon) {
        if (collapsed_) later_(timing_.tabSwitch, [this] { showTab(selectedTab_); });
    } else if (action == "AXIncrement" || action == "AXDecrement") {
        step(*node, action == "AXIncrement" ? 1 : -1);
    } else if (action == "AXPress") {
        press(node);
    }
    return false;
}

bool OfficeBehaviour::closeFront() { return surfaces_.closeFrontPopup() || surfaces_.closeFrontDialog(); }

bool OfficeBehaviour::pressDefaultButton() {
    const auto dialog = surfaces_.frontDialog();
    const auto button = dialog ? dialog->find([](const SimNode& n) { return n.behaviour.isDefault; }) : nullptr;
    if (!button) return false;
    press(button);
    return true;
}

void OfficeBehaviour::requestDialog(const std::string& id) {
    const auto& dialog = model_.dialogs.at(id);
    later_(dialog.openDelay.value_or(timing_.dialogOpen), [this, id] { openDialog(id); });
}

void OfficeBehaviour::pressTab(std::size_t index) {
    // NOTE: pressing the tab that is already showing collapses the ribbon, as Office does.
    const bool collapse = index == selectedTab_ && !collapsed_;
    later_(timing_.tabSwitch, [this, index, collapse] {
        if (collapse) {
            collapseRibbon();
            return;
        }
        showTab(index);
        if (relayoutDelay_) later_(*relayoutDelay_, [this] { relayOut(); });
    });
}

void OfficeBehaviour::markSelected() {
    const auto& tabs = tree_.ribbon->children();
    for (const auto& tab : tabs) {
        if (tab->behaviour.tab) tab->attributes["AXValue"] = *tab->behaviour.tab == selectedTab_ ? 1.0 : 0.0;
    }
    showRibbonValue(model_.ribbon.tabs[selectedTab_].title);
}

void OfficeBehaviour::showRibbonValue(const std::string& tab) {
    // The tab group names the tab it shows, and nothing while the ribbon is collapsed.
    tree_.ribbon->attributes["AXValue"] = tab;
    tree_.ribbon->attributes["AXValueDescription"] = tab;
}

void OfficeBehaviour::showTab(std::size_t index) {
    collapseRibbon();
    selectedTab_ = index;
    collapsed_ = false;
    markSelected();
    content_ = builder().tabContent(index);
    tree_.ribbon->append(content_);
    auto frame = *TreeBuilder::frameOf(*tree_.ribbon);
    frame.size.height = TreeBuilder::frameOf(*content_)->maxY() - frame.origin.y;
    TreeBuilder::setFrame(*tree_.ribbon, frame);
}

void OfficeBehaviour::collapseRibbon() {
    surfaces_.closeAllPopups();
    if (content_) tree_.ribbon->remove(*content_);
    content_ = nullptr;
    collapsed_ = true;
    showRibbonValue("");
    auto frame = *TreeBuilder::frameOf(*tree_.ribbon);
    frame.size.height = geometry::kTabRowHeight;
    TreeBuilder::setFrame(*tree_.ribbon, frame);
}

void OfficeBehaviour::relayOut() {
    surfaces_.liftAttachedPopups();
    auto& ribbon = *tree_.ribbon;
    for (const auto& child : std::vector(ribbon.children())) ribbon.remove(*child);
    for (auto& tab : builder().tabRow()) ribbon.append(std::move(tab));
    markSelected();
    if (content_) {
        content_ = builder().tabContent(selectedTab_);
        ribbon.append(content_);
    }
    const auto replacement = [this](const SimNode& anchor) {
        return tree_.application->find(
            [&](const SimNode& node) { return node.path == anchor.path && node.role() == anchor.role(); });
    };
    surfaces_.reanchor(replacement,
                       [this](const SimNode& anchor) { return builder().popup(*anchor.behaviour.popup, anchor); });
}

void OfficeBehaviour::moveWindow(double dx, double dy) {
    model_.window.position.x += dx;
    model_.window.position.y += dy;
    tree_.mainWindow->visit([dx, dy](SimNode& node) {
        const auto found = node.attributes.find("AXPosition");
        if (found == node.attributes.end()) return;
        if (auto* point = std::get_if<AXPoint>(&found->second)) *point = {point->x + dx, point->y + dy};
    });
}

void OfficeBehaviour::setEnabled(std::string_view path, bool enabled) {
    enabledOverrides_[std::string(path)] = enabled;
    // Rebuilt parts pick the override up from the builder; live ones change now.
    tree_.application->visit([&](SimNode& node) {
        if (node.path == path && !node.actions.empty()) node.attributes["AXEnabled"] = enabled;
    });
}

void OfficeBehaviour::press(const SimNode::Ref& node) {
    auto& attributes = node->attributes;
    if (node->role() == "AXCheckBox") {
        const auto* value = std::get_if<double>(&attributes["AXValue"]);
        attributes["AXValue"] = value && *value != 0 ? 0.0 : 1.0;
    }
    const auto& behaviour = node->behaviour;
    if (behaviour.command) log_.add(*behaviour.command);
    if (const auto list = surfaces_.anchorOf(*node); list && list->role() == "AXComboBox") {
        later_(list->behaviour.valueLag, [list, value = node->label()] { list->attributes["AXValue"] = value; });
    }
    if (behaviour.command || !behaviour.dialog.empty()) surfaces_.closeAllPopups();
    if (behaviour.closesDialog) {
        if (const auto dialog = surfaces_.dialogHolding(*node)) surfaces_.closeDialog(*dialog);
    }
    if (!behaviour.dialog.empty()) requestDialog(behaviour.dialog);
}

void OfficeBehaviour::step(SimNode& node, int direction) {
    log_.add(node.path + (direction > 0 ? " increment" : " decrement"));
    const auto found = node.attributes.find("AXValue");
    if (found == node.attributes.end()) return;
    if (auto* number = std::get_if<double>(&found->second)) *number += direction;
}

void OfficeBehaviour::openPopup(const SimNode::Ref& anchor) {
    if (!anchor->alive() || surfaces_.isOpenFrom(*anchor)) return;
    surfaces_.closePopupsAbove(*anchor);
    surfaces_.openPopup(builder().popup(*anchor->behaviour.popup, *anchor), anchor);
}

void OfficeBehaviour::openDialog(const std::string& id) {
    surfaces_.openDialog(builder().dialog(model_.dialogs.at(id)));
}

}  // namespace velloquart::sim
