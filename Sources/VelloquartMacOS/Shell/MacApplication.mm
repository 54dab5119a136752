#include "VelloquartMacOS/Shell/MacApplication.h"

#import <AppKit/AppKit.h>

#include "VelloquartCore/Text/Join.h"
#include "VelloquartMacOS/Support/Strings.h"

namespace velloquart::macos {

void MacApplication::setActivationPolicy(ActivationPolicy policy) {
    // The seam's values are NSApplicationActivationPolicy's: regular 0, accessory 1, prohibited 2.
    [NSApplication.sharedApplication setActivationPolicy:static_cast<NSApplicationActivationPolicy>(policy)];
}

void MacApplication::activateIgnoringOtherApps() { bringToFront(); }

void MacApplication::bringToFront() {
    if (@available(macOS 14.0, *)) {
        [NSApplication.sharedApplication activate];
    } else {
        [NSApplication.sharedApplication activateIgnoringOtherApps:YES];
    }
}

void MacApplication::orderFrontStandardAboutPanel(const AboutOptions& options) {
    NSAttributedString* credits =
        [[NSAttributedString alloc] initWithString:toNSString(text::join(options.credits, "\n"))];
    [NSApplication.sharedApplication orderFrontStandardAboutPanelWithOptions:@{
        NSAboutPanelOptionApplicationName : toNSString(options.applicationName),
        NSAboutPanelOptionApplicationVersion : toNSString(options.applicationVersion),
        NSAboutPanelOptionCredits : credits,
    }];
}

void MacApplication::terminate() { [NSApplication.sharedApplication terminate:nil]; }

std::optional<std::string> MacApplication::shortVersion() const {
    id version = NSBundle.mainBundle.infoDictionary[@"CFBundleShortVersionString"];
    if (![version isKindOfClass:[NSString class]]) return std::nullopt;
    return toString(static_cast<NSString*>(version));
}

}  // namespace velloquart::macos
