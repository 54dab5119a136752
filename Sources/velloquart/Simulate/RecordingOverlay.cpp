#include "RecordingOverlay.h"

#include "VelloquartCore/Text/Join.h"

#include <array>
#include <charconv>

namespace velloquart::cli::simulate {
namespace {

// The shortest text that reads back as the same number: "120", "12.5".
std::string number(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string itemText(const OverlayController::Item& item) {
    std::string text = plain(item.key) + " " + inQuotes(item.label);
    if (item.frame) {
        const AXRect& frame = *item.frame;
        text += " @" + number(frame.x) + "," + number(frame.y) + "," + number(frame.width) + "," + number(frame.height);
    }
    if (item.hasChildren) text += " ›";
    return text;
}

}  // namespace

void RecordingOverlay::show(std::vector<std::string> typed, std::string title, std::vector<Item> items,
                            std::optional<AXRect> /*windowFrame*/, bool badges) {
    transcript_.add("show typed=[" + text::join(typed, " ", plain) + "] title=" + inQuotes(title) + " items=[" +
                    text::join(items, ", ", itemText) + "] badges=" + (badges ? "on" : "off"));
}

void RecordingOverlay::hide() { transcript_.add("hide"); }

void RecordingOverlay::nudge() { transcript_.add("nudge"); }

void RecordingOverlay::flash(std::string label, std::vector<std::string> /*path*/) {
    transcript_.add("flash " + inQuotes(label));
}

void RecordingOverlay::toast(std::string title, std::string detail) {
    transcript_.add("toast " + inQuotes(title) + " " + inQuotes(detail));
}

}  // namespace velloquart::cli::simulate
