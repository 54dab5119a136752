#include "VelloquartMac/KeyInterceptor/KeyInterceptor.h"

#include "VelloquartCore/Keys/KeyVocabulary.h"

#include <utility>

namespace velloquart {
namespace {

constexpr std::int64_t kKeyReturn = 36;
constexpr std::int64_t kKeyTab = 48;
constexpr std::int64_t kKeySpace = 49;
constexpr std::int64_t kKeyDelete = 51;
constexpr std::int64_t kKeyEscape = 53;
constexpr std::int64_t kKeyLeftOption = 58;
constexpr std::int64_t kKeyRightOption = 61;
constexpr std::int64_t kKeyKeypadEnter = 76;
constexpr std::int64_t kKeyF10 = 109;
constexpr std::int64_t kKeyLeft = 123;
constexpr std::int64_t kKeyUp = 126;
// F1–F16, Help, Home, End, Page Up, Page Down and Forward Delete: keys that may be chords on their own.
constexpr std::int64_t kFunctionBlockFirst = 96;
constexpr std::int64_t kFunctionBlockLast = 122;

bool isMouseDown(std::uint32_t type) {
    return type == kEventLeftMouseDown || type == kEventRightMouseDown || type == kEventOtherMouseDown;
}

bool isNavigationKey(std::int64_t code) {
    return code == kKeyTab || code == kKeySpace || (code >= kKeyLeft && code <= kKeyUp);
}

}  // namespace

struct KeyInterceptor::Wired {
    Callbacks callbacks;

