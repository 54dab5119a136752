#include "VelloquartAtspi/XTestKeyPoster.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

#include "VelloquartAtspi/XConnection.h"
#include "VelloquartAtspi/XKeySyms.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"

namespace velloquart::atspi {

XTestKeyPoster::XTestKeyPoster() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    connection_ = std::make_unique<XConnection>(display);
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) connection_.reset();
}

XTestKeyPoster::~XTestKeyPoster() = default;

std::optional<KeyEvent> XTestKeyPoster::createKeyEvent(std::uint16_t keyCode, bool keyDown) {
    if (!connection_ || !keysymFor(keyCode)) return std::nullopt;
    KeyEvent event;
    event.keyCode = keyCode;
    event.keyDown = keyDown;
    return event;
}

// The caller holds the lock.
void XTestKeyPoster::fake(unsigned long keysym, bool down) {
    const KeyCode code = XKeysymToKeycode(connection_->display, keysym);
    if (code == 0) return;
    // The delay is CurrentTime: the server plays the event at once.
    XTestFakeKeyEvent(connection_->display, code, down ? True : False, CurrentTime);
}

void XTestKeyPoster::postToPid(std::int32_t /*pid*/, const KeyEvent& event) {
    if (!connection_) return;
    Display* display = connection_->display;
    std::optional<KeySymbol> key;
    std::uint64_t flags = event.flags;
    const std::lock_guard lock(mutex_);
    if (!event.unicodeString.empty()) {
        key = keysymForCharacter(event.unicodeString.front());
        // A character on the shifted level of its key needs Shift held as well.
        const KeyCode code = key ? XKeysymToKeycode(display, *key) : 0;
        if (code != 0 && XkbKeycodeToKeysym(display, code, 0, 0) != *key &&
            XkbKeycodeToKeysym(display, code, 0, 1) == *key) {
            flags |= kFlagShift;
        }
    } else {
        key = keysymFor(event.keyCode);
    }
    if (!key) return;
    const auto modifiers = modifierKeysyms(flags);
    if (event.keyDown) {
        for (const KeySymbol modifier : modifiers) fake(modifier, true);
        fake(*key, true);
    } else {
        fake(*key, false);
        // NOTE: not views::reverse, which clang 14 cannot compile against libstdc++ 12's ranges.
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) fake(*modifier, false);
    }
    XFlush(display);
}

}  // namespace velloquart::atspi
