#pragma once
// A handle to one element of a simulated application. Handles share the element; two handles
// fetched separately for one element are equal. Requests go to the application's server, which
// counts them, applies its faults and answers for a removed element as the platform does for a
// stale one; a handle keeps the application alive.
// A messaging time-out set on an application handle holds for it and for every handle obtained
// through it (children, attribute values …), unless one sets its own; one set on another handle holds
// for the requests through that handle only.
// Thread-safe.
#include <atomic>
#include <cstdint>
#include <memory>

#include "VelloquartCore/Platform/AXElement.h"
#include "VelloquartSim/Office/SimCaller.h"
#include "VelloquartSim/Office/SimNode.h"

namespace velloquart::sim {

class OfficeServer;

class SimElement final : public AXElement {
public:
    SimElement(std::shared_ptr<OfficeServer> server, SimNode::Ref node, SimTimeoutScope scope)
        : server_(std::move(server)), node_(std::move(node)), scope_(std::move(scope)) {}
    // The application element of a process that does not exist: no request is ever answered.
    explicit SimElement(std::int32_t missingPid) : missingPid_(missingPid) {}

    AXAttributeResult copyAttributeValue(std::string_view attribute) const override;
    AXMultipleResult copyMultipleAttributeValues(std::span<const std::string> attributes) const override;
    AXActionNamesResult copyActionNames() const override;
    AXStatus performAction(std::string_view action) const override;
    AXStatus setAttributeValue(std::string_view attribute, const AXValue& value) const override;
    AXStatus setMessagingTimeout(double seconds) const override;
    bool isEqual(const AXElement& other) const override;

private:
    SimCaller caller() const;

    std::shared_ptr<OfficeServer> server_;
    SimNode::Ref node_;
    SimTimeoutScope scope_;
    std::int32_t missingPid_ = 0;
    mutable std::atomic<double> ownTimeout_{0};  // 0: the application's
};

}  // namespace velloquart::sim
