#include "VelloquartApp/KeyInterceptor/KeyInterceptor.h"

#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"

#include <utility>

namespace velloquart {
namespace {

// F1–F16, Help, Home, End, Page Up, Page Down and Forward Delete, whose codes run from F5's to F1's:
// keys that may be chords on their own.
constexpr std::int64_t kFunctionBlockFirst = kKeyF5;
constexpr std::int64_t kFunctionBlockLast = kKeyF1;

bool isMouseDown(std::uint32_t type) {
    return type == kEventLeftMouseDown || type == kEventRightMouseDown || type == kEventOtherMouseDown;
}

bool isNavigationKey(std::int64_t code) {
    return code == kKeyTab || code == kKeySpace || (code >= kKeyLeftArrow && code <= kKeyUpArrow);
}

}  // namespace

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
        case Kind::late: return "late";
    }
    return "?";
}

KeyInterceptor::Command KeyInterceptor::Command::typedWith(std::uint16_t keyCode, std::uint64_t flags) const {
    Command typed = *this;
    typed.stroke_ = Stroke{keyCode, flags};
    return typed;
}

KeyInterceptor::KeyInterceptor(const CorePlatform& platform, EventTap& eventTap, KeyboardLayout& layout)
    : workspace_(platform.workspace),
      eventTap_(eventTap),
      layout_(layout),
      clock_(platform.clock),
      cellMode_(platform),
      view_(std::make_shared<const TapView>()),
      tapView_(view_) {
    activations_ = workspace_.observeActivations(
        [this](const std::optional<RunningApplication>& application) { applicationActivated(application); });
    publish([this](TapView& view) { view.setFront(workspace_.frontmostApplication()); });
}

KeyInterceptor::~KeyInterceptor() {
    // The tap thread calls into this object: end it before anything else goes.
    tap_.reset();
    activations_.cancel();
}

void KeyInterceptor::setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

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

void KeyInterceptor::publish(const std::function<void(TapView&)>& change) {
    const std::lock_guard lock(viewMutex_);
    auto view = std::make_shared<TapView>(*view_);
    change(*view);
    view_ = std::move(view);
    viewVersion_.fetch_add(1, std::memory_order_release);
}

std::shared_ptr<const TapView> KeyInterceptor::view() const {
    const std::lock_guard lock(viewMutex_);
    return view_;
}

void KeyInterceptor::fetchView() {
    const std::lock_guard lock(viewMutex_);
    tapView_ = view_;
    tapViewVersion_ = viewVersion_.load(std::memory_order_relaxed);
    activeView_ = tapView_->settings.enabled && tapView_->frontKeys() ? tapView_.get() : nullptr;
}

void KeyInterceptor::setApplications(const std::map<std::string, TapKeys>& applications) {
    std::map<std::string, std::shared_ptr<const TapKeys>> apps;
    for (const auto& [bundleID, keys] : applications) apps.emplace(bundleID, std::make_shared<const TapKeys>(keys));
    publish([&apps](TapView& view) {
        view.apps = std::move(apps);
        view.refreshFront();
    });
}

void KeyInterceptor::setSettings(TapSettings settings) {
    publish([settings](TapView& view) { view.settings = settings; });
}

void KeyInterceptor::applicationActivated(const std::optional<RunningApplication>& application) {
    publish([&application](TapView& view) { view.setFront(application); });
    // Any switch of application ends a session, even to another supported one: one the tap has
    // started that the work queue has not begun yet, or one the work queue still has open.
    const std::uint64_t started = sessionsStarted_.load(std::memory_order_acquire);
    const bool mayBeOpen = callbacks_.sessions ? !callbacks_.sessions->ended(started) : started > 0;
    if (mayBeOpen && callbacks_.onCommand) callbacks_.onCommand(Command::cancel());
}

bool KeyInterceptor::sessionOpen() const {
    if (!sessionStartedHere_) return false;
    return !callbacks_.sessions || !callbacks_.sessions->ended(sessionsStarted_.load(std::memory_order_relaxed));
}

bool KeyInterceptor::sessionEnding() const {
    const std::uint64_t session = sessionsStarted_.load(std::memory_order_relaxed);
    return !sessionStartedHere_ && session > 0 && callbacks_.sessions && !callbacks_.sessions->ended(session);
}

