// The interceptor's side, and the flags it shares with the work queue.
#include "VelloquartMac/KeyTipController/KeyTipController.h"

#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartMac/KeyTipController/BudgetedAccessibility.h"

namespace velloquart {
namespace {

constexpr const char* kExcel = "com.microsoft.Excel";

}  // namespace

KeyTipController::KeyTipController(const CorePlatform& platform, std::unique_ptr<SerialQueue> work, Overlay& overlay,
                                   ScriptRunner& scripts, CycleState& cycles)
    : platform_(platform), overlay_(overlay), scripts_(scripts), cycles_(cycles), work_(std::move(work)) {}

KeyTipController::~KeyTipController() {
    // The queue goes first: the step under way finishes while every field it may use still exists.
    work_.reset();
}

void KeyTipController::handle(const KeyInterceptor::Command& command) {
    using Kind = KeyInterceptor::Command::Kind;
    switch (command.kind()) {
        case Kind::start:
            setActive(true);
            work_->async([this] { beginSession(); });
            break;
        case Kind::key: {
            {
                const std::lock_guard guard(lock_);
                ++pendingKeys_;
            }
            work_->async([this, command] {
                bool ahead = false;
                {
                    const std::lock_guard guard(lock_);
                    ahead = --pendingKeys_ > 0;
                }
                if (!engine_) return postLate(command);
                feed(command.character(), ahead);
            });
            break;
        }
        case Kind::back:
            work_->async([this, command] {
                if (!engine_) return postLate(command);
                goBack();
            });
            break;
        case Kind::cancel:
            setActive(false);
            work_->async([this] { endSession(true); });
            break;
        case Kind::passthroughEnd:
            // The popups navigation opened stay: the key that ended the session goes to the
            // application, which may use it in the open popup.
            setActive(false);
            work_->async([this] { leaveSession(); });
            break;
        case Kind::confirmEnter:
            work_->async([this, command] {
                if (!engine_) return postLate(command);
                setActive(false);
                leaveSession();
                postQuietly("return");
            });
            break;
        case Kind::toggleBadges:
            work_->async([this, command] {
                if (!engine_) return postLate(command);
                badgesVisible = !badgesVisible;
                refreshOverlay();
            });
            break;
        case Kind::ignored:
            work_->async([this, command] {
                if (!engine_) postLate(command);
            });
            break;
    }
}

void KeyTipController::closeSession(std::function<void()> closed) {
    setActive(false);
    work_->async([this, closed = std::move(closed)] {
        if (engine_) endSession(true);
        if (closed) closed();
    });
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

bool KeyTipController::isRootKey(const std::string& key) const {
    const auto front = frontmostConfig();
    if (!front) return false;
    const auto& root = front->second.keymap->root();
    if (root->child(key)) return true;
    // The first letter of a multi-letter key (Y of Y1) begins a sequence too.
    const std::string upper = text::uppercased(key);
    for (const auto& childKey : root->childOrder()) {
        if (childKey.starts_with(upper)) return true;
    }
    return false;
}

bool KeyTipController::chordsAllowed() const {
    const auto front = platform_.workspace.frontmostApplication();
    if (!front || !front->bundleIdentifier || *front->bundleIdentifier != kExcel) return true;
    // NOTE: asked on the tap thread, which the system switches off when it is slow: all the requests
    // of this question share one small budget, and an unanswered question counts as "Ready".
    BudgetedAccessibility ax(platform_.ax, platform_.clock, kTapQuestionBudget);
    const OfficeHost excel(CorePlatform{ax, platform_.workspace, platform_.keys, platform_.clock},
                           front->processIdentifier,
                           *front->bundleIdentifier);
    const std::string mode = excel.excelCellMode().value_or("Ready");
    return mode == "Ready" || mode.empty();
}

bool KeyTipController::hasChord(const std::string& combo) const {
    const auto front = frontmostConfig();
    return front && front->second.keymap->chords.contains(combo);
}

void KeyTipController::runChord(const std::string& combo) {
    work_->async([this, combo] { chord(combo); });
}

bool KeyTipController::sessionActive() const {
    const std::lock_guard guard(lock_);
    return active_;
}

bool KeyTipController::sessionWantsNavigationKeys() const {
    const std::lock_guard guard(lock_);
    return wantsNav_;
}

std::string KeyTipController::lastResult() const {
    const std::lock_guard guard(lock_);
    return lastResult_;
}

void KeyTipController::setLastResultObserver(std::function<void(const std::string&)> observer) {
    lastResultObserver_ = std::move(observer);
}

int KeyTipController::openedPopupsByNavigation() const { return openedPopupsByNavigation_; }

void KeyTipController::setActive(bool active) {
    const std::lock_guard guard(lock_);
    active_ = active;
}

void KeyTipController::setWantsNav(bool wantsNav) {
    const std::lock_guard guard(lock_);
    wantsNav_ = wantsNav;
}

void KeyTipController::setLastResult(const std::string& text) {
    {
        const std::lock_guard guard(lock_);
        lastResult_ = text;
    }
    if (lastResultObserver_) lastResultObserver_(text);
}

}  // namespace velloquart
