#include "VelloquartMacOS/System/MacWorkspace.h"

#include "VelloquartMacOS/Support/Strings.h"

#import <AppKit/AppKit.h>

namespace velloquart::macos {

namespace {

std::optional<RunningApplication> describe(NSRunningApplication* application) {
    if (!application) return std::nullopt;
    RunningApplication described;
    if (NSString* identifier = application.bundleIdentifier) described.bundleIdentifier = toString(identifier);
    described.processIdentifier = application.processIdentifier;
    return described;
}

}  // namespace

std::vector<RunningApplication> MacWorkspace::runningApplications() const {
    std::vector<RunningApplication> applications;
    for (NSRunningApplication* application in NSWorkspace.sharedWorkspace.runningApplications) {
        applications.push_back(*describe(application));
    }
    return applications;
}

std::optional<RunningApplication> MacWorkspace::frontmostApplication() const {
    return describe(NSWorkspace.sharedWorkspace.frontmostApplication);
}

Subscription MacWorkspace::observeActivations(ActivationHandler handler) {
    NSNotificationCenter* center = NSWorkspace.sharedWorkspace.notificationCenter;
    // A nil queue runs the block on the posting thread, as the handler's contract asks.
    id token =
        [center addObserverForName:NSWorkspaceDidActivateApplicationNotification
                            object:nil
                             queue:nil
                        usingBlock:^(NSNotification* notification) {
                          id application = notification.userInfo[NSWorkspaceApplicationKey];
                          handler([application isKindOfClass:[NSRunningApplication class]] ? describe(application)
                                                                                           : std::nullopt);
                        }];
    return Subscription([center, token] { [center removeObserver:token]; });
}

bool MacWorkspace::openURL(const std::string& url) {
    NSURL* address = [NSURL URLWithString:toNSString(url)];
    return address && [NSWorkspace.sharedWorkspace openURL:address];
}

}  // namespace velloquart::macos
