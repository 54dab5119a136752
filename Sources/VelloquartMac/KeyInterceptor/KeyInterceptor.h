#pragma once
// The program's only contact with the user's keyboard: every key, modifier change and click of the
// login session passes through `handle`, which lets it through or swallows it and turns the keys it
// keeps into commands for the KeyTip session (an Option tap, Option+letter, chords, letters, back,
// cancel, Enter, navigation keys, the badge toggle).
// Threading: `handle` and every callback run on the tap thread; the settings are atomic and may be
// written from any thread; `setSupportedBundleIDs`, `start` and destruction belong to the main
// thread, where activations are delivered.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "VelloquartCore/Platform/Clock.h"
#include "VelloquartCore/Platform/Subscription.h"
#include "VelloquartCore/Platform/Workspace.h"
#include "VelloquartMac/Platform/EventTap.h"
#include "VelloquartMac/Platform/KeyboardLayout.h"

namespace velloquart {

class KeyInterceptor {
public:
    // What the interceptor asks the KeyTip session to do.
    class Command {
    public:
        // `ignored`: a key swallowed for the session that means nothing to it (a function key).
        enum class Kind { key, start, back, cancel, passthroughEnd, confirmEnter, toggleBadges, ignored };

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

    // Wired by the application to the current KeyTip controller. An empty function answers as the
    // comment beside it says, so an unwired interceptor still records and swallows keys.
    struct Callbacks {
        std::function<void(const Command&)> onCommand;                // nothing delivered
        std::function<bool()> sessionActive;                          // false
        std::function<bool()> sessionWantsNavigationKeys;             // false
        std::function<bool(const std::string& character)> isRootKey;  // false
        std::function<bool()> chordsAllowed;                          // true
        std::function<bool(const std::string& combo)> hasChord;       // false
        std::function<void(const std::string& combo)> onChord;        // nothing run
    };

    // Key down, key up, flags changed, and left, right and other mouse down: 0x2001C0A.
    static constexpr std::uint64_t kEventMask = eventMaskBit(kEventLeftMouseDown) | eventMaskBit(kEventRightMouseDown) |
                                                eventMaskBit(kEventKeyDown) | eventMaskBit(kEventKeyUp) |
                                                eventMaskBit(kEventFlagsChanged) | eventMaskBit(kEventOtherMouseDown);
    // An Option press and release shorter than this is a tap.
    static constexpr double kOptionTapSeconds = 0.6;

    // Observes activations at once; installs no tap until start().
    KeyInterceptor(Workspace& workspace, EventTap& eventTap, KeyboardLayout& layout, Clock& clock);
    KeyInterceptor(const KeyInterceptor&) = delete;
    KeyInterceptor& operator=(const KeyInterceptor&) = delete;
    ~KeyInterceptor();

    // May be called again at any time; a call in progress on the tap thread finishes with the old ones.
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

    // The applications whose keymaps are loaded; also decides `supportedFrontmost` for the current
    // frontmost application.
    void setSupportedBundleIDs(std::set<std::string> bundleIDs);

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

    // Settings, written by the application from any thread.
    std::atomic<bool> supportedFrontmost{false};
    std::atomic<bool> enabled{true};
    std::atomic<bool> triggerOnOptionTap{true};
    std::atomic<bool> triggerOnOptionChord{true};

private:
    // The callbacks of one moment with their unwired answers filled in.
    struct Wired;

    const Wired& wired() const { return *callbacks_.load(std::memory_order_acquire); }
    void applicationActivated(const std::optional<RunningApplication>& application);
    // Pass or swallow a key-down, flag change or click; key-ups are decided by their key-down.
    TapDecision decide(const TapEvent& event);
    TapDecision keyDownInSession(std::int64_t code, std::uint64_t flags, const Wired& callbacks);
    TapDecision keyDownWithoutSession(std::int64_t code, std::uint64_t flags, const Wired& callbacks);
    void modifierChanged(std::int64_t code, std::uint64_t flags);
    TapDecision swallowRecorded(std::int64_t code);
    void tapLost();

    Workspace& workspace_;
    EventTap& eventTap_;
    KeyboardLayout& layout_;
    Clock& clock_;

    // Every set of callbacks installed stays until the interceptor goes, so that a call in progress on
    // the tap thread keeps its functions without a lock per event; sets are replaced a few times a run.
    std::mutex callbacksMutex_;
    std::vector<std::unique_ptr<const Wired>> callbackSets_;
    std::atomic<const Wired*> callbacks_;

    std::set<std::string> supportedBundleIDs_;  // main thread only

    // The Option tap and the swallowed keys: tap thread only.
    std::optional<double> optionDownAt_;
    bool keyPressedDuringOption_ = false;
    std::unordered_set<std::int64_t> swallowedKeyCodes_;

    Subscription activations_;
    // Main thread only.
    std::unique_ptr<EventTapPort> tap_;
    // The same port for the tap thread: set before that thread runs and cleared after it ended.
    EventTapPort* tapForThread_ = nullptr;
    std::function<void()> tapLost_;  // written only while no tap thread runs
    std::atomic<bool> tapLostReported_{false};
};

}  // namespace velloquart
