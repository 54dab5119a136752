#pragma once
// A running simulated Excel or PowerPoint: its accessibility tree built from a model, and how it
// reacts to actions and posted keys. Tabs switch, popups and dialogs open after their delays on the
// virtual clock; every command performed is appended to the command log.
// Thread-safe: requests, posted keys, reactions and the test accessors all lock one mutex.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VelloquartCore/Platform/AXElement.h"
#include "VelloquartCore/Platform/KeyEventPoster.h"
#include "VelloquartSim/Office/CellEditor.h"
#include "VelloquartSim/Office/OfficeModel.h"
#include "VelloquartSim/Office/OpenSurfaces.h"
#include "VelloquartSim/Office/RequestGate.h"
#include "VelloquartSim/Office/SimCaller.h"
#include "VelloquartSim/Office/SimNode.h"
#include "VelloquartSim/Office/TreeBuilder.h"
#include "VelloquartSim/System/VirtualClock.h"

namespace velloquart::sim {

class SimOffice : public std::enable_shared_from_this<SimOffice> {
public:
    SimOffice(OfficeModel model, std::int32_t pid, VirtualClock& clock);

    std::int32_t pid() const { return pid_; }
    const OfficeModel& model() const { return model_; }

    AXElementRef applicationElement();
    // The first live element in tree order with that label path ("Home > Format > AutoFit Column Width")
    // and, when given, that role; null when there is none.
    AXElementRef element(std::string_view path, std::string_view role = {});

    // --- What has happened
    std::vector<std::string> commandLog() const;
    struct LoggedCommand {
        std::string line;
        double at = 0;  // on the virtual clock
    };
    // The command log from its line `first` (from 0) on, each line with the time it was performed.
    std::vector<LoggedCommand> commandsFrom(std::size_t first) const;
    std::optional<std::string> selectedTab() const;
    bool ribbonCollapsed() const;
    std::size_t openPopupCount() const;
    std::vector<std::string> openDialogs() const;  // titles, front last
    std::string cellMode() const;                  // what the status bar shows: "Ready", "Enter", "Edit"
    std::string activeCell() const;
    std::string cellText(const std::string& cell) const;
    std::string typedText() const;  // text typed while no field or cell takes it
    // Shows the whole tree, from the application node, to `look`, which must not keep any node. The
    // application cannot change meanwhile. Not a request: nothing is counted and a hung or slow
    // application answers at once (a picture of the screen is not the program asking).
    void inspect(const std::function<void(const SimNode& application)>& look) const;

    // --- Timing and faults
    void setTabSwitchDelay(double seconds);
    void setPopupDelay(double seconds);
    void setDialogDelay(double seconds);
    // A fault: this long after each tab switch the ribbon lays itself out again, and every tab,
    // control and open popup item found before then is stale. None switches it off.
    void setRelayoutAfterTabSwitch(std::optional<double> delay);
    // The ribbon lays itself out again now, as after the fault above: its tabs and content are new
    // elements.
    void relayOutNow();
    // The user drags the main window by (dx, dy) points: everything in it moves along and stays the
    // same element.
    void moveWindow(double dx, double dy);
    // Disables or enables the controls with that label path, now and whenever they are rebuilt.
    void setEnabled(std::string_view path, bool enabled);
    // Leaves the active cell in that mode, as if the user had begun an entry (with nothing typed yet),
    // pressed F2, or ended the entry (its text dropped). False when the status bar shows no cell mode.
    bool setCellMode(CellEditor::Mode mode);
    // Counts, latency, hanging, quitting and the messaging time-out.
    RequestGate& requests() { return gate_; }
    const RequestGate& requests() const { return gate_; }

    // --- The simulated platform's side
    AXAttributeResult copyAttribute(const SimNode::Ref& node, std::string_view attribute, const SimCaller& caller);
    AXMultipleResult copyMultiple(const SimNode::Ref& node, std::span<const std::string> attributes,
                                  const SimCaller& caller);
    AXActionNamesResult actionNames(const SimNode::Ref& node, const SimCaller& caller);
    AXStatus perform(const SimNode::Ref& node, std::string_view action, const SimCaller& caller);
    AXStatus setAttribute(const SimNode::Ref& node, std::string_view attribute, const AXValue& value,
                          const SimCaller& caller);
    bool isApplication(const SimNode::Ref& node) const { return node == tree_.application; }
    void receive(const KeyEvent& event);

private:
    template <class Result, class Body>
    Result serve(SimRequest kind, const SimNode& node, double timeout, Body body);
    AXElementRef handle(const SimNode::Ref& node, SimTimeoutScope scope);
    AXAttributeResult read(const SimNode& node, std::string_view attribute, const SimTimeoutScope& scope);
    TreeBuilder builder() const { return TreeBuilder(model_, enabledOverrides_); }
    void later(double delay, std::function<void(SimOffice&)> reaction);
    void log(std::string line);

    void pressTab(std::size_t index);
    void markSelected();
    void showRibbonValue(const std::string& tab);
    void showTab(std::size_t index);
    void collapseRibbon();
    void relayOut();
    void press(const SimNode::Ref& node);
    // An incrementor's or slider's arrow: logs it, and moves a numeric value by one.
    void step(SimNode& node, int direction);
    void openPopup(const SimNode::Ref& anchor);
    void requestDialog(const std::string& id);
    void openDialog(const std::string& id);

    void focus(const SimNode::Ref& field);
    void typeUnit(char16_t unit);
    bool handleKey(std::uint16_t keyCode);
    void showCellMode();

    OfficeModel model_;  // only the window's position changes, under the lock (moveWindow)
    const std::int32_t pid_;
    VirtualClock& clock_;
    RequestGate gate_;

    mutable std::mutex mutex_;
    OfficeModel::Timing timing_;
    TreeBuilder::EnabledOverrides enabledOverrides_;
    TreeBuilder::Application tree_;
    OpenSurfaces surfaces_;
    SimNode::Ref content_;
    std::size_t selectedTab_ = 0;
    bool collapsed_ = false;
    std::optional<double> relayoutDelay_;
    SimNode::Ref focusedField_;
    CellEditor cells_;
    std::u16string typed_;
    std::optional<char16_t> pendingHighSurrogate_;
    std::vector<std::string> log_;
    std::vector<double> logTimes_;  // when each line of log_ was added
};

}  // namespace velloquart::sim
