#pragma once
// One KeyTip session, from its start to its end: the typed keys against the keymap, the tabs and
// popups opened on screen on the way down, the chosen entry run, Back, and the overlay kept up to
// date. Made by the controller when a session begins and dropped when it ends.
// Threading: the work queue only.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VelloquartApp/KeyTipController/AnchorFinder.h"
#include "VelloquartApp/Overlay/Overlay.h"
#include "VelloquartCore/Executor/CycleState.h"
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartCore/Platform/ScriptRunner.h"
#include "VelloquartCore/SequenceEngine/SequenceEngine.h"

namespace velloquart {

class KeyTipSession {
public:
    // What a session works with beyond its application and keymap; all of it outlives the session.
    struct Surroundings {
        Overlay& overlay;
        ScriptRunner& scripts;
        CycleState& cycles;
        const std::atomic<bool>& badgesVisible;
        // Told of every entry run, with the keys typed for it.
        std::function<void(const std::string& keys, const KeyNode& entry, const ExecResult& result)> report;
        // Told whenever the session starts or stops wanting the navigation keys.
        std::function<void(bool wantsNavigationKeys)> modeChanged;
    };

    // Shows the root of the keymap at once, over the window where it was last seen (`windowFrame`).
    KeyTipSession(std::shared_ptr<const OfficeHost> host, const Keymap::Ptr& keymap, Surroundings surroundings,
                  std::optional<AXRect> windowFrame = std::nullopt);
    KeyTipSession(const KeyTipSession&) = delete;
    KeyTipSession& operator=(const KeyTipSession&) = delete;

    // Each step returns whether the session is still open after it; a session that ends hides the overlay.
    // A typed key: descends, runs an entry, or nudges. `keysWaiting` says whether more keys are queued
    // behind it: typed ahead, nothing is opened on the way and the overlay waits for the last key.
    bool type(const std::string& key, const std::function<bool()>& keysWaiting);
    // Back one level, closing a popup navigation opened; at the root the session ends.
    bool back();
    // Ends the session and closes the popups navigation opened.
    void cancel();
    // Ends the session and leaves the popups open: the key that ended it goes to the application.
    void leave();
    // Ends the session and confirms what is selected in the application with Return.
    void confirm();
    // Draws the overlay again, badges as the setting now says: the HUD at once, from the keymap, and
    // the badges as soon as their controls are found.
    void refresh();
    // Where the application's window was when last read.
    const std::optional<AXRect>& windowFrame() const { return windowFrame_; }

    bool wantsNavigationKeys() const { return wantsNav_; }
    const OfficeHost& host() const { return *host_; }
    // Popups that navigation left open.
    int openedPopupsByNavigation() const { return openedPopupsByNavigation_; }

private:
    // Keeps of what the host remembers only what still holds, at the start of each step; a moved or
    // resized window takes the badges found with it.
    void beginStep();
    // Runs the entry at `path`; whether the session stays open after it.
    bool execute(const std::vector<std::string>& path);
    void postQuietly(const std::string& combo) const;
    void setWantsNav(bool wantsNav);
    // The HUD for the current node, with the badges already found for it; no accessibility request.
    void drawHud();
    // Finds the current node's controls, once per node, and draws their badges; nothing while badges
    // are off.
    void drawBadges();

    std::shared_ptr<const OfficeHost> host_;
    Surroundings surroundings_;
    SequenceEngine engine_;
    Executor executor_;
    int openedPopupsByNavigation_ = 0;
    bool wantsNav_ = false;
    std::optional<AXRect> windowFrame_;
    // When the current step (a key, a redraw) began, on the host's clock.
    double stepStart_ = 0;
    // The node whose controls were last looked for, and what was found: a half-typed or unknown key
    // stays on it and costs no second look.
    KeyNode::Ptr anchoredNode_;
    AnchorFinder::Anchors anchors_;
};

}  // namespace velloquart
