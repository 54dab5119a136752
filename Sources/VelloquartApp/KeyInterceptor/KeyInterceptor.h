#pragma once
// The program's only contact with the user's keyboard: every key, modifier change and click of the
// login session passes through `handle`, which lets it through or swallows it and turns the keys it
// keeps into commands for the KeyTip session (an Option tap, Option+letter, chords, letters, back,
// cancel, Enter, navigation keys, the badge toggle).
// Events flow one way. The tap reads an immutable `TapView` (the supported applications' first keys
// and chords, the settings, the application in front), swapped whole by the main thread; it keeps its
// own record of the session it started, learns from the work queue's `SessionSignal` when that
// session has ended, and sends commands down without asking anything back.
// Threading: `handle` and the callbacks run on the tap thread (a cancel on an application switch runs
// on the main thread, where activations are delivered); `setApplications`, `setSettings`, `start`,
// `stop` and destruction belong to the main thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>

#include "VelloquartApp/KeyInterceptor/CellModeProbe.h"
#include "VelloquartApp/KeyInterceptor/SessionSignal.h"
#include "VelloquartApp/KeyInterceptor/TapView.h"
#include "VelloquartApp/Platform/EventTap.h"
#include "VelloquartApp/Platform/KeyboardLayout.h"
#include "VelloquartCore/Platform/CorePlatform.h"
#include "VelloquartCore/Platform/Subscription.h"
#include "VelloquartCore/Platform/Workspace.h"

namespace velloquart {

class KeyInterceptor {
public:
    // What the interceptor asks the KeyTip session to do.
    class Command {
    public:
        // `ignored`: a key swallowed for the session that means nothing to it (a function key).
        // `late`: a key typed after the tap ended a session whose end the work queue has not reached:
        // it waits its turn there, so that it reaches the application after what the ending posts.
        enum class Kind { key, start, back, cancel, passthroughEnd, confirmEnter, toggleBadges, ignored, late };

        // The key-down a command was made of, swallowed on its way to the application.
        struct Stroke {
            std::uint16_t keyCode = 0;
            std::uint64_t flags = 0;

            bool operator==(const Stroke&) const = default;
        };

        static Command key(std::string character) { return Command(Kind::key, std::move(character)); }
        static Command start() { return Command(Kind::start); }
        static Command back() { return Command(Kind::back); }
        static Command cancel() { return Command(Kind::cancel); }
        static Command passthroughEnd() { return Command(Kind::passthroughEnd); }
        static Command confirmEnter() { return Command(Kind::confirmEnter); }
        static Command toggleBadges() { return Command(Kind::toggleBadges); }
        static Command ignored() { return Command(Kind::ignored); }
        static Command late() { return Command(Kind::late); }
        // The same command, made of that key-down: should its session have ended by the time the
        // command is done, the key goes to the application instead.
        Command typedWith(std::uint16_t keyCode, std::uint64_t flags) const;

        Kind kind() const { return kind_; }
        // The typed character of `key`; empty for the others.
        const std::string& character() const { return character_; }
        const std::optional<Stroke>& stroke() const { return stroke_; }
        // "key(H)", "start", "passthroughEnd" …
        std::string description() const;

        bool operator==(const Command&) const = default;

    private:
        explicit Command(Kind kind, std::string character = {}) : kind_(kind), character_(std::move(character)) {}

        Kind kind_;
        std::string character_;
        std::optional<Stroke> stroke_;
    };

    // Wired by the application to the KeyTip controller, before the tap starts. An empty function
    // drops what it is given; without `sessions` a session the tap started stays open until the tap
    // itself ends it.
    struct Callbacks {
        std::function<void(const Command&)> onCommand = {};
        std::function<void(const std::string& combo)> onChord = {};
        const SessionSignal* sessions = nullptr;
    };

    // Key down, key up, flags changed, and left, right and other mouse down: 0x2001C0A.
    static constexpr std::uint64_t kEventMask = eventMaskBit(kEventLeftMouseDown) | eventMaskBit(kEventRightMouseDown) |
                                                eventMaskBit(kEventKeyDown) | eventMaskBit(kEventKeyUp) |
                                                eventMaskBit(kEventFlagsChanged) | eventMaskBit(kEventOtherMouseDown);
    // An Option press and release shorter than this is a tap.
    static constexpr double kOptionTapSeconds = 0.6;

    // Observes activations at once; installs no tap until start(). Excel's cell mode is asked through
    // `platform`'s accessibility.
    KeyInterceptor(const CorePlatform& platform, EventTap& eventTap, KeyboardLayout& layout);
    KeyInterceptor(const KeyInterceptor&) = delete;
    KeyInterceptor& operator=(const KeyInterceptor&) = delete;
    ~KeyInterceptor();

