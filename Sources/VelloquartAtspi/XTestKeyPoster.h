#pragma once
// Keyboard events through the XTest extension. Thread-safe: one lock around the display connection.
//
// NOTE: X has no posting to a process: every event goes to the window that has the keyboard focus
// on the display, whatever pid it is posted for. Modifiers are real key presses around the key (held
// on key-down, let go on key-up). A key with no keycode in the current keyboard mapping is dropped.
#include <memory>
#include <mutex>

#include "VelloquartCore/Platform/KeyEventPoster.h"

namespace velloquart::atspi {

struct XConnection;  // the display (XConnection.h), whose Xlib stays out of this header

class XTestKeyPoster final : public KeyEventPoster {
public:
    // Opens the display DISPLAY names; `available()` tells whether it could, and has XTest.
    XTestKeyPoster();
    XTestKeyPoster(const XTestKeyPoster&) = delete;
    XTestKeyPoster& operator=(const XTestKeyPoster&) = delete;
    ~XTestKeyPoster() override;

    bool available() const { return connection_ != nullptr; }

    // Nothing for a key code with no keysym (XKeySyms.h) or without a display.
    std::optional<KeyEvent> createKeyEvent(std::uint16_t keyCode, bool keyDown) override;
    // `pid` is not used (see above); the event's unicodeString, when set, is typed in place of its key.
    void postToPid(std::int32_t pid, const KeyEvent& event) override;

private:
    void fake(unsigned long keysym, bool down);

    std::mutex mutex_;
    std::unique_ptr<XConnection> connection_;
};

}  // namespace velloquart::atspi
