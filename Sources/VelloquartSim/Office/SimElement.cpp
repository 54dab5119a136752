#include "VelloquartSim/Office/SimElement.h"

#include "VelloquartSim/Office/SimOffice.h"

namespace velloquart::sim {

AXAttributeResult SimElement::copyAttributeValue(std::string_view attribute) const {
    if (!office_) return {AXStatus::cannotComplete, std::nullopt};
    return office_->copyAttribute(node_, attribute, timeout());
}

AXMultipleResult SimElement::copyMultipleAttributeValues(std::span<const std::string> attributes) const {
    if (!office_) return {AXStatus::cannotComplete, {}};
    return office_->copyMultiple(node_, attributes, timeout());
}

AXActionNamesResult SimElement::copyActionNames() const {
    if (!office_) return {AXStatus::cannotComplete, {}};
    return office_->actionNames(node_, timeout());
}

AXStatus SimElement::performAction(std::string_view action) const {
    if (!office_) return AXStatus::cannotComplete;
    return office_->perform(node_, action, timeout());
}

AXStatus SimElement::setAttributeValue(std::string_view attribute, const AXValue& value) const {
    if (!office_) return AXStatus::cannotComplete;
    return office_->setAttribute(node_, attribute, value, timeout());
}

AXStatus SimElement::setMessagingTimeout(double seconds) const {
    if (seconds < 0) return AXStatus::illegalArgument;
    if (office_ && office_->isApplication(node_)) return office_->requests().setMessagingTimeout(seconds);
    ownTimeout_ = seconds;
    return AXStatus::success;
}

double SimElement::timeout() const {
    const double own = ownTimeout_;
    return own > 0 ? own : office_->requests().messagingTimeout();
}

bool SimElement::isEqual(const AXElement& other) const {
    const auto* sim = dynamic_cast<const SimElement*>(&other);
    return sim && sim->node_ == node_ && sim->office_ == office_ && sim->missingPid_ == missingPid_;
}

}  // namespace velloquart::sim
