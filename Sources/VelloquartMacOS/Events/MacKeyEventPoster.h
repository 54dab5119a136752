#pragma once
// Keyboard events posted to one process through Core Graphics. Thread-safe: nothing is kept between
// calls.
#include "VelloquartCore/Platform/KeyEventPoster.h"

namespace velloquart::macos {

class MacKeyEventPoster final : public KeyEventPoster {
public:
    std::optional<KeyEvent> createKeyEvent(std::uint16_t keyCode, bool keyDown) override;
    void postToPid(std::int32_t pid, const KeyEvent& event) override;
};

}  // namespace velloquart::macos
