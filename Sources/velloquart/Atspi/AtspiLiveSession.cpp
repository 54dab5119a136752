// Live sessions over AT-SPI and XTest: the application found on the accessibility bus by the keymap's
// bundle (its AT-SPI name), keys posted to the display, real time, and no scripts.
#include "VelloquartAtspi/AtspiBus.h"
#include "VelloquartAtspi/AtspiSystem.h"
#include "VelloquartAtspi/AtspiWorkspace.h"
#include "VelloquartAtspi/XScreenCapture.h"
#include "VelloquartAtspi/XTestKeyPoster.h"
#include "VelloquartCore/Local/SteadyClock.h"
#include "VelloquartCore/Local/UnavailableScriptRunner.h"
#include "VelloquartCore/OfficeHost/ExecError.h"
#include "velloquart/Command.h"
#include "velloquart/LiveSession.h"

#include <optional>
#include <string>

namespace velloquart::cli {
namespace {

class AtspiLiveSession final : public LiveSession {
public:
    AtspiLiveSession(const LiveApplication& application, const Keymap& keymap, bool dryRun)
        : executor_(findHost(application, keymap), scripts_, keymap.unsafe, cycles_) {
        executor_.dryRun = dryRun;
        (void)executor_.host().checkRemembered();
        shownTab_ = executor_.host().selectedTabName();
    }

    Executor& executor() override { return executor_; }
    // The process's: this session is the only one on the bus in it.
    std::uint64_t requestsMade() const override { return atspi::requestsMade(); }

    void restore() override {
        executor_.closeStrayPopups();
        if (!shownTab_) return;
        const OfficeHost& host = executor_.host();
        (void)host.checkRemembered();
        if (host.selectedTabName() != shownTab_) (void)host.selectTab(*shownTab_);
    }

    std::unique_ptr<PngImage> captureScreen() override {
        if (!screen_) screen_.emplace();
        auto shot = screen_->capture();
        return std::make_unique<PngImage>(shot.width, shot.height, shot.pixels);
    }

private:
    // Throws UsageError, saying what is missing, when the application cannot be reached.
    OfficeHost findHost(const LiveApplication& application, const Keymap& keymap) {
        const std::string name = keymap.displayName();
        const std::string starting =
            "start " + name + " with " + application.howToStart + " and run in its environment";
        if (!ax_.isProcessTrusted()) throw UsageError("no accessibility bus: " + starting);
        if (!keys_.available()) throw UsageError("no X display with the XTest extension (DISPLAY): " + starting);
        if (keymap.bundleIDs.empty()) throw UsageError("the keymap names no @bundle to find " + name + " by");
        auto host = OfficeHost::forBundle(platform_, keymap.bundleIDs.front());
        if (!host) {
            throw UsageError("no running " + name + " on the accessibility bus: start one with " +
                             application.howToStart);
        }
        return std::move(*host);
    }

    atspi::AtspiSystem ax_;
    atspi::AtspiWorkspace workspace_;
    atspi::XTestKeyPoster keys_;
    SteadyClock clock_;
    CorePlatform platform_{ax_, workspace_, keys_, clock_};
    UnavailableScriptRunner scripts_;
    CycleState cycles_;
    Executor executor_;
    std::optional<std::string> shownTab_;  // the tab the application showed when the session began
    // The display, opened by the first capture.
    std::optional<atspi::XScreenCapture> screen_;
};

}  // namespace

std::unique_ptr<LiveSession> openLiveSession(const LiveApplication& application, const Keymap& keymap, bool dryRun) {
    return std::make_unique<AtspiLiveSession>(application, keymap, dryRun);
}

}  // namespace velloquart::cli
