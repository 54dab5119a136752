#pragma once
// The simulated floating panels: each keeps the settings it was made with, its frame, content and
// whether it is on screen, and tells the desktop's observer what happened to it, so that tests and
// the simulate tool see what the program did. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "VelloquartApp/Platform/Panel.h"

namespace velloquart::sim {

class SimPanel;

// What a panel was asked to do.
enum class PanelEvent { frameSet, contentSet, needsDisplay, orderedFront, orderedOut };

class SimPanels final : public Panels {
public:
    using Observer = std::function<void(const SimPanel&, PanelEvent)>;

    std::unique_ptr<Panel> make(const PanelSettings& settings) override;

    // Every panel still alive, in the order made.
    std::vector<const SimPanel*> panels() const { return panels_; }
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    friend class SimPanel;
    void tell(const SimPanel& panel, PanelEvent event) const;
    void forget(const SimPanel& panel);

    std::vector<const SimPanel*> panels_;
    Observer observer_;
};

class SimPanel final : public Panel {
public:
    SimPanel(SimPanels& owner, const PanelSettings& settings) : owner_(owner), settings_(settings) {}
    SimPanel(const SimPanel&) = delete;
    SimPanel& operator=(const SimPanel&) = delete;
    ~SimPanel() override { owner_.forget(*this); }

    void setFrame(const velloquart::Rect& frame, bool display) override;
    velloquart::Rect frame() const override { return frame_; }
    void setContentView(std::shared_ptr<View> view) override;
    std::shared_ptr<View> contentView() const override { return view_; }
    void setNeedsDisplay() override;
    void orderFrontRegardless() override;
    void orderOut() override;
    bool isVisible() const override { return visible_; }

    const PanelSettings& settings() const { return settings_; }
    // Redraw requests so far, those of setFrame with `display` included.
    int displayRequests() const { return displayRequests_; }

private:
    SimPanels& owner_;
    const PanelSettings settings_;
    velloquart::Rect frame_;
    std::shared_ptr<View> view_;
    bool visible_ = false;
    int displayRequests_ = 0;
};

}  // namespace velloquart::sim
