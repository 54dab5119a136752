#pragma once
// Runs KeyTip sessions: takes the key interceptor's commands, follows the typed keys through the
// frontmost application's keymap, opens tabs and popups on screen while the user descends, runs the
// chosen entry, goes back, ends sessions, runs chords, and keeps the overlay up to date.
// One controller lives as long as the application; the keymaps and the per-application switches reach
// it as snapshots (`setApps`).
// Threading: `handle`, `isRootKey`, `chordsAllowed`, `hasChord` and `runChord` are called on the tap
// thread (and `handle` on the main thread for activations); they change a few lock-guarded flags and
// enqueue the rest on the serial work queue, where every session step runs in the order of the commands.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VelloquartCore/Executor/CycleState.h"
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartCore/Platform/CorePlatform.h"
#include "VelloquartCore/Platform/ScriptRunner.h"
#include "VelloquartCore/SequenceEngine/SequenceEngine.h"
#include "VelloquartMac/KeyInterceptor/KeyInterceptor.h"
#include "VelloquartMac/Overlay/Overlay.h"
#include "VelloquartMac/Platform/SerialQueue.h"

namespace velloquart {

class KeyTipController {
public:
    // A supported application and its keymap.
    struct AppConfig {
        std::string bundleID;
        Keymap::Ptr keymap;
    };

    // The longest the tap thread waits on accessibility for one "may chords run" question: the system
    // switches off a tap whose callback is slow. Beyond it the question counts as unanswered.
    static constexpr double kTapQuestionBudget = 0.1;

    // `work` is the queue "Velloquart.work", owned by the controller: destroying the controller lets
    // the step under way finish and drops the steps still queued.
    KeyTipController(const CorePlatform& platform, std::unique_ptr<SerialQueue> work, Overlay& overlay,
                     ScriptRunner& scripts, CycleState& cycles = CycleState::shared());
    KeyTipController(const KeyTipController&) = delete;
    KeyTipController& operator=(const KeyTipController&) = delete;
    ~KeyTipController();

    // The supported applications by bundle identifier, an immutable snapshot swapped whole: a session
    // under way keeps the keymap it began with.
    using Apps = std::map<std::string, AppConfig>;
    void setApps(Apps apps);
    std::shared_ptr<const Apps> apps() const;
    // KeyTip badges are drawn; F10 flips it on the tap thread.
    std::atomic<bool> badgesVisible{true};

    // --- The interceptor's side (tap thread)
    void handle(const KeyInterceptor::Command& command);
    bool isRootKey(const std::string& key) const;
    bool chordsAllowed() const;
    bool hasChord(const std::string& combo) const;
    void runChord(const std::string& combo);
    // `_active` and `_wantsNav`, the interceptor's sessionActive and sessionWantsNavigationKeys.
    bool sessionActive() const;
    bool sessionWantsNavigationKeys() const;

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
    // --- Session steps, on the work queue only
    void beginSession();
    void feed(const std::string& key, bool typingAhead);
    void execute(const std::vector<std::string>& path);
    void goBack();
    void endSession(bool closePopups);
    void leaveSession();  // the end shared by the passthrough, confirm and execute steps
    void refreshOverlay();
    void chord(const std::string& combo);
    void postQuietly(const std::string& combo) const;
    // A key the tap took for a session that had ended by the time its command's turn came: it goes
    // to the application in front instead, after what ended the session and in the order typed.
    void postLate(const KeyInterceptor::Command& command);
    void setLastResult(const std::string& text);

    // The frontmost application and its configuration, when it is supported.
    std::optional<std::pair<RunningApplication, AppConfig>> frontmostConfig() const;
    // The kept host when it is for that process, else a new one, kept.
    std::shared_ptr<const OfficeHost> hostFor(const RunningApplication& application, const std::string& bundleID);
    void setActive(bool active);
    void setWantsNav(bool wantsNav);

    CorePlatform platform_;
    Overlay& overlay_;
    ScriptRunner& scripts_;
    CycleState& cycles_;

    mutable std::mutex lock_;
    bool active_ = false;                     // guarded by lock_
    bool wantsNav_ = false;                   // guarded by lock_
    int pendingKeys_ = 0;                     // guarded by lock_
    std::string lastResult_;                  // guarded by lock_
    std::shared_ptr<const Apps> apps_;        // guarded by lock_
    std::shared_ptr<const OfficeHost> host_;  // guarded by lock_: chordsAllowed reads it on the tap thread
    std::function<void(const std::string&)> lastResultObserver_;  // set before use

    // Work queue only.
    std::optional<SequenceEngine> engine_;
    std::optional<Executor> executor_;
    std::atomic<int> openedPopupsByNavigation_{0};

    std::unique_ptr<SerialQueue> work_;  // last: destroyed first, so no step outlives the fields it uses
};

}  // namespace velloquart
