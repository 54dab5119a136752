#pragma once
// The simulated desktop `velloquart simulate` runs a script on: Excel, PowerPoint and Finder, and the
// application started through its delegate as a Mac user meets it, with the overlay's panels, the
// shell's icon, alerts and menu, a key poster, the interceptor's commands and the controller's
// results all writing to one transcript.
#include "VelloquartApp/Shell/AppDelegate.h"
#include "VelloquartSession/Picture/Screenshots.h"
#include "VelloquartSession/Script/SessionScript.h"
#include "VelloquartSession/StandIns/SimulatedCheatSheetWindow.h"
#include "VelloquartSession/StandIns/WorkQueues.h"
#include "VelloquartSession/Transcript/OverlayLines.h"
#include "VelloquartSession/Transcript/ShellLines.h"
#include "VelloquartSession/Transcript/Transcript.h"
#include "VelloquartSim/System/SimDesktop.h"
#include "VelloquartSim/System/SimKeyboardLayout.h"
#include "VelloquartSim/System/SimScriptRunner.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velloquart::session {

class SessionSimulator {
public:
    // A `search` line prints at most this many rows, then how many more there are: a query that
    // matches everything must not print the whole keymap at every line.
    static constexpr std::size_t kSearchRowsShown = 20;

    struct Setup {
        sim::OfficeModel excel;
        sim::OfficeModel powerPoint;
        // The application's keymap of that name ("excel"), or null.
        std::function<Keymap::Ptr(const std::string& name)> loadKeymap;
        // Where pictures of the screen go; none: nothing is drawn.
        std::optional<std::filesystem::path> pictures;
        // A picture after every step that changed the screen, beside the shots.
        bool everyStep = true;
        // Each transcript line starts with the virtual time since the start (Transcript).
        bool times = false;
    };

    // What a script may name on this desktop: the layouts `layouts` can select, the application's
    // settings and the shortcut window's applications.
    static ScriptContext scriptContext(sim::SimKeyboardLayout& layouts);

    // Starts the desktop with Finder in front and the permission granted; the application starts with
    // the script's `launch`.
    SessionSimulator(Setup setup, std::ostream& out);
    SessionSimulator(const SessionSimulator&) = delete;
    SessionSimulator& operator=(const SessionSimulator&) = delete;

    // Runs the line, waits until the work queues are idle, pumps the main queue and writes the line's
    // transcript. Once the application has quit, the process is gone: later lines act on the desktop
    // without it. Throws SessionError "line N: …" when the line cannot be done on this desktop, and
    // SessionError when a picture cannot be written.
    void run(const ScriptLine& line);
    // The pictures' writer; null when nothing is drawn.
    const Screenshots* screenshots() const { return screenshots_ ? &*screenshots_ : nullptr; }

private:
    void perform(const Action& action);
    // Lets the work queues run until they are idle, then the main queue, until neither has work.
    void runQueues();
    // Runs the queues, ends the process once the application has quit, writes the transcript and,
    // when pictures are wanted, one of the screen named after `step` if it changed.
    void settle(const std::string& step);
    void search(const action::Search& search);
    // The delegate's status item; throws SessionError when the application is not running.
    sim::SimStatusItem& statusItem();
    // The status item clicked in the menu bar: the mouse-down goes through the event tap, which ends
    // a KeyTip session as on the Mac, and what that does is done before the menu opens.
    sim::SimStatusItem& clickStatusItem();
    Scene scene();
    void keyEvent(const Key& key, bool down, std::uint64_t mods);
    // A left mouse-down with the modifiers held.
    void click();
    void press(const Key& key, std::uint64_t mods);
    void post(const TapEvent& event, const std::string& description);
    std::uint64_t heldFlags() const;
    sim::SimOffice& frontOffice();
    KeyInterceptor::Callbacks recorded(KeyInterceptor::Callbacks callbacks);
    // The status menu's item of that title; a trailing "…" and a leading "⚠︎ " may be left out.
    MenuItem menuItem(const std::string& title);
    SimulatedCheatSheetWindow& cheatSheet();

    // Real font metrics when pictures are drawn, so that a toast is sized for the fonts it is drawn in.
    std::unique_ptr<const TextMetrics> metrics_;
    sim::SimDesktop desk_;
    sim::SimOffice& excel_;
    sim::SimOffice& powerPoint_;
    std::int32_t finder_;
    App front_ = App::finder;
    sim::SimScriptRunner scripts_;
    Transcript transcript_;
    OverlayLines overlayLines_{transcript_};
    ShellLines shellLines_{desk_, transcript_};
    SimulatedCheatSheetWindow* cheatSheet_ = nullptr;  // the delegate's, once made
    // The modifier keys held down by the script, by key code.
    std::map<std::uint16_t, std::uint64_t> held_;
    // The controllers' work queues; the newest is the current controller's.
    WorkQueues workQueues_;
    std::optional<Screenshots> screenshots_;
    // Last: goes first, and with it the threads that write to the transcript.
    std::unique_ptr<AppDelegate> app_;
};

}  // namespace velloquart::session
