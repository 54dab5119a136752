#include "VelloquartMacOS/Display/MacPanels.h"

#import <AppKit/AppKit.h>

#include "VelloquartMacOS/Display/CGCanvas.h"
#include "VelloquartMacOS/Display/DisplayGeometry.h"

// Shows one View in the panel's content view, at the View's frame. Like NSView's defaults, it is not
// flipped (y upward, as the View's coordinates) and not opaque (what it leaves undrawn stays clear).
@interface VQDrawingView : NSView
- (instancetype)initWithView:(std::shared_ptr<velloquart::View>)view;
// The View's frame may change without telling anyone; this takes it over.
- (void)followViewFrame;
@end

@implementation VQDrawingView {
    std::shared_ptr<velloquart::View> _view;
}

- (instancetype)initWithView:(std::shared_ptr<velloquart::View>)view {
    self = [super initWithFrame:velloquart::macos::toCGRect(view->frame())];
    if (self) _view = std::move(view);
    return self;
}

- (void)followViewFrame {
    const NSRect frame = velloquart::macos::toCGRect(_view->frame());
    if (!NSEqualRects(self.frame, frame)) self.frame = frame;
}

- (void)drawRect:(NSRect)dirtyRect {
    velloquart::macos::CGCanvas canvas(NSGraphicsContext.currentContext.CGContext);
    _view->draw(canvas, velloquart::macos::toRect(dirtyRect));
}

@end

namespace velloquart::macos {
namespace {

class MacPanel final : public Panel {
public:
    explicit MacPanel(const PanelSettings& settings)
        : panel_([[NSPanel alloc] initWithContentRect:toCGRect(settings.contentRect)
                                            styleMask:settings.styleMask
                                              backing:static_cast<NSBackingStoreType>(settings.backing)
                                                defer:settings.defer]) {
        [panel_ setOpaque:settings.opaque];
        if (settings.clearBackground) [panel_ setBackgroundColor:[NSColor clearColor]];
        [panel_ setHasShadow:settings.hasShadow];
        [panel_ setIgnoresMouseEvents:settings.ignoresMouseEvents];
        [panel_ setLevel:settings.level];
        [panel_ setCollectionBehavior:settings.collectionBehavior];
        [panel_ setReleasedWhenClosed:settings.releasedWhenClosed];
        // NOTE: a panel hides whenever its application stops being active unless told otherwise; this
        // one stays in front whichever application is active.
        [panel_ setHidesOnDeactivate:NO];
    }
    MacPanel(const MacPanel&) = delete;
    MacPanel& operator=(const MacPanel&) = delete;
    // NOTE: ordered out rather than closed: closing a panel released when closed would release it
    // once more than ARC has retained it.
    ~MacPanel() override { [panel_ orderOut:nil]; }

    void setFrame(const Rect& frame, bool display) override { [panel_ setFrame:toCGRect(frame) display:display]; }
    Rect frame() const override { return toRect([panel_ frame]); }

    void setContentView(std::shared_ptr<View> view) override {
        [drawingView_ removeFromSuperview];
        drawingView_ = nil;
        view_ = std::move(view);
        if (!view_) return;
        drawingView_ = [[VQDrawingView alloc] initWithView:view_];
        [[panel_ contentView] addSubview:drawingView_];
    }
    std::shared_ptr<View> contentView() const override { return view_; }

    void setNeedsDisplay() override {
        [drawingView_ followViewFrame];
        [drawingView_ setNeedsDisplay:YES];
    }
    void orderFrontRegardless() override { [panel_ orderFrontRegardless]; }
    void orderOut() override { [panel_ orderOut:nil]; }
    bool isVisible() const override { return [panel_ isVisible]; }

private:
    NSPanel* panel_;
    std::shared_ptr<View> view_;
    VQDrawingView* drawingView_ = nil;
};

}  // namespace

std::unique_ptr<Panel> MacPanels::make(const PanelSettings& settings) { return std::make_unique<MacPanel>(settings); }

}  // namespace velloquart::macos
