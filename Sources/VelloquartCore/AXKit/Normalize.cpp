#include "VelloquartCore/AXKit/Normalize.h"

#include "VelloquartCore/Text/Canonical.h"
#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/Whitespace.h"

namespace velloquart {
namespace {

std::string replacedAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, copied)) {
        out.append(text.substr(copied, at - copied));
        out += to;
        copied = at + from.size();
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace

std::string normalize(std::string_view label) {
    std::string text = text::lowercased(label);
    text = replacedAll(text, "\u2026", "");
    text = replacedAll(text, "...", "");
    text = replacedAll(text, "\u2011", "-");
    text = replacedAll(text, "\u00A0", " ");
    return text::composed(text::trimmedView(text));
}

}  // namespace velloquart
