#pragma once
// Keyboard layouts for the simulated desktop from the system's XKB data (libxkbcommon, xkb-data):
// each Mac virtual key code stands for a key of the ANSI keyboard, translated with no modifier
// held. Starts on "us". Thread-safe.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "VelloquartApp/Platform/KeyboardLayout.h"

namespace velloquart::sim {

class SimKeyboardLayout final : public KeyboardLayout {
public:
    // Translations of the virtual key codes 0…127, read once per layout.
    using Table = std::array<Translation, 128>;

    Translation translate(std::uint16_t keyCode) const override;

    // Switches to an XKB layout and variant ("fr", "de", "us" with "intl"). False when the data has
    // no such layout; the current one stays.
    bool select(const std::string& layout, const std::string& variant = "");
    // An input source without key layout data: every translation says so.
    void selectNoLayoutData();

private:
    mutable std::mutex mutex_;
    // Null until first needed (the "us" layout), or after selectNoLayoutData (then `noLayoutData_`).
    mutable std::shared_ptr<const Table> table_;
    bool noLayoutData_ = false;
};

}  // namespace velloquart::sim