    // Main thread, while no tap is installed.
    void setCallbacks(Callbacks callbacks);

    // Installs the tap and its thread "Velloquart.KeyTap". False when the system refuses the tap (a
    // later call tries again); true, and nothing changes, once a tap exists. `enabled` false lets
    // everything through. `tapLost` is called once, on the tap thread, when the tap is gone for good:
    // its port went away, or the system switched it off and it could not be switched on again (no
    // Accessibility permission). The owner then calls stop() from the main thread and starts over.
    bool start(std::function<void()> tapLost = {});
    // Removes the tap and ends its thread; start() may install a new one. Main thread, never the tap's.
    void stop();
    // Whether a tap is installed (main thread).
    bool listening() const { return tap_ != nullptr; }

    // The supported applications' keys by bundle identifier, and the settings: each call publishes a
    // new view for the tap (main thread).
    void setApplications(const std::map<std::string, TapKeys>& applications);
    void setSettings(TapSettings settings);
    // The view the tap reads next.
    std::shared_ptr<const TapView> view() const;

    // The tap callback's body: pass or swallow one event. Public so that it can be driven with plain
    // records, but only ever from one thread at a time (the tap thread).
    TapDecision handle(const TapEvent& event);

    // The character the key produces in the current layout with no modifiers, upper-cased: a letter,
    // mark or digit of any script, or one of = - [ ] ; ' , . / \ `. Without layout data, the key-code
    // table's one-character names.
    static std::optional<std::string> baseCharacter(std::uint16_t code, const KeyboardLayout& layout);
    // The canonical combination text of the key with those flags ("opt+h", "cmd+f5"); the key named by
    // the key-code table when that name is a word, else by its base character in lower case.
    static std::optional<std::string> combo(std::uint16_t code, std::uint64_t flags, const KeyboardLayout& layout);

private:
    void applicationActivated(const std::optional<RunningApplication>& application);
    // Makes a new view from the current one, changed by `change`, and hands it to the tap.
    void publish(const std::function<void(TapView&)>& change);
    // The newest view, fetched again only when one was published since the last event; null while
    // the tap lets everything through (switched off, or no supported application in front). Tap thread.
    const TapView* currentView() {
        if (viewVersion_.load(std::memory_order_acquire) != tapViewVersion_) fetchView();
        return activeView_;
    }
    void fetchView();
    // Pass or swallow a key-down, flag change or click; key-ups are decided by their key-down.
    TapDecision decide(const TapEvent& event);
    TapDecision keyDownInSession(std::int64_t code, std::uint64_t flags);
    TapDecision keyDownWithoutSession(std::int64_t code, std::uint64_t flags, const TapView& view);
    void modifierChanged(std::int64_t code, std::uint64_t flags, const TapView& view);
    TapDecision swallowRecorded(std::int64_t code);
    // The session the tap started is open: not ended by the tap, nor by the work queue.
    bool sessionOpen() const;
    // The tap ended its session, and the work queue has yet to end it: keys wait their turn there.
    bool sessionEnding() const;
    // Sends a command down, and notes the sessions it starts and ends (tap thread).
    void send(const Command& command);
    void tapLost();

    Workspace& workspace_;
    EventTap& eventTap_;
    KeyboardLayout& layout_;
    Clock& clock_;
    CellModeProbe cellMode_;
    Callbacks callbacks_;  // main thread, while no tap thread runs

    // The published view: replaced under the lock, its version bumped after; the tap keeps its own
    // reference and fetches a new one only when the version moved.
    mutable std::mutex viewMutex_;
    std::shared_ptr<const TapView> view_;  // guarded by viewMutex_
    std::atomic<std::uint64_t> viewVersion_{0};

    // Tap thread only: its copy of the view, the Option tap, the swallowed keys and the session it started.
    std::shared_ptr<const TapView> tapView_;
    std::uint64_t tapViewVersion_ = 0;
    const TapView* activeView_ = nullptr;  // tapView_ when it routes keys, else null
    std::optional<double> optionDownAt_;
    bool keyPressedDuringOption_ = false;
    std::unordered_set<std::int64_t> swallowedKeyCodes_;
    bool sessionStartedHere_ = false;
    // Written by the tap thread only; the main thread reads it to decide whether an application switch
    // may have a session to end.
    std::atomic<std::uint64_t> sessionsStarted_{0};

    Subscription activations_;
    // Main thread only.
    std::unique_ptr<EventTapPort> tap_;
    // The same port for the tap thread: set before that thread runs and cleared after it ended.
    EventTapPort* tapForThread_ = nullptr;
    std::function<void()> tapLost_;  // written only while no tap thread runs
    std::atomic<bool> tapLostReported_{false};
};

}  // namespace velloquart
