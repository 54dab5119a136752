#pragma once
// How a simulated application behaves, on its accessibility tree: a pressed tab shows after a delay
// (the tab already showing collapses the ribbon), popups and dialogs open after theirs, a press
// performs its command and closes popups or its dialog, an arrow steps a value, and the ribbon can
// lay itself out again. Holds the tree, what is open in it and the ribbon's state.
// Not locked (SimOffice locks): what happens later is handed to `Schedule`, which runs it under the
// application's lock.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "VelloquartSim/Office/CommandLog.h"
#include "VelloquartSim/Office/OfficeModel.h"
#include "VelloquartSim/Office/OpenSurfaces.h"
#include "VelloquartSim/Office/SimNode.h"
#include "VelloquartSim/Office/TreeBuilder.h"

namespace velloquart::sim {

class OfficeBehaviour {
public:
    // Runs the reaction once `delay` seconds of virtual time have passed, unless the application has
    // quit or gone by then.
    using Schedule = std::function<void(double delay, std::function<void()> reaction)>;

    OfficeBehaviour(OfficeModel model, CommandLog& log, Schedule schedule);
    // Reactions on the clock refer to it.
    OfficeBehaviour(const OfficeBehaviour&) = delete;
    OfficeBehaviour& operator=(const OfficeBehaviour&) = delete;

    const OfficeModel& model() const { return model_; }
    const TreeBuilder::Application& tree() const { return tree_; }
    const OpenSurfaces& surfaces() const { return surfaces_; }
    const std::string& selectedTab() const { return model_.ribbon.tabs[selectedTab_].title; }
    bool ribbonCollapsed() const { return collapsed_; }
    // The front dialog that is a window of its own, else the main window.
    SimNode::Ref focusedWindow() const;

    // What an action the node offers does while the node is enabled. True when the action answers
    // only once the popup it opens has closed.
    bool perform(const SimNode::Ref& node, std::string_view action);
    // Closes the front popup, else the front dialog; false when nothing is open.
    bool closeFront();
    // Presses the front dialog's default button; false when there is none.
    bool pressDefaultButton();
    // Opens the dialog with that id after its delay.
    void requestDialog(const std::string& id);

    // --- Timing and faults
    OfficeModel::Timing& timing() { return timing_; }
    // This long after each tab switch the ribbon lays itself out again; none: never.
    void setRelayoutAfterTabSwitch(std::optional<double> delay) { relayoutDelay_ = delay; }
    // The ribbon's tabs and content become new elements; open popups follow their controls.
    void relayOut();
    // The main window and everything in it move by (dx, dy) and stay the same elements.
    void moveWindow(double dx, double dy);
    // The controls with that label path, now and whenever they are rebuilt.
    void setEnabled(std::string_view path, bool enabled);

private:
    TreeBuilder builder() const { return TreeBuilder(model_, enabledOverrides_); }

    void pressTab(std::size_t index);
    void markSelected();
    void showRibbonValue(const std::string& tab);
    void showTab(std::size_t index);
    void collapseRibbon();
    void press(const SimNode::Ref& node);
    // An incrementor's or slider's arrow: logs it, and moves a numeric value by one.
    void step(SimNode& node, int direction);
    void openPopup(const SimNode::Ref& anchor);
    void openDialog(const std::string& id);

    OfficeModel model_;  // only the window's position changes (moveWindow)
    CommandLog& log_;
    Schedule later_;
    OfficeModel::Timing timing_;
    TreeBuilder::EnabledOverrides enabledOverrides_;
    TreeBuilder::Application tree_;
    OpenSurfaces surfaces_;
    SimNode::Ref content_;
    std::size_t selectedTab_ = 0;
    bool collapsed_ = false;
    std::optional<double> relayoutDelay_;
};

}  // namespace velloquart::sim
