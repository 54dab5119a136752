#include "VelloquartMacOS/Accessibility/MacAXSystem.h"

#include <ApplicationServices/ApplicationServices.h>
#import <Foundation/Foundation.h>

#include <memory>

#include "VelloquartMacOS/Accessibility/MacAXElement.h"
#include "VelloquartMacOS/Support/CFRef.h"

namespace velloquart::macos {

AXElementRef MacAXSystem::createApplication(std::int32_t pid) {
    auto application = CFRef<AXUIElementRef>::adopt(AXUIElementCreateApplication(pid));
    if (!application) return nullptr;
    auto scope = std::make_shared<AXTimeoutScope>(application);
    return std::make_shared<MacAXElement>(std::move(application), std::move(scope));
}

bool MacAXSystem::isProcessTrusted() const { return AXIsProcessTrusted() != 0; }

bool MacAXSystem::isProcessTrustedWithPrompt() {
    @autoreleasepool {
        NSDictionary* options = @{(__bridge NSString*)kAXTrustedCheckOptionPrompt : (__bridge id)kCFBooleanTrue};
        return AXIsProcessTrustedWithOptions((__bridge CFDictionaryRef)options) != 0;
    }
}

}  // namespace velloquart::macos
