#pragma once
// A simulated application's accessibility server: answers the requests the platform sends to its
// elements (attribute reads, batched reads, action names, actions, attribute writes). Each request
// passes the gate first, which counts it and applies the application's faults; then it is served
// under the application's lock, and one on a removed node is refused as the platform refuses a stale
// element. Actions and the focus go to the application's behaviour and keyboard.
// Thread-safe, through the lock it is given.
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "VelloquartCore/Platform/AXElement.h"
#include "VelloquartSim/Office/OfficeBehaviour.h"
#include "VelloquartSim/Office/OfficeKeyboard.h"
#include "VelloquartSim/Office/RequestGate.h"
#include "VelloquartSim/Office/SimCaller.h"
#include "VelloquartSim/Office/SimNode.h"
#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart::sim {

class OfficeServer {
public:
    // A handle to the node, asking in that time-out scope, that keeps the application alive.
    using MakeHandle = std::function<AXElementRef(SimNode::Ref node, SimTimeoutScope scope)>;

    // `mutex` is the application's lock, which guards `application`, `keyboard` and the tree.
    OfficeServer(VirtualClock& clock, RequestGate& gate, std::mutex& mutex, OfficeBehaviour& application,
                 OfficeKeyboard& keyboard, MakeHandle makeHandle);

    AXElementRef applicationElement();
    // The first live element in tree order with that label path and, when given, that role; null
    // when there is none. Not a request.
    AXElementRef element(std::string_view path, std::string_view role);
    bool isApplication(const SimNode::Ref& node) const { return node == application_.tree().application; }

    AXAttributeResult copyAttribute(const SimNode::Ref& node, std::string_view attribute, const SimCaller& caller);
    AXMultipleResult copyMultiple(const SimNode::Ref& node, std::span<const std::string> attributes,
                                  const SimCaller& caller);
    AXActionNamesResult actionNames(const SimNode::Ref& node, const SimCaller& caller);
    AXStatus perform(const SimNode::Ref& node, std::string_view action, const SimCaller& caller);
    AXStatus setAttribute(const SimNode::Ref& node, std::string_view attribute, const AXValue& value,
                          const SimCaller& caller);

private:
    // Admits the request at the gate, then runs `body` under the lock if the node is still there.
    template <class Result, class Body>
    Result serve(SimRequest kind, const SimNode& node, double timeout, Body body);
    AXAttributeResult read(const SimNode& node, std::string_view attribute, const SimTimeoutScope& scope);

    VirtualClock& clock_;
    RequestGate& gate_;
    std::mutex& mutex_;
    OfficeBehaviour& application_;
    OfficeKeyboard& keyboard_;
    MakeHandle handle_;
};

}  // namespace velloquart::sim
