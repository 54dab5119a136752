#include "VelloquartApp/KeyTipController/KeyTipSession.h"

#include <algorithm>

#include "VelloquartApp/KeyTipController/AppDisplayName.h"
#include "VelloquartCore/OfficeHost/ExecError.h"
#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/Join.h"

namespace velloquart {
namespace {

// A key's badges are drawn part by part once it has waited this long for them …
constexpr double kBadgesDueMs = 100;
// … each part when the look has read for this long since the last draw (or its start), so that a
// quick application, read at once, draws its badges once.
constexpr double kBadgesRedrawMs = 20;

// A node whose first step walks to a control inside a tab, whose popup navigation leaves open.
bool opensPopup(const KeyNode& node) {
    if (node.alternatives.empty() || node.alternatives.front().empty()) return false;
    const auto* ribbon = node.alternatives.front().front().as<Step::Ribbon>();
    return ribbon && ribbon->refs.size() >= 2;
}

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

KeyTipSession::KeyTipSession(std::shared_ptr<const OfficeHost> host, const Keymap::Ptr& keymap,
                             Surroundings surroundings, std::optional<AXRect> windowFrame)
    : host_(std::move(host)),
      surroundings_(std::move(surroundings)),
      engine_(keymap),
      executor_(*host_, surroundings_.scripts, keymap->unsafe, surroundings_.cycles),
      windowFrame_(windowFrame) {
    refresh();
}

void KeyTipSession::beginStep() {
    if (host_->checkRemembered()) anchoredNode_.reset();
}

bool KeyTipSession::type(const std::string& key, const std::function<bool()>& keysWaiting) {
    stepStart_ = host_->clock().now();
    const auto outcome = engine_.input(key);
    using Kind = SequenceEngine::Outcome::Kind;
    switch (outcome.kind()) {
        case Kind::descended: {
            const auto node = engine_.current();
            // The HUD goes first; the tab or popup opens while the user reads it.
            if (!keysWaiting()) drawHud();
            // Typed ahead, the intermediate nodes are not opened on screen; the session stays on a
            // sticky node, so that one always is.
            if (!keysWaiting() || node->sticky) {
                beginStep();
                if (executor_.openNavigational(*node) && opensPopup(*node)) ++openedPopupsByNavigation_;
                setWantsNav(node->sticky);
            }
            if (!keysWaiting()) drawBadges();
            return true;
        }
        case Kind::execute: return execute(outcome.path());  // the executor checks what it uses
        case Kind::pending: break;
        case Kind::invalid: surroundings_.overlay.nudge(); break;
    }
    if (!keysWaiting()) refresh();
    return true;
}

bool KeyTipSession::execute(const std::vector<std::string>& path) {
    const auto node = engine_.keymap()->node(path);
    if (!node) return true;
    surroundings_.overlay.flash(node->label, path);
    const ExecResult result = executor_.run(*node);
    surroundings_.report(text::join(path, " "), *node, result);
    if (!engine_.shouldEndAfterExecute()) {
        // On a sticky node, or on the parent of a repeatable entry: the same keys run it again, and
        // the arrow keys reach the application in between (to the next cell, say).
        setWantsNav(true);
        refresh();
        return true;
    }
    // The entry has used or closed the popups: no Escape.
    leave();
    return false;
}

bool KeyTipSession::back() {
    // Nothing remembered is used before the redraw, which checks it.
    const auto previous = engine_.current();
    const bool hadLetters = !engine_.buffer().empty();
    if (!engine_.back()) {
        cancel();
        return false;
    }
    if (!hadLetters) {
        if (opensPopup(*previous) && openedPopupsByNavigation_ > 0) {
            postQuietly("esc");
            --openedPopupsByNavigation_;
        } else if (previous->sticky) {
            postQuietly("esc");
        }
    }
    setWantsNav(engine_.current()->sticky);
    refresh();
    return true;
}

void KeyTipSession::cancel() {
    for (; openedPopupsByNavigation_ > 0; --openedPopupsByNavigation_) postQuietly("esc");
    leave();
}

void KeyTipSession::leave() {
    openedPopupsByNavigation_ = 0;
    setWantsNav(false);
    surroundings_.overlay.hide();
}

void KeyTipSession::confirm() {
    leave();
    postQuietly("return");
}

void KeyTipSession::postQuietly(const std::string& combo) const {
    try {
        executor_.host().postKeys(combo);
    } catch (const ExecError&) {
        // Closing and confirming are best effort.
    }
}

void KeyTipSession::setWantsNav(bool wantsNav) {
    if (wantsNav == wantsNav_) return;
    wantsNav_ = wantsNav;
    if (surroundings_.modeChanged) surroundings_.modeChanged(wantsNav);
}

void KeyTipSession::refresh() {
    stepStart_ = host_->clock().now();
    drawHud();
    // With badges off nothing remembered is used, and nothing is checked.
    if (surroundings_.badgesVisible) beginStep();
    drawBadges();
}

void KeyTipSession::drawHud() {
    const auto node = engine_.current();
    const bool badges = surroundings_.badgesVisible;
    std::vector<Overlay::Item> items;
    for (const auto& child : node->orderedChildren()) {
        Overlay::Item item{child->key(), child->label, std::nullopt, !child->children().empty()};
        if (const auto anchor = anchors_.find(child->key());
            badges && anchoredNode_ == node && anchor != anchors_.end()) {
            item.frame = anchor->second.frame;
            item.kind = anchor->second.kind;
        }
        items.push_back(std::move(item));
    }
    collapseQuickAccess(items);
    surroundings_.overlay.show(engine_.typed(),
                               node->key().empty() ? appDisplayName(*host_) : node->label,
                               std::move(items),
                               windowFrame_,
                               badges);
}

void KeyTipSession::drawBadges() {
    const auto node = engine_.current();
    // No accessibility request is made for anchors while badges are off.
    if (!surroundings_.badgesVisible || anchoredNode_ == node) return;
    auto frame = host_->windowFrame();
    const bool moved = frame != windowFrame_;
    windowFrame_ = frame;
    // A slow application's tab is read group by group, and what is found is drawn as it comes once
    // the key has waited long enough for its badges; a quick one draws them all at once.
    const Clock& clock = host_->clock();
    const auto msSince = [&](double then) { return (clock.now() - then) * 1000.0; };
    double lastDraw = clock.now();
    std::optional<AnchorFinder::Anchors> drawnPart;
    const auto partFound = [&](const AnchorFinder::Anchors& soFar) {
        if (soFar.empty() || soFar == drawnPart || msSince(stepStart_) < kBadgesDueMs ||
            msSince(lastDraw) < kBadgesRedrawMs) {
            return;
        }
        anchors_ = soFar;
        anchoredNode_ = node;
        drawHud();
        drawnPart = soFar;
        lastDraw = clock.now();
    };
    anchors_ = AnchorFinder(*host_).anchors(*node, partFound);
    anchoredNode_ = node;
    const bool drawn = anchors_ == drawnPart;
    if ((!anchors_.empty() && !drawn) || moved) drawHud();
}

}  // namespace velloquart
