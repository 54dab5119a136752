#include "LivePictures.h"

#include "VelloquartApp/KeyTipController/KeyTipSession.h"
#include "VelloquartApp/Overlay/Overlay.h"
#include "VelloquartApp/Overlay/OverlayView.h"
#include "VelloquartApp/Platform/Appearance.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Executor/CycleState.h"
#include "VelloquartCore/Local/UnavailableScriptRunner.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace velloquart::cli {
namespace {

// NOTE: Calc paints what a step did a moment after its accessibility tree says so, and a quiet
// spell of a frame or two can come before it paints: the screen is taken once it has not changed for
// kScreenQuietMs, looked at every kScreenLookMs, or as it is after kScreenSettleMs.
constexpr std::uint32_t kScreenQuietMs = 300;
constexpr std::uint32_t kScreenLookMs = 50;
constexpr std::uint32_t kScreenSettleMs = 3000;

// The live applications (Calc's default look) are light, and so are the badges drawn over them.
class LightAppearance final : public Appearance {
public:
    bool isDark() const override { return false; }
};

// The overlay as the pictures show it: what the session last showed, with the label it last flashed,
// drawn over a capture of the screen. Hiding keeps both, so that the picture after the entry that
// ends the session shows the HUD as it was while the entry ran.
class PictureOverlay final : public Overlay {
public:
    explicit PictureOverlay(const Clock& clock) : view_(clock, appearance_) {}

    void show(std::vector<std::string> typed, std::string title, std::vector<Item> items,
              std::optional<AXRect> windowFrame, bool badges) override {
        view_.typed = std::move(typed);
        view_.title = std::move(title);
        view_.items = std::move(items);
        view_.windowFrame = windowFrame;
        view_.badges = badges;
        view_.flashLabel.reset();
    }
    void hide() override {}
    // Nothing to shake: the keys typed are all the keymap's.
    void nudge() override {}
    void flash(std::string label, std::vector<std::string> /*path*/) override { view_.flashLabel = std::move(label); }
    void toast(std::string /*title*/, std::string /*detail*/) override {}

    // Draws the HUD and its badges over the picture of the whole screen, the primary one: X has one
    // coordinate space, with the accessibility frames' origin at its top-left.
    void drawOver(PngImage& screen) {
        const Rect frame{0, 0, static_cast<double>(screen.width()), static_cast<double>(screen.height())};
        view_.setFrame(frame);
        view_.screenFrame = frame;
        view_.primaryHeight = frame.height;
        view_.draw(screen.canvas(), view_.bounds());
    }

private:
    LightAppearance appearance_;
    OverlayView view_;
};

// The screen once the application has drawn what the last step did.
std::unique_ptr<PngImage> settledScreen(LiveSession& live, Clock& clock) {
    auto screen = live.captureScreen();
    double changed = clock.now();
    (void)poll(clock, kScreenSettleMs, kScreenLookMs, [&] {
        auto next = live.captureScreen();
        if (!next->samePixels(*screen)) changed = clock.now();
        screen = std::move(next);
        return (clock.now() - changed) * 1000 >= kScreenQuietMs;
    });
    return screen;
}

}  // namespace

void typeWithPictures(LiveSession& live, const Keymap::Ptr& keymap, const std::vector<std::string>& keys,
                      session::Screenshots& pictures, const std::function<void(const ExecResult&)>& entryRan) {
    const auto host = std::make_shared<const OfficeHost>(live.executor().host());
    Clock& clock = host->clock();
    PictureOverlay overlay(clock);
    UnavailableScriptRunner scripts;
    CycleState cycles;
    const std::atomic<bool> badges{true};
    KeyTipSession session(
        host,
        keymap,
        KeyTipSession::Surroundings{
            .overlay = overlay,
            .scripts = scripts,
            .cycles = cycles,
            .badgesVisible = badges,
            .report = [&](const std::string&, const KeyNode&, const ExecResult& result) { entryRan(result); },
            .modeChanged = nullptr,
        });
    bool sessionOpen = true;
    const auto picture = [&](const std::string& step) {
        auto screen = settledScreen(live, clock);
        overlay.drawOver(*screen);
        pictures.afterStep(step, *screen);
    };
    try {
        picture("tap option");
        for (auto key = keys.begin(); sessionOpen && key != keys.end(); ++key) {
            sessionOpen = session.type(*key, [] { return false; });
            picture("type " + *key);
        }
    } catch (...) {
        // Whatever stops the run, the session closes what it opened.
        if (sessionOpen) session.cancel();
        throw;
    }
    if (sessionOpen) session.cancel();
}

}  // namespace velloquart::cli
