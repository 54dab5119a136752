// Must not compile: in C++ CGEventType is an enumeration, so a tap callback that takes the type as a
// plain integer is not a CGEventTapCallBack.
#include <ApplicationServices/ApplicationServices.h>

static CGEventRef callback(CGEventTapProxy, uint32_t, CGEventRef event, void*) { return event; }

CFMachPortRef makeTap(void) {
    return CGEventTapCreate(
        kCGSessionEventTap, kCGHeadInsertEventTap, kCGEventTapOptionDefault, 1 << 10, callback, nullptr);
}
