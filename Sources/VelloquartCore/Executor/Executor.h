#pragma once
// Carries out keymap entries against one Office application. Used on one worker thread at a time;
// cycle positions are shared through CycleState.
#include "VelloquartCore/Executor/CycleState.h"
#include "VelloquartCore/Executor/ExecResult.h"
#include "VelloquartCore/Keymap/KeyNode.h"
#include "VelloquartCore/Keymap/UnsafeControl.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartCore/Platform/ScriptRunner.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velloquart {

class Executor {
public:
    // `cycles` holds where each cycle stands; it outlives the executor (the controller's, across sessions).
    Executor(OfficeHost host, ScriptRunner& scripts, std::set<UnsafeControl> unsafe, CycleState& cycles);

    const OfficeHost& host() const { return host_; }
    // Walks and looks up, but presses no final control, posts no keys, types nothing, runs no
    // script and waits for no dialog: for checking keymaps against an application.
    bool dryRun = false;

    // Performs one step; throws ExecError on failure.
    void perform(const Step& step);
    // Walks tab > control > popup items; returns the element the walk ends on. A walk that met a
    // stale element is made once more.
    AXNode reach(const std::vector<ControlRef>& path, bool pressLast, bool openLast);
    // Escape, at most three times, while menu- or dialog-like popups remain.
    void closeStrayPopups();

    // Runs the entry: its alternatives in order (or its cycle's next turn). Never throws.
    ExecResult run(const KeyNode& node);
    // Shows the tab or popup of a node that has children while the user is still typing.
    bool openNavigational(const KeyNode& node);

private:
    // How an alternative failed; `gaveUp` when the entry's time ran out, which the text then says.
    struct Failure {
        std::string text;
        bool gaveUp = false;
    };

    // A step of an entry whose time ends at `deadline` (clock seconds): a wait or a script lasts no longer.
    void performBy(const Step& step, double deadline);
    // Performs the steps in order while the entry has time; nothing when every step ran.
    std::optional<Failure> attempt(const Alternative& steps, double deadline);
    AXNode walk(const std::vector<ControlRef>& path, bool pressLast, bool openLast);
    // The control's popup: the one this session opened for it while that is open, else the host's.
    AXNode popupOf(const AXNode& control, const std::string& label);
    // Whether the control, by any label it can be matched by, is listed as unsafe in that tab.
    bool isUnsafe(const std::string& tab, const AXSnap& control) const;
    ExecResult runCycle(const KeyNode& node, const std::string& id, double t0);
    std::int64_t msSince(double t0) const;
    AXNode dialogContainer(const std::string& name);
    std::optional<AXSnap> searchItem(const ControlRef& ref, const AXNode& container, std::uint32_t waitMs);
    void choose(const ControlRef& ref);
    void menu(const std::vector<std::string>& titles);
    void waitFor(const std::string& title, std::int64_t timeoutMs, double deadline);
    void quickAccess(std::int64_t position);
    void focus(const std::vector<ControlRef>& path);

    OfficeHost host_;
    ScriptRunner& scripts_;
    std::set<UnsafeControl> unsafe_;  // never opened through accessibility
    CycleState& cycles_;
    // The popup windows this session opened, with their controls; forgotten once closed.
    struct OpenedPopup {
        AXNode control;
        AXNode popup;
    };
    std::vector<OpenedPopup> opened_;
};

}  // namespace velloquart
