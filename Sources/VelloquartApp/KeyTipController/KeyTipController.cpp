#include "VelloquartApp/KeyTipController/KeyTipController.h"

namespace velloquart {

KeyTipController::KeyTipController(const CorePlatform& platform, std::unique_ptr<SerialQueue> work, Overlay& overlay,
                                   ScriptRunner& scripts)
    : platform_(platform), overlay_(overlay), scripts_(scripts), work_(std::move(work)) {}

KeyTipController::~KeyTipController() {
    // The queue goes first: the step under way finishes while every field it may use still exists.
    work_.reset();
}

void KeyTipController::handle(const KeyInterceptor::Command& command) {
    using Kind = KeyInterceptor::Command::Kind;
    switch (command.kind()) {
        case Kind::start: queue([this] { begin(); }); break;
        case Kind::key:
            queue([this, command] {
                if (!session_) return postLate(command);
                // Typed before a cancel that is on its way: the session the key was for is going.
                if (endingsQueued_ > 0) return;
                if (!session_->type(command.character(), [this] { return queued_ > 0; })) ended();
            });
            break;
        case Kind::back:
            queue([this, command] {
                if (!session_) return postLate(command);
                if (!session_->back()) ended();
            });
            break;
        case Kind::cancel:
        case Kind::passthroughEnd:
            queue(
                [this, cancel = command.kind() == Kind::cancel] {
                    if (!session_) return;
                    // After a passthrough the popups navigation opened stay: the key that ended the
                    // session goes to the application, which may use it in the open popup.
                    cancel ? session_->cancel() : session_->leave();
                    ended();
                },
                true);
            break;
        case Kind::confirmEnter:
            queue([this, command] {
                if (!session_) return postLate(command);
                session_->confirm();
                ended();
            });
            break;
        case Kind::toggleBadges:
            queue([this, command] {
                if (!session_) return postLate(command);
                badgesVisible = !badgesVisible;
                session_->refresh();
            });
            break;
        case Kind::ignored:
            queue([this, command] {
                if (!session_) postLate(command);
            });
            break;
        case Kind::late: queue([this, command] { postLate(command); }); break;
    }
}

void KeyTipController::queue(std::function<void()> step, bool ending) {
    ++queued_;
    if (ending) ++endingsQueued_;
    work_->async([this, step = std::move(step), ending] {
        --queued_;
        if (ending) --endingsQueued_;
        step();
    });
}

void KeyTipController::closeSession(std::function<void()> closed) {
    queue(
        [this, closed = std::move(closed)] {
            if (session_) {
                session_->cancel();
                ended();
            }
            if (closed) closed();
        },
        true);
}

void KeyTipController::runChord(const std::string& combo) {
    queue([this, combo] { chord(combo); });
}

void KeyTipController::setApps(Apps apps) {
    auto snapshot = std::make_shared<const Apps>(std::move(apps));
    const std::lock_guard guard(lock_);
    apps_ = std::move(snapshot);
}

std::shared_ptr<const KeyTipController::Apps> KeyTipController::apps() const {
    const std::lock_guard guard(lock_);
    return apps_ ? apps_ : std::make_shared<const Apps>();
}

std::optional<std::pair<RunningApplication, KeyTipController::AppConfig>> KeyTipController::frontmostConfig() const {
    auto front = platform_.workspace.frontmostApplication();
    if (!front || !front->bundleIdentifier) return std::nullopt;
    const auto apps = this->apps();
    const auto found = apps->find(*front->bundleIdentifier);
    if (found == apps->end() || !found->second.keymap) return std::nullopt;
    return std::pair{std::move(*front), found->second};
}

std::shared_ptr<const OfficeHost> KeyTipController::hostFor(const RunningApplication& application,
                                                            const std::string& bundleID) {
    if (!host_ || host_->pid() != application.processIdentifier) {
        host_ = std::make_shared<const OfficeHost>(platform_, application.processIdentifier, bundleID);
        windowFrame_.reset();
    }
    return host_;
}

void KeyTipController::begin() {
    ++sessionsBegun_;
    // The tap starts a session only when it knows the last one ended; one still open here is ended
    // all the same, so that no two overlap.
    if (session_) {
        session_->cancel();
        drop();
    }
    if (const auto front = frontmostConfig()) {
        const auto& [application, config] = *front;
        auto host = hostFor(application, config.bundleID);
        session_.emplace(std::move(host),
                         config.keymap,
                         KeyTipSession::Surroundings{
                             .overlay = overlay_,
                             .scripts = scripts_,
                             .cycles = cycles_,
                             .badgesVisible = badgesVisible,
                             .report = [this](const std::string& keys,
                                              const KeyNode& entry,
                                              const ExecResult& result) { report(keys, entry, result); },
                             .modeChanged = [this](bool) { publish(); },
                         },
                         windowFrame_);
    }
    publish();
    // While the user reads the HUD, the shown tab's content is read for the next key; any command
    // that comes stops it before its next request.
    if (session_ && badgesVisible) session_->host().readAhead([this] { return queued_ > 0; });
}

void KeyTipController::drop() {
    windowFrame_ = session_->windowFrame();
    session_.reset();
}

void KeyTipController::ended() {
    drop();
    publish();
}

void KeyTipController::publish() {
    sessions_.publish({sessionsBegun_, session_.has_value(), session_ && session_->wantsNavigationKeys()});
}

void KeyTipController::postLate(const KeyInterceptor::Command& command) {
    const auto& stroke = command.stroke();
    const auto front = platform_.workspace.frontmostApplication();
    if (!stroke || !front) return;
    // Posted as ours, so that the tap lets it through; its own key-up stays swallowed.
    hostFor(*front, front->bundleIdentifier.value_or(""))->postKey(stroke->keyCode, stroke->flags);
}

void KeyTipController::chord(const std::string& combo) {
    const auto front = frontmostConfig();
    if (!front) return;
    const auto& [application, config] = *front;
    const auto found = config.keymap->chords.find(combo);
    if (found == config.keymap->chords.end()) return;
    Executor executor(*hostFor(application, config.bundleID), scripts_, config.keymap->unsafe, cycles_);
    report(combo, *found->second, executor.run(*found->second));
}

void KeyTipController::report(const std::string& keys, const KeyNode& entry, const ExecResult& result) {
    const std::string failure = result.errors.empty() ? "" : result.errors.back();
    const std::string text = result.ok ? keys + " " + entry.label + " \u2014 " + std::to_string(result.ms) + " ms"
                                       : keys + " failed: " + failure;
    {
        const std::lock_guard guard(lock_);
        lastResult_ = text;
    }
    if (lastResultObserver_) lastResultObserver_(text);
    if (!result.ok) overlay_.toast("Couldn't run " + entry.label, failure);
}

std::string KeyTipController::lastResult() const {
    const std::lock_guard guard(lock_);
    return lastResult_;
}

void KeyTipController::setLastResultObserver(std::function<void(const std::string&)> observer) {
    lastResultObserver_ = std::move(observer);
}

int KeyTipController::openedPopupsByNavigation() const { return session_ ? session_->openedPopupsByNavigation() : 0; }

}  // namespace velloquart
