// Synthetic keyboard input and Excel's cell mode.
#include "VelloquartCore/AXKit/AXLevels.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Keys/KeyCombo.h"
#include "VelloquartCore/OfficeHost/ExecError.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartCore/Text/Utf8.h"

namespace velloquart {

namespace {
// How many levels below the main window the status bar may lie.
constexpr int kStatusBarDepth = 2;

// The children of the "Status Bar" group below the main window; nothing when the application stops
// answering.
std::optional<std::vector<AXNode>> statusBarChildren(const AXNode& main) {
    std::optional<std::vector<AXNode>> found;
    const bool answered = lookLevelByLevel(main, kStatusBarDepth, [&](const AXLevelElement& element) {
        if (element.role != "AXGroup" || element.desc != "Status Bar") return AXLevelVisit::descend;
        found = element.children;
        return AXLevelVisit::stop;
    });
    return answered ? found : std::nullopt;
}

}  // namespace

void OfficeHost::post(const std::optional<KeyEvent>& event) const {
    if (!event) return;
    acted();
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

std::optional<OfficeHost::CellModeField> OfficeHost::excelCellModeField() const {
    const auto main = mainWindow();
    if (!main) return std::nullopt;
    auto bar = statusBarChildren(*main);
    if (!bar) return std::nullopt;
    std::optional<CellModeField> field;
    (void)lookLevelByLevel(std::move(*bar), 1, [&](const AXLevelElement& element) {
        if (element.role != "AXStaticText") return AXLevelVisit::skipChildren;
        field = CellModeField{element.node, element.title};
        return AXLevelVisit::stop;
    });
    return field;
}

std::optional<std::string> OfficeHost::excelCellMode() const {
    auto field = excelCellModeField();
    if (!field) return std::nullopt;
    return std::move(field->mode);
}

}  // namespace velloquart
