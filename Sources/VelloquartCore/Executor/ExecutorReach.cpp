// The ribbon walk and the tidying up after a failed attempt.
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Executor/ExecError.h"
#include "VelloquartCore/Executor/Executor.h"

#include <algorithm>
#include <array>

namespace velloquart {
namespace {

constexpr int kMaxEscapes = 3;
constexpr std::uint32_t kEscapePauseMs = 60;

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
    const AXNode control = host_.findControl(controlRef, tab);
    if ((path.size() >= 3 || openLast) && isUnsafe(tab, control)) throw ExecError::unsafe(controlRef.name);
    if (dryRun && !control.enabled()) return control;

    if (path.size() == 2) {
        if (openLast) return popupOf(control, control.name());
        if (!dryRun && !control.enabled()) throw ExecError::disabled(controlRef.name);
        if (pressLast && !host_.press(control) && control.isGone()) {
            throw ExecError::controlNotFound(controlRef.name, tab).becauseGone();
        }
        return control;
    }

    std::string label = control.name();
    AXNode container = popupOf(control, label);
    const auto itemIn = [&](const ControlRef& ref) {
        const auto item = searchItem(ref, container, kPopupItemWaitMs);
        if (!item) throw ExecError::itemNotFound(ref.name, label);
        return *item;
    };
    for (std::size_t i = 2; i + 1 < path.size(); ++i) {
        const AXNode item = itemIn(path[i]);
        if (dryRun && !item.enabled()) return item;
        label = item.name();
        container = popupOf(item, label);
    }
    const AXNode item = itemIn(path.back());
    if (openLast) return popupOf(item, item.name());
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

bool Executor::isUnsafe(const std::string& tab, const AXNode& control) const {
    // The list names the control, not a spelling of it: a prefix, a role or another of its labels
    // reaches the same control, so each listed name is matched against the control's own labels.
    const std::string tabPart = normalize(tab) + ">";
    std::optional<std::array<std::string, 3>> labels;  // read only when the tab has a listed control
    for (const auto& key : unsafe_) {
        if (!key.starts_with(tabPart)) continue;
        if (!labels) labels = {control.title(), control.desc(), control.help()};
        const auto& [title, desc, help] = *labels;
        if (labelsMatch(ControlRef{key.substr(tabPart.size()), std::nullopt, 1, false}, title, desc, help)) return true;
    }
    return false;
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
