#pragma once
// Runs KeyTip sessions: takes the key interceptor's commands, keeps the session in front (a
// `KeyTipSession`), runs chords, posts to the application the keys that arrive after their session
// ended, and keeps the last result for the status menu.
// One controller lives as long as the application; the supported applications (those the user has
// not switched off) and their keymaps reach it as snapshots (`setApps`).
// Threading: `handle`, `runChord` and `closeSession` may be called from any thread and never wait:
// they queue their work on the serial work queue, where every session step runs in the order of the
// commands. The work queue owns the session and says through `sessions()` when one begins and ends.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "VelloquartApp/KeyInterceptor/KeyInterceptor.h"
#include "VelloquartApp/KeyInterceptor/SessionSignal.h"
#include "VelloquartApp/KeyTipController/KeyTipSession.h"
#include "VelloquartApp/Overlay/Overlay.h"
#include "VelloquartApp/Platform/SerialQueue.h"
#include "VelloquartCore/Executor/CycleState.h"
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartCore/Platform/CorePlatform.h"
#include "VelloquartCore/Platform/ScriptRunner.h"

namespace velloquart {

class KeyTipController {
public:
    // A supported application and its keymap.
    struct AppConfig {
        std::string bundleID;
        Keymap::Ptr keymap;
    };

    // `work` is the queue "Velloquart.work", owned by the controller: destroying the controller lets
    // the step under way finish and drops the steps still queued.
    KeyTipController(const CorePlatform& platform, std::unique_ptr<SerialQueue> work, Overlay& overlay,
                     ScriptRunner& scripts);
    KeyTipController(const KeyTipController&) = delete;
    KeyTipController& operator=(const KeyTipController&) = delete;
    ~KeyTipController();

    // The supported applications by bundle identifier, an immutable snapshot swapped whole: a session
    // under way keeps the keymap it began with.
    using Apps = std::map<std::string, AppConfig>;
    void setApps(Apps apps);
    std::shared_ptr<const Apps> apps() const;
    // KeyTip badges are drawn; F10 flips it on the work queue. Shown until the settings say otherwise.
    static constexpr bool kBadgesByDefault = true;
    std::atomic<bool> badgesVisible{kBadgesByDefault};

    // --- Commands (the tap thread; the main thread for application switches)
    void handle(const KeyInterceptor::Command& command);
    void runChord(const std::string& combo);
    // What the work queue says of its sessions; the n-th start opens session n.
    const SessionSignal& sessions() const { return sessions_; }
    // Whether the work queue has a session open, and whether it wants the navigation keys.
    bool sessionActive() const { return sessions_.read().open; }
    bool sessionWantsNavigationKeys() const { return sessions_.read().wantsNavigationKeys; }

    // --- The application's side (main thread)
    // Ends the session, if one is open, as a cancel does: the popups navigation opened close and the
    // overlay hides. Then calls `closed`, if given, on the work queue. Never waits for the queue.
    void closeSession(std::function<void()> closed = {});

    // --- What the status menu and tools read
    // One line about the latest command ("H O I AutoFit Column Width — 412 ms", "… failed: …").
    std::string lastResult() const;
    // Called on the work queue with each new lastResult.
    void setLastResultObserver(std::function<void(const std::string&)> observer);
    // Popups that navigation left open in this session; read when the work queue is idle.
    int openedPopupsByNavigation() const;

private:
    // Queues a command's step; `ending`: one that ends the session.
    void queue(std::function<void()> step, bool ending = false);

    // --- Work queue only
    void begin();
    // The session ended: dropped and said.
    void ended();
    // Lets the session go, keeping where it last saw the window.
    void drop();
    void publish();
    void chord(const std::string& combo);
    // A key the tap took for a session that had ended by the time its command's turn came: it goes
    // to the application in front instead, after what ended the session and in the order typed.
    void postLate(const KeyInterceptor::Command& command);
    // The last result of an entry run, and its toast when it failed.
    void report(const std::string& keys, const KeyNode& entry, const ExecResult& result);
    // The frontmost application and its configuration, when it is supported.
    std::optional<std::pair<RunningApplication, AppConfig>> frontmostConfig() const;
    // The kept host when it is for that process, else a new one, kept.
    std::shared_ptr<const OfficeHost> hostFor(const RunningApplication& application, const std::string& bundleID);

    CorePlatform platform_;
    Overlay& overlay_;
    ScriptRunner& scripts_;
    // Where each cycle stands, across the sessions and chords of this run.
    CycleState cycles_;

    mutable std::mutex lock_;
    std::string lastResult_;                                      // guarded by lock_
    std::shared_ptr<const Apps> apps_;                            // guarded by lock_
    std::function<void(const std::string&)> lastResultObserver_;  // set before use

    // Counted when queued, so that a step knows what waits behind it: any command (a key is then typed
    // ahead), and endings (the keys before a cancel are dropped with their session).
    std::atomic<int> queued_{0};
    std::atomic<int> endingsQueued_{0};

    // Work queue only.
    SessionSignal sessions_;
    std::uint64_t sessionsBegun_ = 0;
    std::optional<KeyTipSession> session_;
    std::shared_ptr<const OfficeHost> host_;
    std::optional<AXRect> windowFrame_;  // host_'s window, where the last session saw it

    // Last: destroyed first, so no step outlives the fields it uses. A step never queues more work: the
    // pointer is already empty while the queue lets the step under way finish.
    std::unique_ptr<SerialQueue> work_;
};

}  // namespace velloquart