    void command(const Command& command) const {
        if (callbacks.onCommand) callbacks.onCommand(command);
    }
    bool sessionActive() const { return callbacks.sessionActive && callbacks.sessionActive(); }
    bool sessionWantsNavigationKeys() const {
        return callbacks.sessionWantsNavigationKeys && callbacks.sessionWantsNavigationKeys();
    }
    bool isRootKey(const std::string& character) const { return callbacks.isRootKey && callbacks.isRootKey(character); }
    bool chordsAllowed() const { return !callbacks.chordsAllowed || callbacks.chordsAllowed(); }
    bool hasChord(const std::string& combo) const { return callbacks.hasChord && callbacks.hasChord(combo); }
    void chord(const std::string& combo) const {
        if (callbacks.onChord) callbacks.onChord(combo);
    }
};

std::string KeyInterceptor::Command::description() const {
    switch (kind_) {
        case Kind::key: return "key(" + character_ + ")";
        case Kind::start: return "start";
        case Kind::back: return "back";
        case Kind::cancel: return "cancel";
        case Kind::passthroughEnd: return "passthroughEnd";
        case Kind::confirmEnter: return "confirmEnter";
        case Kind::toggleBadges: return "toggleBadges";
        case Kind::ignored: return "ignored";
    }
    return "?";
}

KeyInterceptor::Command KeyInterceptor::Command::typedWith(std::uint16_t keyCode, std::uint64_t flags) const {
    Command typed = *this;
    typed.stroke_ = Stroke{keyCode, flags};
    return typed;
}

KeyInterceptor::KeyInterceptor(Workspace& workspace, EventTap& eventTap, KeyboardLayout& layout, Clock& clock)
    : workspace_(workspace), eventTap_(eventTap), layout_(layout), clock_(clock) {
    setCallbacks({});
    activations_ = workspace_.observeActivations(
        [this](const std::optional<RunningApplication>& application) { applicationActivated(application); });
    setSupportedBundleIDs({});
}

KeyInterceptor::~KeyInterceptor() {
    // The tap thread calls into this object: end it before anything else goes.
    tap_.reset();
    activations_.cancel();
}

void KeyInterceptor::setCallbacks(Callbacks callbacks) {
    const std::lock_guard lock(callbacksMutex_);
    callbackSets_.push_back(std::make_unique<const Wired>(Wired{std::move(callbacks)}));
    callbacks_.store(callbackSets_.back().get(), std::memory_order_release);
}

bool KeyInterceptor::start(std::function<void()> tapLost) {
    if (tap_) return true;
    auto port = eventTap_.create(kEventMask, [this](const TapEvent& event) { return handle(event); });
    if (!port) return false;
    tapLost_ = std::move(tapLost);
    tapLostReported_ = false;
    tap_ = std::move(port);
    tapForThread_ = tap_.get();
    tap_->run("Velloquart.KeyTap");
    return true;
}

void KeyInterceptor::stop() {
    std::exchange(tap_, nullptr).reset();  // the thread has ended when this returns
    tapForThread_ = nullptr;
    optionDownAt_.reset();
    keyPressedDuringOption_ = false;
}

void KeyInterceptor::tapLost() {
    if (!tapLostReported_.exchange(true) && tapLost_) tapLost_();
}

void KeyInterceptor::setSupportedBundleIDs(std::set<std::string> bundleIDs) {
    supportedBundleIDs_ = std::move(bundleIDs);
    const auto front = workspace_.frontmostApplication();
    supportedFrontmost = supportedBundleIDs_.contains(front ? front->bundleIdentifier.value_or("") : "");
}

void KeyInterceptor::applicationActivated(const std::optional<RunningApplication>& application) {
    const std::string bundleID = application ? application->bundleIdentifier.value_or("") : "";
    supportedFrontmost = supportedBundleIDs_.contains(bundleID);
    // Any switch of application ends a session, even to another supported one.
    const Wired& callbacks = wired();
    if (callbacks.sessionActive()) callbacks.command(Command::cancel());
}

TapDecision KeyInterceptor::handle(const TapEvent& event) {
    if (event.type == kEventTapDisabledByTimeout || event.type == kEventTapDisabledByUserInput) {
        if (!tapForThread_->enable()) tapLost();
        return TapDecision::pass;
    }
    if (event.type == kEventTapEnded) {
        tapLost();
        return TapDecision::pass;
    }
    // Our own posted keys must reach the application untouched, Option events included.
    if (event.userData == kSyntheticEventMarker) return TapDecision::pass;
    if (event.type == kEventKeyUp) {
        // A key-up follows its key-down wherever it arrives, switched off or in another application:
        // swallowed with it, once, or passed with it.
        return swallowedKeyCodes_.erase(event.keyCode) != 0 ? TapDecision::swallow : TapDecision::pass;
    }
    const TapDecision decision = decide(event);
    // A key-down that passes has its key-up pass, even where an earlier key-up of the key never came.
    if (event.type == kEventKeyDown && decision == TapDecision::pass && !swallowedKeyCodes_.empty()) {
        swallowedKeyCodes_.erase(event.keyCode);
    }
    return decision;
}

TapDecision KeyInterceptor::decide(const TapEvent& event) {
    if (!enabled || !supportedFrontmost) {
        optionDownAt_.reset();
        return TapDecision::pass;
    }
    if (isMouseDown(event.type)) {
        // Option held for a click is Option-click, not a tap.
        if (optionDownAt_) keyPressedDuringOption_ = true;
        const Wired& callbacks = wired();
        if (callbacks.sessionActive()) callbacks.command(Command::cancel());
        return TapDecision::pass;
    }
    if (event.type == kEventKeyDown) {
        if (optionDownAt_) keyPressedDuringOption_ = true;
        const Wired& callbacks = wired();
        return callbacks.sessionActive() ? keyDownInSession(event.keyCode, event.flags, callbacks)
                                         : keyDownWithoutSession(event.keyCode, event.flags, callbacks);
    }
    if (event.type == kEventFlagsChanged) modifierChanged(event.keyCode, event.flags);
    return TapDecision::pass;
}

TapDecision KeyInterceptor::swallowRecorded(std::int64_t code) {
    swallowedKeyCodes_.insert(code);
    return TapDecision::swallow;
}

TapDecision KeyInterceptor::keyDownInSession(std::int64_t code, std::uint64_t flags, const Wired& callbacks) {
    if (flags & (kFlagControl | kFlagCommand)) {
        // A shortcut ends the session and still reaches the application.
        callbacks.command(Command::cancel());
        return TapDecision::pass;
    }
    if (isNavigationKey(code)) {
        if (!callbacks.sessionWantsNavigationKeys()) callbacks.command(Command::passthroughEnd());
        return TapDecision::pass;
    }
    // Every other key belongs to the session, whether or not it types a character, and goes with
    // the key-down it was made of.
    const auto keyCode = static_cast<std::uint16_t>(code);
    const auto character = baseCharacter(keyCode, layout_);
    Command command = Command::ignored();
    if (code == kKeyReturn || code == kKeyKeypadEnter) {
        command = Command::confirmEnter();
    } else if (code == kKeyDelete || code == kKeyEscape) {
        command = Command::back();
    } else if (code == kKeyF10) {
        command = Command::toggleBadges();
    } else if (character) {
        command = Command::key(*character);
    }
    swallowRecorded(code);
    callbacks.command(command.typedWith(keyCode, flags));
    return TapDecision::swallow;
}

TapDecision KeyInterceptor::keyDownWithoutSession(std::int64_t code, std::uint64_t flags, const Wired& callbacks) {
    const bool option = (flags & kFlagAlternate) != 0;
    // Plain typing never reaches the chord table; only Option or the function-key block can be a chord.
    if (!option && (code < kFunctionBlockFirst || code > kFunctionBlockLast)) return TapDecision::pass;
    const auto keyCode = static_cast<std::uint16_t>(code);
    // May read Excel's status bar: asked only for a real chord or root key, and once a keystroke.
    std::optional<bool> allowed;
    const auto chordsAllowed = [&] {
        if (!allowed) allowed = callbacks.chordsAllowed();
        return *allowed;
    };
    if (const auto chord = combo(keyCode, flags, layout_)) {
        if (callbacks.hasChord(*chord) && chordsAllowed()) {
            swallowRecorded(code);
            callbacks.chord(*chord);
            return TapDecision::swallow;
        }
    }
    if (!option || (flags & (kFlagControl | kFlagShift | kFlagCommand)) || !triggerOnOptionChord) {
        return TapDecision::pass;
    }
    const auto character = baseCharacter(keyCode, layout_);
    if (!character) return TapDecision::pass;
    if (callbacks.isRootKey(*character) && chordsAllowed()) {
        swallowRecorded(code);
        callbacks.command(Command::start());
        callbacks.command(Command::key(*character).typedWith(keyCode, flags));
        return TapDecision::swallow;
    }
    return TapDecision::pass;
}

void KeyInterceptor::modifierChanged(std::int64_t code, std::uint64_t flags) {
    if (code != kKeyLeftOption && code != kKeyRightOption) {
        if (optionDownAt_) keyPressedDuringOption_ = true;
        return;
    }
    if (flags & kFlagAlternate) {
        // Option added to Shift, Control, Command or Fn is a shortcut in the making, not a tap.
        if (flags & (kFlagShift | kFlagControl | kFlagCommand | kFlagSecondaryFn)) return;
        optionDownAt_ = clock_.now();
        keyPressedDuringOption_ = false;
        return;
    }
    if (!optionDownAt_) return;
    const double elapsed = clock_.now() - *optionDownAt_;
    const bool tapped = !keyPressedDuringOption_ && elapsed < kOptionTapSeconds;
    optionDownAt_.reset();
    if (!tapped || !triggerOnOptionTap) return;
    const Wired& callbacks = wired();
    callbacks.command(callbacks.sessionActive() ? Command::cancel() : Command::start());
}

}  // namespace velloquart
