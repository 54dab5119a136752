// The session steps, run on the work queue one at a time.
#include <algorithm>

#include "VelloquartCore/Executor/ExecError.h"
#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/Join.h"
#include "VelloquartMac/KeyTipController/AnchorFinder.h"
#include "VelloquartMac/KeyTipController/AppDisplayName.h"
#include "VelloquartMac/KeyTipController/KeyTipController.h"

namespace velloquart {
namespace {

// A node whose first step walks to a control inside a tab, whose popup navigation leaves open.
bool opensPopup(const KeyNode& node) {
    if (node.alternatives.empty() || node.alternatives.front().empty()) return false;
    const auto* ribbon = node.alternatives.front().front().as<Step::Ribbon>();
    return ribbon && ribbon->refs.size() >= 2;
}

std::string lastError(const ExecResult& result) { return result.errors.empty() ? "" : result.errors.back(); }

// Three or more unanchored Quick Access Toolbar buttons under single digits become one line.
void collapseQuickAccess(std::vector<Overlay::Item>& items) {
    std::vector<std::string> keys;
    for (const auto& item : items) {
        const bool digit = item.key.size() == 1 && item.key[0] >= '0' && item.key[0] <= '9';
        if (!item.frame && digit && text::lowercased(item.label).find("quick access") != std::string::npos) {
            keys.push_back(item.key);
        }
    }
    if (keys.size() < 3) return;
    std::erase_if(items, [&](const Overlay::Item& item) { return std::ranges::find(keys, item.key) != keys.end(); });
    items.push_back({"1\u20130", "Quick Access Toolbar buttons", std::nullopt, false});
}

}  // namespace

std::shared_ptr<const OfficeHost> KeyTipController::hostFor(const RunningApplication& application,
                                                            const std::string& bundleID) {
    const std::lock_guard guard(lock_);
    if (!host_ || host_->pid() != application.processIdentifier) {
        host_ = std::make_shared<const OfficeHost>(platform_, application.processIdentifier, bundleID);
    }
    return host_;
}

void KeyTipController::postQuietly(const std::string& combo) const {
    if (!executor_) return;
    try {
        executor_->host().postKeys(combo);
    } catch (const ExecError&) {
        // Closing and confirming are best effort.
    }
}

void KeyTipController::postLate(const KeyInterceptor::Command& command) {
    const auto& stroke = command.stroke();
    const auto front = platform_.workspace.frontmostApplication();
    if (!stroke || !front) return;
    // Posted as ours, so that the tap lets it through; its own key-up stays swallowed.
    hostFor(*front, front->bundleIdentifier.value_or(""))->postKey(stroke->keyCode, stroke->flags);
}

void KeyTipController::beginSession() {
    const auto front = frontmostConfig();
    if (!front) {
        setActive(false);
        return;
    }
    const auto& [application, config] = *front;
    const auto host = hostFor(application, config.bundleID);
    engine_.emplace(config.keymap);
    executor_.emplace(*host, scripts_, config.keymap->unsafe, cycles_);
    openedPopupsByNavigation_ = 0;
    setWantsNav(false);
    refreshOverlay();
}

void KeyTipController::feed(const std::string& key, bool typingAhead) {
    // Typed before a cancel that the tap has already told: the session the key was for is going.
    if (!sessionActive() || !executor_) return;
    const auto outcome = engine_->input(key);
    const auto caughtUp = [this] {
        const std::lock_guard guard(lock_);
        return pendingKeys_ < 1;
    };
    using Kind = SequenceEngine::Outcome::Kind;
    switch (outcome.kind()) {
        case Kind::descended: {
            const auto node = engine_->current();
            // Typed ahead, the intermediate nodes are not opened on screen; the session stays on a
            // sticky node, so that one always is.
            if (!typingAhead || node->sticky) {
                if (executor_->openNavigational(*node) && opensPopup(*node)) ++openedPopupsByNavigation_;
                setWantsNav(node->sticky);
            }
            if (caughtUp()) refreshOverlay();
            break;
        }
        case Kind::execute: execute(outcome.path()); break;
        case Kind::pending:
            if (caughtUp()) refreshOverlay();
            break;
        case Kind::invalid:
            overlay_.nudge();
            if (caughtUp()) refreshOverlay();
            break;
    }
}

void KeyTipController::execute(const std::vector<std::string>& path) {
    const auto node = engine_->keymap()->node(path);
    if (!node) return;
    overlay_.flash(node->label, path);
    const ExecResult result = executor_->run(*node);
    const std::string keys = text::join(path, " ");
    if (result.ok) {
        setLastResult(keys + " " + node->label + " \u2014 " + std::to_string(result.ms) + " ms");
    } else {
        setLastResult(keys + " failed: " + lastError(result));
        overlay_.toast("Couldn't run " + node->label, lastError(result));
    }
    if (!engine_->shouldEndAfterExecute()) {
        // On a sticky node, or on the parent of a repeatable entry: the same keys run it again, and
        // the arrow keys reach the application in between (to the next cell, say).
        setWantsNav(true);
        refreshOverlay();
        return;
    }
    // The entry has used or closed the popups: no Escape.
    setActive(false);
    leaveSession();
}

void KeyTipController::goBack() {
    if (!engine_ || !executor_) return;
    const auto previous = engine_->current();
    const bool hadLetters = !engine_->buffer().empty();
    if (!engine_->back()) {
        setActive(false);
        endSession(true);
        return;
    }
    if (!hadLetters) {
        if (opensPopup(*previous) && openedPopupsByNavigation_ > 0) {
            postQuietly("esc");
            --openedPopupsByNavigation_;
        } else if (previous->sticky) {
            postQuietly("esc");
        }
    }
    setWantsNav(engine_->current()->sticky);
    refreshOverlay();
}

void KeyTipController::endSession(bool closePopups) {
    if (closePopups && executor_) {
        for (int i = openedPopupsByNavigation_; i > 0; --i) postQuietly("esc");
    }
    leaveSession();
}

void KeyTipController::leaveSession() {
    openedPopupsByNavigation_ = 0;
    engine_.reset();
    setWantsNav(false);
    overlay_.hide();
}

void KeyTipController::refreshOverlay() {
    std::shared_ptr<const OfficeHost> host;
    {
        const std::lock_guard guard(lock_);
        host = host_;
    }
    if (!sessionActive() || !engine_ || !host) {
        overlay_.hide();
        return;
    }
    const auto node = engine_->current();
    const bool badges = badgesVisible;
    // No accessibility request is made for anchors while badges are off.
    const auto anchors = badges ? AnchorFinder(*host).anchors(*node) : AnchorFinder::Anchors{};
    std::vector<Overlay::Item> items;
    for (const auto& child : node->orderedChildren()) {
        Overlay::Item item{child->key(), child->label, std::nullopt, !child->children().empty()};
        if (const auto anchor = anchors.find(child->key()); anchor != anchors.end()) {
            item.frame = anchor->second.frame;
            item.kind = anchor->second.kind;
        }
        items.push_back(std::move(item));
    }
    collapseQuickAccess(items);
    const auto window = host->mainWindow();
    overlay_.show(engine_->typed(),
                  node->key().empty() ? appDisplayName(*host) : node->label,
                  std::move(items),
                  window ? window->frame() : std::nullopt,
                  badges);
}

void KeyTipController::chord(const std::string& combo) {
    const auto front = frontmostConfig();
    if (!front) return;
    const auto& [application, config] = *front;
    const auto found = config.keymap->chords.find(combo);
    if (found == config.keymap->chords.end()) return;
    const auto& node = *found->second;
    const auto host = hostFor(application, config.bundleID);
    Executor executor(*host, scripts_, config.keymap->unsafe, cycles_);
    const ExecResult result = executor.run(node);
    if (result.ok) {
        setLastResult(combo + " " + node.label + " \u2014 " + std::to_string(result.ms) + " ms");
    } else {
        setLastResult(combo + " failed: " + lastError(result));
        overlay_.toast("Couldn't run " + node.label, lastError(result));
    }
}

}  // namespace velloquart
