#include "VelloquartSim/Office/SimElement.h"

#include "VelloquartSim/Office/OfficeServer.h"
#include "VelloquartSim/Office/RequestGate.h"

namespace velloquart::sim {

AXAttributeResult SimElement::copyAttributeValue(std::string_view attribute) const {
    if (!server_) return {AXStatus::cannotComplete, std::nullopt};
    return server_->copyAttribute(node_, attribute, caller());
}

AXMultipleResult SimElement::copyMultipleAttributeValues(std::span<const std::string> attributes) const {
    if (!server_) return {AXStatus::cannotComplete, {}};
    return server_->copyMultiple(node_, attributes, caller());
}

AXActionNamesResult SimElement::copyActionNames() const {
    if (!server_) return {AXStatus::cannotComplete, {}};
    return server_->actionNames(node_, caller());
}

AXStatus SimElement::performAction(std::string_view action) const {
    if (!server_) return AXStatus::cannotComplete;
    return server_->perform(node_, action, caller());
}

AXStatus SimElement::setAttributeValue(std::string_view attribute, const AXValue& value) const {
    if (!server_) return AXStatus::cannotComplete;
    return server_->setAttribute(node_, attribute, value, caller());
}

AXStatus SimElement::setMessagingTimeout(double seconds) const {
    if (seconds < 0) return AXStatus::illegalArgument;
    if (server_ && server_->isApplication(node_)) {
        *scope_ = seconds;
    } else {
        ownTimeout_ = seconds;
    }
    return AXStatus::success;
}

SimCaller SimElement::caller() const {
    double timeout = ownTimeout_;
    if (timeout <= 0) timeout = *scope_;
    if (timeout <= 0) timeout = RequestGate::kDefaultMessagingTimeout;
    return {timeout, scope_};
}

bool SimElement::isEqual(const AXElement& other) const {
    const auto* sim = dynamic_cast<const SimElement*>(&other);
    return sim && sim->node_ == node_ && sim->server_ == server_ && sim->missingPid_ == missingPid_;
}

}  // namespace velloquart::sim
