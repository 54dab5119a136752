#include "VelloquartApp/Overlay/OverlayController.h"

#include "VelloquartApp/Overlay/ToastView.h"

namespace velloquart {

// The controller's fields, touched only on the main queue. Queued work holds them weakly, so work
// that runs after the controller is gone does nothing.
struct OverlayController::State {
    State(const Clock& theClock, const Appearance& appearance)
        : clock(theClock), view(std::make_shared<OverlayView>(theClock, appearance)) {}

    const Clock& clock;
    std::unique_ptr<Panel> panel;
    std::shared_ptr<OverlayView> view;
    std::shared_ptr<WorkItem> nudgeEndWork;
    int nudgesDrawn = 0;
    int flashesDrawn = 0;
    std::unique_ptr<Panel> toastPanel;
    std::shared_ptr<WorkItem> hideToastWork;
};

namespace {

// The main screen, or the first one when the system names none.
std::optional<Screen> mainOrFirst(const Screens& screens) {
    if (auto main = screens.mainScreen()) return main;
    const auto all = screens.screens();
    if (all.empty()) return std::nullopt;
    return all.front();
}

}  // namespace

OverlayController::OverlayController(const AppPlatform& platform, const Clock& clock)
    : platform_(platform), state_(std::make_shared<State>(clock, platform.appearance)) {}

PanelSettings OverlayController::panelSettings() {
    PanelSettings settings;
    settings.contentRect = {};
    settings.styleMask = 128;  // non-activating panel, nothing else
    settings.backing = 2;      // buffered
    settings.defer = true;
    settings.opaque = false;
    settings.clearBackground = true;
    settings.hasShadow = false;
    settings.ignoresMouseEvents = true;
    settings.level = 103;
    // All spaces (1), stationary (16), out of window cycling (64), beside full-screen windows (256).
    settings.collectionBehavior = 1 | 16 | 64 | 256;
    settings.releasedWhenClosed = false;
    return settings;
}

std::optional<Screen> OverlayController::screen(const Screens& screens, const std::optional<AXRect>& windowFrame) {
    const auto all = screens.screens();
    if (!windowFrame || all.empty()) return mainOrFirst(screens);
    if (all.size() == 1) return all.front();
    // Accessibility y runs down from the primary screen's top; screen y runs up from its bottom.
    const Rect window{windowFrame->x,
                      all.front().frame.height - (windowFrame->y + windowFrame->height),
                      windowFrame->width,
                      windowFrame->height};
    const Screen* best = &all.front();
    double bestArea = best->frame.overlapArea(window);
    for (const auto& candidate : all) {
        const double area = candidate.frame.overlapArea(window);
        if (area > bestArea) {
            best = &candidate;
            bestArea = area;
        }
    }
    return *best;
}

const OverlayView& OverlayController::view() const { return *state_->view; }

int OverlayController::nudgesDrawn() const { return state_->nudgesDrawn; }

int OverlayController::flashesDrawn() const { return state_->flashesDrawn; }

void OverlayController::show(std::vector<std::string> typed, std::string title, std::vector<Item> items,
                             std::optional<AXRect> windowFrame, bool badges) {
    platform_.mainQueue.async([weak = std::weak_ptr(state_),
                               platform = platform_,
                               typed = std::move(typed),
                               title = std::move(title),
                               items = std::move(items),
                               windowFrame,
                               badges]() mutable {
        const auto state = weak.lock();
        if (!state) return;
        // Without any screen there is nowhere to show the HUD.
        const auto chosen = screen(platform.screens, windowFrame);
        if (!chosen) return;
        if (!state->panel) {
            state->panel = platform.panels.make(panelSettings());
            state->panel->setContentView(state->view);
        }
        if (state->panel->frame() != chosen->frame) state->panel->setFrame(chosen->frame, false);
        OverlayView& view = *state->view;
        view.setFrame({0, 0, chosen->frame.width, chosen->frame.height});
        view.screenFrame = chosen->frame;
        const auto all = platform.screens.screens();
        view.primaryHeight = all.empty() ? chosen->frame.height : all.front().frame.height;
        view.items = std::move(items);
        view.typed = std::move(typed);
        view.title = std::move(title);
        // The user has moved on from the command that ran: the HUD follows them.
        view.flashLabel.reset();
        view.windowFrame = windowFrame;
        view.badges = badges;
        state->panel->setNeedsDisplay();
        state->panel->orderFrontRegardless();
    });
}

void OverlayController::hide() {
    platform_.mainQueue.async([weak = std::weak_ptr(state_)] {
        const auto state = weak.lock();
        if (!state) return;
        // The next session's HUD starts at rest, whatever this one was doing.
        state->view->flashLabel.reset();
        state->view->nudgeUntil.reset();
        if (state->nudgeEndWork) state->nudgeEndWork->cancel();
        if (state->panel) state->panel->orderOut();
    });
}

void OverlayController::nudge() {
    MainQueue& queue = platform_.mainQueue;
    queue.async([weak = std::weak_ptr(state_), &queue] {
        const auto state = weak.lock();
        // Only a HUD on screen can shake.
        if (!state || !state->panel || !state->panel->isVisible()) return;
        state->view->nudgeUntil = state->clock.now() + kNudgeSeconds;
        ++state->nudgesDrawn;
        state->panel->setNeedsDisplay();
        // Once more just after the last nudge ends, which draws the HUD back in place.
        if (state->nudgeEndWork) state->nudgeEndWork->cancel();
        state->nudgeEndWork = std::make_shared<WorkItem>([weak] {
            if (const auto later = weak.lock(); later && later->panel) later->panel->setNeedsDisplay();
        });
        queue.asyncAfter(kNudgeRedrawSeconds, state->nudgeEndWork);
    });
}

void OverlayController::flash(std::string label, std::vector<std::string> /*path*/) {
    platform_.mainQueue.async([weak = std::weak_ptr(state_), label = std::move(label)]() mutable {
        const auto state = weak.lock();
        if (!state) return;
        state->view->flashLabel = std::move(label);
        if (!state->panel) return;
        ++state->flashesDrawn;
        state->panel->setNeedsDisplay();
    });
}

void OverlayController::toast(std::string title, std::string detail) {
    platform_.mainQueue.async([weak = std::weak_ptr(state_),
                               platform = platform_,
                               title = std::move(title),
                               detail = std::move(detail)]() mutable {
        const auto state = weak.lock();
        if (!state) return;
        const auto chosen = mainOrFirst(platform.screens);
        if (!chosen) return;
        if (!state->toastPanel) state->toastPanel = platform.panels.make(panelSettings());
        auto view = std::make_shared<ToastView>(std::move(title), std::move(detail));
        const Size size = view->fittingSize(platform.textMetrics);
        view->setFrame({0, 0, size.width, size.height});
        const Rect& visible = chosen->visibleFrame;
        state->toastPanel->setFrame({visible.midX() - size.width * 0.5, visible.minY() + 80, size.width, size.height},
                                    false);
        state->toastPanel->setContentView(std::move(view));
        state->toastPanel->orderFrontRegardless();
        if (state->hideToastWork) state->hideToastWork->cancel();
        state->hideToastWork = std::make_shared<WorkItem>([weak] {
            if (const auto later = weak.lock(); later && later->toastPanel) later->toastPanel->orderOut();
        });
        platform.mainQueue.asyncAfter(kToastSeconds, state->hideToastWork);
    });
}

}  // namespace velloquart
