#include "VelloquartMacOS/Events/MacKeyEventPoster.h"

#include <ApplicationServices/ApplicationServices.h>

#include "VelloquartMacOS/Support/CFRef.h"

namespace velloquart::macos {
namespace {

// A fresh event from a private-state source of its own, so that the keys the user holds down now do
// not show in its flags.
CFRef<CGEventRef> makeKeyEvent(std::uint16_t keyCode, bool keyDown) {
    const auto source = CFRef<CGEventSourceRef>::adopt(CGEventSourceCreate(kCGEventSourceStatePrivate));
    return CFRef<CGEventRef>::adopt(CGEventCreateKeyboardEvent(source.get(), keyCode, keyDown));
}

}  // namespace

std::optional<KeyEvent> MacKeyEventPoster::createKeyEvent(std::uint16_t keyCode, bool keyDown) {
    const auto event = makeKeyEvent(keyCode, keyDown);
    if (!event) return std::nullopt;
    KeyEvent record;
    record.keyCode = keyCode;
    record.keyDown = keyDown;
    record.flags = CGEventGetFlags(event.get());
    return record;
}

void MacKeyEventPoster::postToPid(std::int32_t pid, const KeyEvent& record) {
    const auto event = makeKeyEvent(record.keyCode, record.keyDown);
    if (!event) return;
    CGEventSetFlags(event.get(), static_cast<CGEventFlags>(record.flags));
    if (!record.unicodeString.empty()) {
        CGEventKeyboardSetUnicodeString(
            event.get(), record.unicodeString.size(), reinterpret_cast<const UniChar*>(record.unicodeString.data()));
    }
    CGEventSetIntegerValueField(event.get(), kCGEventSourceUserData, record.userData);
    CGEventPostToPid(pid, event.get());
}

}  // namespace velloquart::macos