void KeyInterceptor::send(const Command& command) {
    using Kind = Command::Kind;
    switch (command.kind()) {
        case Kind::start:
            // Only this thread writes it: a plain store, no read-modify-write on every tap.
            sessionsStarted_.store(sessionsStarted_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
            sessionStartedHere_ = true;
            break;
        case Kind::cancel:
        case Kind::passthroughEnd:
        case Kind::confirmEnter: sessionStartedHere_ = false; break;
        default: break;
    }
    if (callbacks_.onCommand) callbacks_.onCommand(command);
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
    const TapView* active = currentView();
    if (!active) {
        optionDownAt_.reset();
        return TapDecision::pass;
    }
    const TapView& view = *active;
    if (isMouseDown(event.type)) {
        // Option held for a click is Option-click, not a tap.
        if (optionDownAt_) keyPressedDuringOption_ = true;
        if (sessionOpen()) send(Command::cancel());
        return TapDecision::pass;
    }
    if (event.type == kEventKeyDown) {
        if (optionDownAt_) keyPressedDuringOption_ = true;
        if (sessionOpen()) return keyDownInSession(event.keyCode, event.flags);
        const TapDecision decision = keyDownWithoutSession(event.keyCode, event.flags, view);
        if (decision == TapDecision::pass && sessionEnding()) {
            // Passed now, the key would overtake the Return or Escape the session's end still posts.
            swallowRecorded(event.keyCode);
            send(Command::late().typedWith(static_cast<std::uint16_t>(event.keyCode), event.flags));
            return TapDecision::swallow;
        }
        return decision;
    }
    if (event.type == kEventFlagsChanged) modifierChanged(event.keyCode, event.flags, view);
    return TapDecision::pass;
}

TapDecision KeyInterceptor::swallowRecorded(std::int64_t code) {
    swallowedKeyCodes_.insert(code);
    return TapDecision::swallow;
}

TapDecision KeyInterceptor::keyDownInSession(std::int64_t code, std::uint64_t flags) {
    if (flags & (kFlagControl | kFlagCommand)) {
        // A shortcut ends the session and still reaches the application.
        send(Command::cancel());
        return TapDecision::pass;
    }
    if (isNavigationKey(code)) {
        const std::uint64_t session = sessionsStarted_.load(std::memory_order_relaxed);
        if (!callbacks_.sessions || !callbacks_.sessions->wantsNavigationKeys(session)) send(Command::passthroughEnd());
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
    send(command.typedWith(keyCode, flags));
    return TapDecision::swallow;
}

TapDecision KeyInterceptor::keyDownWithoutSession(std::int64_t code, std::uint64_t flags, const TapView& view) {
    const bool option = (flags & kFlagAlternate) != 0;
    // Plain typing never reaches the chord table; only Option or the function-key block can be a chord.
    if (!option && (code < kFunctionBlockFirst || code > kFunctionBlockLast)) return TapDecision::pass;
    const auto keyCode = static_cast<std::uint16_t>(code);
    const TapKeys& keys = *view.frontKeys();
    // May read Excel's status bar: asked only for a real chord or sequence start, and once a keystroke.
    std::optional<bool> free;
    const auto keysAreFree = [&] {
        if (!free) free = cellMode_.keysAreFree(*view.front);
        return *free;
    };
    if (const auto chord = combo(keyCode, flags, layout_)) {
        if (keys.chords.contains(*chord) && keysAreFree()) {
            swallowRecorded(code);
            if (callbacks_.onChord) callbacks_.onChord(*chord);
            return TapDecision::swallow;
        }
    }
    if (!option || (flags & (kFlagControl | kFlagShift | kFlagCommand)) || !view.settings.triggerOnOptionChord) {
        return TapDecision::pass;
    }
    const auto character = baseCharacter(keyCode, layout_);
    if (!character) return TapDecision::pass;
    if (keys.sequenceStarts.contains(*character) && keysAreFree()) {
        swallowRecorded(code);
        send(Command::start());
        send(Command::key(*character).typedWith(keyCode, flags));
        return TapDecision::swallow;
    }
    return TapDecision::pass;
}

void KeyInterceptor::modifierChanged(std::int64_t code, std::uint64_t flags, const TapView& view) {
    if (code != kKeyOption && code != kKeyRightOption) {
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
    if (!tapped || !view.settings.triggerOnOptionTap) return;
    send(sessionOpen() ? Command::cancel() : Command::start());
}

}  // namespace velloquart
