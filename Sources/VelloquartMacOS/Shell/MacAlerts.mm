#include "VelloquartMacOS/Shell/MacAlerts.h"

#import <AppKit/AppKit.h>

#include "VelloquartMacOS/Support/Strings.h"

namespace velloquart::macos {

int MacAlerts::runModal(const AlertContent& alert) {
    NSAlert* panel = [[NSAlert alloc] init];
    panel.messageText = toNSString(alert.message);
    panel.informativeText = toNSString(alert.informativeText);
    for (const auto& title : alert.buttons) [panel addButtonWithTitle:toNSString(title)];
    // NSAlert answers NSAlertFirstButtonReturn (1000) for its first button and counts up from there,
    // which is the seam's numbering.
    return static_cast<int>([panel runModal]);
}

}  // namespace velloquart::macos
