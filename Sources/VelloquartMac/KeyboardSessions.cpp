#include "VelloquartMac/KeyboardSessions.h"

#include <set>
#include <string>
#include <utility>

namespace velloquart {

KeyboardSessions::KeyboardSessions(const CorePlatform& core, const MacPlatform& mac, Overlay& overlay,
                                   ScriptRunner& scripts, std::vector<KeyTipController::AppConfig> apps,
                                   const Options& options, CycleState& cycles)
    : controller_(std::make_unique<KeyTipController>(core, options.makeWorkQueue(), overlay, scripts, cycles)),
      interceptor_(std::make_unique<KeyInterceptor>(core.workspace, mac.eventTap, mac.keyboardLayout, core.clock)) {
    std::set<std::string> bundleIDs;
    for (auto& app : apps) {
        bundleIDs.insert(app.bundleID);
        controller_->apps.insert_or_assign(app.bundleID, std::move(app));
    }
    // The controller's apps are read-only from here on: only now may the interceptor reach it.
    auto callbacks = controller_->callbacks();
    interceptor_->setCallbacks(options.filterCallbacks ? options.filterCallbacks(std::move(callbacks))
                                                       : std::move(callbacks));
    interceptor_->setSupportedBundleIDs(std::move(bundleIDs));
}

}  // namespace velloquart
