#pragma once
// A running simulated Excel or PowerPoint, as the desktop and tests see it: its accessibility tree
// built from a model and served to the platform (OfficeServer), how it reacts to actions
// (OfficeBehaviour) and to posted keys (OfficeKeyboard), what a test can read of it and the faults
// it can set. Tabs switch, popups and dialogs open after their delays on the virtual clock; every
// command performed is appended to the command log.
// Thread-safe: one mutex guards the log, the behaviour, the keyboard and every node of the tree;
// requests (once admitted), posted keys, reactions, reads and settings all take it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VelloquartCore/Platform/AXElement.h"
#include "VelloquartCore/Platform/KeyEventPoster.h"
#include "VelloquartSim/Office/CellMode.h"
#include "VelloquartSim/Office/CommandLog.h"
#include "VelloquartSim/Office/OfficeBehaviour.h"
#include "VelloquartSim/Office/OfficeKeyboard.h"
#include "VelloquartSim/Office/OfficeModel.h"
#include "VelloquartSim/Office/OfficeServer.h"
#include "VelloquartSim/Office/OfficeView.h"
#include "VelloquartSim/Office/RequestGate.h"
#include "VelloquartSim/Office/SimCaller.h"
#include "VelloquartSim/Office/SimNode.h"
#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart::sim {

class SimOffice : public std::enable_shared_from_this<SimOffice> {
public:
    SimOffice(OfficeModel model, std::int32_t pid, VirtualClock& clock);
    SimOffice(const SimOffice&) = delete;
    SimOffice& operator=(const SimOffice&) = delete;

    std::int32_t pid() const { return pid_; }
    const OfficeModel& model() const { return behaviour_.model(); }

    AXElementRef applicationElement() { return server_.applicationElement(); }
    // The first live element in tree order with that label path ("Home > Format > AutoFit Column Width")
    // and, when given, that role; null when there is none.
    AXElementRef element(std::string_view path, std::string_view role = {}) { return server_.element(path, role); }

    // --- What has happened
    std::vector<std::string> commandLog() const;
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
    // The whole tree, from the application node, as pictures read it, copied while the application
    // cannot change. Not a request: nothing is counted and a hung or slow application answers at once
    // (a picture of the screen is not the program asking).
    OfficeView view() const;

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
    // See OfficeKeyboard::setCellMode.
    bool setCellMode(CellMode mode);
    // Counts, latency, hanging, quitting and the messaging time-out.
    RequestGate& requests() { return gate_; }
    const RequestGate& requests() const { return gate_; }

    // --- The simulated desktop's side: accessibility requests reach the server through the
    // application's element handles; posted keys arrive here.
    void receive(const KeyEvent& event);

private:
    // Runs the reaction after `delay` under the lock, while the application runs.
    void later(double delay, std::function<void()> reaction);
    AXElementRef handle(SimNode::Ref node, SimTimeoutScope scope);

    const std::int32_t pid_;
    VirtualClock& clock_;
    RequestGate gate_;
    // Taken only once the gate has admitted a request, and never held while sleeping on the clock,
    // since the reactions that come due take it.
    mutable std::mutex mutex_;
    CommandLog log_;
    OfficeBehaviour behaviour_;
    OfficeKeyboard keyboard_;
    OfficeServer server_;
};

}  // namespace velloquart::sim
