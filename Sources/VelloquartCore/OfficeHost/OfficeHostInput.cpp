// Synthetic keyboard input and Excel's cell mode.
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Executor/ExecError.h"
#include "VelloquartCore/Keys/KeyCombo.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartCore/Text/Utf8.h"

namespace velloquart {

namespace {
// Paces the target application: it reads posted events from a queue it drains at its own speed.
constexpr std::uint32_t kEventPauseMs = 8;
}  // namespace

void OfficeHost::post(const std::optional<KeyEvent>& event) const {
    if (!event) return;
    KeyEvent marked = *event;
    marked.userData = kSyntheticEventMarker;
    platform_.keys.postToPid(pid_, marked);
    clock().sleepMs(kEventPauseMs);
}

void OfficeHost::postKeys(const std::string& combo) const {
    const auto parsed = KeyCombo::parse(combo);
    if (!parsed) throw ExecError::badKeys(combo);
    postKey(parsed->keyCode, parsed->flags);
}

void OfficeHost::postKey(std::uint16_t keyCode, std::uint64_t flags) const {
    for (const bool down : {true, false}) {
        auto event = platform_.keys.createKeyEvent(keyCode, down);
        if (event) event->flags = flags;  // the modifiers travel as flags only
        post(event);
    }
}

void OfficeHost::typeText(const std::string& text) const {
    for (const char16_t unit : text::toUtf16(text)) {
        auto down = platform_.keys.createKeyEvent(0, true);
        auto up = platform_.keys.createKeyEvent(0, false);
        if (!down || !up) continue;
        down->unicodeString = up->unicodeString = std::u16string(1, unit);
        post(down);
        post(up);
    }
}

void OfficeHost::escape() const {
    try {
        postKeys("esc");
    } catch (const ExecError&) {
        // "esc" always parses; nothing to report.
    }
}

std::optional<std::string> OfficeHost::excelCellMode() const {
    const auto main = mainWindow();
    if (!main) return std::nullopt;
    const auto statusBar =
        main->first(2, [](const AXNode& node) { return node.role() == "AXGroup" && node.desc() == "Status Bar"; });
    if (!statusBar) return std::nullopt;
    for (const auto& child : statusBar->children()) {
        if (child.role() == "AXStaticText") return child.title();
    }
    return std::nullopt;
}

}  // namespace velloquart
