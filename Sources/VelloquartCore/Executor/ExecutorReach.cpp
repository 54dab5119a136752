// The ribbon walk and the tidying up after a failed attempt.
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/OfficeHost/ExecError.h"

#include <algorithm>

namespace velloquart {
namespace {

constexpr int kMaxEscapes = 3;

void escapeQuietly(const OfficeHost& host) {
    try {
        host.postKeys("esc");
    } catch (const ExecError&) {
        // Closing is best effort.
    }
}

}  // namespace

AXNode Executor::reach(const std::vector<ControlRef>& path, bool pressLast, bool openLast) {
    // NOTE: Office lays its ribbon out again at times (after a tab switch), and a tab, control or
    // item found moments before is then stale. The walk is made again, looking everything up afresh;
    // the popups it opened are still open and are found rather than reopened. Each element of the
    // path may go stale once, so a walk that met a new layout at every level still gets through.
    for (std::size_t walks = 1;; ++walks) {
        try {
            return walk(path, pressLast, openLast);
        } catch (const ExecError& error) {
            if (!error.elementWentStale() || walks > path.size()) throw;
            // A new layout: nothing read before is trusted on the next walk.
            host_.forgetRemembered();
        }
    }
}

AXNode Executor::walk(const std::vector<ControlRef>& path, bool pressLast, bool openLast) {
    if (path.empty()) throw ExecError::noRibbon();
    const std::string& tab = path[0].name;
    AXNode tabElement = host_.selectTab(tab);
    if (path.size() == 1) return tabElement;

    const ControlRef& controlRef = path[1];
    // Labels come from the snapshot the control was found in; its state is read now.
    const AXSnap found = host_.controlSnap(controlRef, tab);
    const AXNode& control = found.node;
    if ((path.size() >= 3 || openLast) && isUnsafe(tab, found)) throw ExecError::unsafe(controlRef.name);
    if (dryRun && !control.enabled()) return control;

    if (path.size() == 2) {
        if (openLast) return popupOf(control, found.name());
        if (!dryRun && !control.enabled()) throw ExecError::disabled(controlRef.name);
        if (pressLast && !host_.press(control) && control.isGone()) {
            throw ExecError::controlNotFound(controlRef.name, tab).becauseGone();
        }
        return control;
    }

    std::string label = found.name();
    AXNode container = popupOf(control, label);
    const auto itemIn = [&](const ControlRef& ref) {
        auto item = searchItem(ref, container, kPopupItemWaitMs);
        if (!item) throw ExecError::itemNotFound(ref.name, label);
        return std::move(*item);
    };
    for (std::size_t i = 2; i + 1 < path.size(); ++i) {
        const AXSnap item = itemIn(path[i]);
        if (dryRun && !item.node.enabled()) return item.node;
        label = item.name();
        container = popupOf(item.node, label);
    }
    const AXSnap last = itemIn(path.back());
    const AXNode& item = last.node;
    if (openLast) return popupOf(item, last.name());
    if (!dryRun && !item.enabled()) throw ExecError::disabled(path.back().name);
    if (pressLast) {
        if (!host_.press(item) && item.isGone()) throw ExecError::itemNotFound(path.back().name, label).becauseGone();
    } else {
        escapeQuietly(host_);  // found what we came for; leave no menu behind
    }
    return item;
}

AXNode Executor::popupOf(const AXNode& control, const std::string& label) {
    // NOTE: Office leaves some popups without a title (submenus) or titles them unlike their control
    // (chart galleries), and asking again for a popup that is open does not reopen it. A popup this
    // session opened, still open, is therefore taken as it was remembered: a key typed slowly, after
    // the popup opened, must reach it as a key typed fast does.
    if (!opened_.empty()) {
        const auto windows = host_.popupWindows();
        std::erase_if(opened_, [&](const OpenedPopup& remembered) {
            return std::none_of(windows.begin(), windows.end(), [&](const AXNode& window) {
                return window.isSameElement(remembered.popup);
            });
        });
        for (const auto& remembered : opened_) {
            if (remembered.control.isSameElement(control)) return remembered.popup;
        }
    }
    AXNode popup = host_.open(control, label);
    opened_.push_back({control, popup});
    return popup;
}

bool Executor::isUnsafe(const std::string& tab, const AXSnap& control) const {
    // The list names the control, not a spelling of it: a prefix, a role or another of its labels
    // reaches the same control, so each listed name is matched against the control's own labels.
    const std::string tabLabel = normalize(tab);
    return std::any_of(unsafe_.begin(), unsafe_.end(), [&](const UnsafeControl& listed) {
        // A line that named a tab only lists no control of it.
        return !listed.control.name.empty() && normalize(listed.tab) == tabLabel &&
               labelsMatch(listed.control, control.title, control.desc, control.help);
    });
}

void Executor::closeStrayPopups() {
    for (int count = 0;; ++count) {
        bool stray = false;
        for (const auto& popup : host_.popupWindows()) {
            if (!popup.title().empty() || popup.subrole() == "AXUnknown") {
                stray = true;
                break;
            }
        }
        if (!stray || count == kMaxEscapes) return;
        escapeQuietly(host_);
        host_.clock().sleepMs(kEscapePauseMs);
    }
}

}  // namespace velloquart
