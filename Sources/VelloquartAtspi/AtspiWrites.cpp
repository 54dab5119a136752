#include "VelloquartAtspi/AtspiWrites.h"

#include <limits>
#include <string>

#include "VelloquartAtspi/AtspiErrors.h"
#include "VelloquartAtspi/GRef.h"

namespace velloquart::atspi {
namespace {

AXStatus outcome(bool done, const GErrorSlot& slot) {
    if (slot.error) return statusOf(slot.error);
    return done ? AXStatus::success : AXStatus::cannotComplete;
}

AXStatus focus(AtspiAccessible* accessible, const AXValue& value) {
    const auto* wanted = std::get_if<bool>(&value);
    if (!wanted || !*wanted) return AXStatus::illegalArgument;
    const auto component = GRef<AtspiComponent>::adopt(atspi_accessible_get_component_iface(accessible));
    if (!component) return AXStatus::attributeUnsupported;
    GErrorSlot slot;
    return outcome(atspi_component_grab_focus(component.get(), &slot.error) != 0, slot);
}

AXStatus setValue(AtspiAccessible* accessible, const AXValue& value) {
    GErrorSlot slot;
    if (const auto* text = std::get_if<std::string>(&value)) {
        const auto editable = GRef<AtspiEditableText>::adopt(atspi_accessible_get_editable_text_iface(accessible));
        if (!editable) return AXStatus::attributeUnsupported;
        return outcome(atspi_editable_text_set_text_contents(editable.get(), text->c_str(), &slot.error) != 0, slot);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        const auto settable = GRef<AtspiValue>::adopt(atspi_accessible_get_value_iface(accessible));
        if (!settable) return AXStatus::attributeUnsupported;
        return outcome(atspi_value_set_current_value(settable.get(), *number, &slot.error) != 0, slot);
    }
    return AXStatus::illegalArgument;
}

AXStatus select(AtspiAccessible* accessible, const AXValue& value) {
    const auto* range = std::get_if<AXRange>(&value);
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (!range || range->location < 0 || range->length < 0 || range->location > kMax - range->length) {
        return AXStatus::illegalArgument;
    }
    const auto content = GRef<AtspiText>::adopt(atspi_accessible_get_text_iface(accessible));
    if (!content) return AXStatus::attributeUnsupported;
    const int start = static_cast<int>(range->location);
    const int end = static_cast<int>(range->location + range->length);
    GErrorSlot slot;
    const int selections = atspi_text_get_n_selections(content.get(), &slot.error);
    if (slot.error) return statusOf(slot.error);
    // A text without a selection has none to move: one is added.
    const bool done = selections > 0 ? atspi_text_set_selection(content.get(), 0, start, end, &slot.error)
                                     : atspi_text_add_selection(content.get(), start, end, &slot.error);
    return outcome(done, slot);
}

}  // namespace

AXStatus writeAttribute(AtspiAccessible* accessible, std::string_view attribute, const AXValue& value) {
    if (attribute == "AXFocused") return focus(accessible, value);
    if (attribute == "AXValue") return setValue(accessible, value);
    if (attribute == "AXSelectedTextRange") return select(accessible, value);
    return AXStatus::attributeUnsupported;
}

}  // namespace velloquart::atspi
