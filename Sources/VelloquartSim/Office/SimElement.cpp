#include "VelloquartSim/Office/SimElement.h"

#include "VelloquartSim/Office/SimOffice.h"

namespace velloquart::sim {

AXAttributeResult SimElement::copyAttributeValue(std::string_view attribute) const {
    if (!office_) return {AXStatus::cannotComplete, std::nullopt};
    return office_->copyAttribute(node_, attribute);
}

AXMultipleResult SimElement::copyMultipleAttributeValues(std::span<const std::string> attributes) const {
    if (!office_) return {AXStatus::cannotComplete, {}};
    return office_->copyMultiple(node_, attributes);
}

AXActionNamesResult SimElement::copyActionNames() const {
    if (!office_) return {AXStatus::cannotComplete, {}};
    return office_->actionNames(node_);
}

AXStatus SimElement::performAction(std::string_view action) const {
    if (!office_) return AXStatus::cannotComplete;
    return office_->perform(node_, action);
}

AXStatus SimElement::setAttributeValue(std::string_view attribute, const AXValue& value) const {
    if (!office_) return AXStatus::cannotComplete;
    return office_->setAttribute(node_, attribute, value);
}

AXStatus SimElement::setMessagingTimeout(double seconds) const {
    if (!office_) return seconds < 0 ? AXStatus::illegalArgument : AXStatus::success;
    // NOTE: the time-out applies to every element of the application, which is how callers use it.
    return office_->requests().setMessagingTimeout(seconds);
}

bool SimElement::isEqual(const AXElement& other) const {
    const auto* sim = dynamic_cast<const SimElement*>(&other);
    return sim && sim->node_ == node_ && sim->office_ == office_ && sim->missingPid_ == missingPid_;
}

}  // namespace velloquart::sim
