// Synthetic keyboard input and Excel's cell mode.
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Executor/ExecError.h"
#include "VelloquartCore/Keys/KeyCombo.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartCore/Text/Utf8.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace velloquart {

namespace {
// Paces the target application: it reads posted events from a queue it drains at its own speed.
constexpr std::uint32_t kEventPauseMs = 8;

// How many levels below the main window the status bar may lie.
constexpr int kStatusBarDepth = 2;

// One batched read of `attributes`, with their neutral values when the element did not answer them.
class Reading {
public:
    Reading(const AXNode& node, std::span<const std::string> attributes)
        : result_(node.el()->copyMultipleAttributeValues(attributes)), count_(attributes.size()) {}

    bool answered() const { return !didNotAnswer(result_.status); }
    std::string text(std::size_t index) const {
        const auto* found = value(index) ? std::get_if<std::string>(value(index)) : nullptr;
        return found ? *found : std::string();
    }
    std::vector<AXNode> elements(std::size_t index) const {
        std::vector<AXNode> out;
        if (const auto* list = value(index) ? std::get_if<std::vector<AXElementRef>>(value(index)) : nullptr) {
            for (const auto& ref : *list) {
                if (ref) out.emplace_back(ref);
            }
        }
        return out;
    }

private:
    const AXValue* value(std::size_t index) const {
        if (result_.status != AXStatus::success || result_.entries.size() != count_) return nullptr;
        const auto& entry = result_.entries[index];
        return entry.value ? &*entry.value : nullptr;
    }

    AXMultipleResult result_;
    std::size_t count_;
};

// The children of the "Status Bar" group below the main window. Searched level by level, one request
// per element (its role, description and children at once): the status bar hangs high in the window's
// tree, and a depth-first search would first walk every button and toolbar before it. Nothing when the
// application stops answering.
std::optional<std::vector<AXNode>> statusBarChildren(const AXNode& main) {
    enum : std::size_t { kRole, kDescription, kChildren };
    static const std::vector<std::string> attributes = {"AXRole", "AXDescription", "AXChildren"};
    std::vector<AXNode> level = main.children();
    for (int depth = 1; depth <= kStatusBarDepth; ++depth) {
        std::vector<AXNode> below;
        for (const auto& node : level) {
            const Reading read(node, attributes);
            if (!read.answered()) return std::nullopt;
            auto children = read.elements(kChildren);
            if (read.text(kRole) == "AXGroup" && read.text(kDescription) == "Status Bar") return children;
            if (depth < kStatusBarDepth) std::ranges::move(children, std::back_inserter(below));
        }
        level = std::move(below);
    }
    return std::nullopt;
}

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

std::optional<OfficeHost::CellModeField> OfficeHost::excelCellModeField() const {
    const auto main = mainWindow();
    if (!main) return std::nullopt;
    const auto statusBar = statusBarChildren(*main);
    if (!statusBar) return std::nullopt;
    enum : std::size_t { kRole, kTitle };
    static const std::vector<std::string> attributes = {"AXRole", "AXTitle"};
    for (const auto& child : *statusBar) {
        const Reading read(child, attributes);
        if (!read.answered()) return std::nullopt;
        if (read.text(kRole) == "AXStaticText") return CellModeField{child, read.text(kTitle)};
    }
    return std::nullopt;
}

std::optional<std::string> OfficeHost::excelCellMode() const {
    auto field = excelCellModeField();
    if (!field) return std::nullopt;
    return std::move(field->mode);
}

}  // namespace velloquart
