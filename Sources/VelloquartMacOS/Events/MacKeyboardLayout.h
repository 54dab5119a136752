#pragma once
// What a key produces in the current keyboard layout, over the text input sources and UCKeyTranslate.
// Made and destroyed on the main thread, where the input sources may be read; `translate` from any
// thread, on the copy of the layout taken at start and after every change of input source.
#include <cstdint>
#include <memory>
#include <vector>

#include "VelloquartApp/Platform/KeyboardLayout.h"

namespace velloquart::macos {

class MacKeyboardLayout final : public KeyboardLayout {
public:
    // A key layout as an input source holds it: its 'uchr' bytes (none when it has no key layout) and
    // the type of the keyboard to read them for.
    struct LayoutData {
        std::vector<std::uint8_t> bytes;
        std::uint32_t keyboardType = 0;
    };

    MacKeyboardLayout();
    MacKeyboardLayout(const MacKeyboardLayout&) = delete;
    MacKeyboardLayout& operator=(const MacKeyboardLayout&) = delete;
    ~MacKeyboardLayout() override;

    Translation translate(std::uint16_t keyCode) const override;

    // The current input source's key layout. Main thread only.
    static LayoutData currentLayoutData();
    // The key pressed down alone in `layout`.
    static Translation translateIn(const LayoutData& layout, std::uint16_t keyCode);

private:
    struct Current;
    class SelectionObserver;

    std::shared_ptr<Current> current_;
    std::unique_ptr<SelectionObserver> observer_;
};

}  // namespace velloquart::macos
