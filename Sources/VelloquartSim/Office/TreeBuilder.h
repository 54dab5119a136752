#pragma once
// Builds the nodes of a simulated application from its model and lays them out on the screen:
// the application with its main window and menu bar, a tab's content area, popups and dialogs.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "VelloquartSim/Geometry/SimGeometry.h"
#include "VelloquartSim/Office/OfficeModel.h"
#include "VelloquartSim/Office/SimNode.h"

namespace velloquart::sim {

class TreeBuilder {
public:
    // Enabled state by label path ("Home > Bold"), replacing what the model says.
    using EnabledOverrides = std::map<std::string, bool, std::less<>>;

    struct Application {
        SimNode::Ref application;
        SimNode::Ref mainWindow;
        SimNode::Ref ribbon;
        SimNode::Ref menuBar;
        SimNode::Ref modeText;  // the status-bar text that shows the cell mode, if the model has one
    };

    TreeBuilder(const OfficeModel& model, const EnabledOverrides& overrides) : model_(model), overrides_(overrides) {}

    // The tabs are built unselected and without a content area.
    Application application() const;
    // The tab group's buttons: a radio button per tab that fits, then the overflow menu button.
    std::vector<SimNode::Ref> tabRow() const;
    SimNode::Ref tabContent(std::size_t tab) const;
    // A window, or the "AXMenu" / "AXPopover" to attach to the anchor.
    SimNode::Ref popup(const PopupModel& popup, const SimNode& anchor) const;
    SimNode::Ref dialog(const DialogModel& dialog) const;

    static std::optional<Rect> frameOf(const SimNode& node);
    static void setFrame(SimNode& node, const Rect& frame);

private:
    SimNode::Ref element(const ElementModel& model, const std::string& parentPath, std::optional<Rect> frame) const;
    // Lays the elements out one below the other from `origin` (no frames without one).
    void stack(SimNode& parent, const std::vector<ElementModel>& models, const std::string& parentPath,
               std::optional<AXPoint> origin, double width) const;
    static SimNode::Ref listButton(const SimNode& owner, std::optional<Rect> ownerFrame);
    // How many tabs fit in the window's width; the rest go into the overflow menu button.
    std::size_t tabsThatFit() const;
    ElementModel tabOverflow(std::size_t firstHidden) const;
    SimNode::Ref menuBar() const;
    SimNode::Ref quickAccessToolbar() const;
    SimNode::Ref statusBar(SimNode::Ref& modeText) const;
    void addWindowButtons(SimNode& window) const;
    Rect windowFrame() const { return {model_.window.position, model_.window.size}; }

    static constexpr double kOverflowWidth = 30;

    const OfficeModel& model_;
    const EnabledOverrides& overrides_;
};

}  // namespace velloquart::sim
