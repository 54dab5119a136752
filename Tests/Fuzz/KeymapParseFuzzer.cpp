// KeymapParser::parse must take any text without crashing and keep the trie's invariants.
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Text/Utf8.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The loader only hands over valid UTF-8; invalid bytes must still not crash the parser.
    const auto keymap = velloquart::KeymapParser::parse(text, "fuzz");
    for (const auto& node : keymap->root()->allNodes()) {
        if (node->children().size() != node->childOrder().size()) std::abort();
        for (const auto& child : node->orderedChildren()) {
            if (child->parent() != node) std::abort();
        }
        for (const auto& alternative : node->alternatives) {
            if (alternative.empty()) std::abort();
            for (const auto& step : alternative) {
                if (auto reread = velloquart::KeymapParser::parseStep(step.description());
                    !reread && !step.is<velloquart::Step::Script>()) {
                    // Every stored step prints as notation that reads back (scripts are shortened).
                    if (velloquart::text::isValidUtf8(text)) std::abort();
                }
            }
        }
    }
    return 0;
}
