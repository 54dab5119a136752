#pragma once
// One accessibility element of another process, over AXUIElement. Thread-safe: the handle is
// immutable and the time-outs are atomic.
#include <ApplicationServices/ApplicationServices.h>

#include <atomic>
#include <memory>

#include "VelloquartCore/Platform/AXElement.h"
#include "VelloquartMacOS/Support/CFRef.h"

namespace velloquart::macos {

// The messaging time-out of one application element, shared by every handle obtained through it.
struct AXTimeoutScope {
    explicit AXTimeoutScope(CFRef<AXUIElementRef> element) : application(std::move(element)) {}

    const CFRef<AXUIElementRef> application;
    std::atomic<float> seconds{0};  // 0: the system's default
};

class MacAXElement final : public AXElement {
public:
    // `scope` is that of the application the element was obtained through.
    MacAXElement(CFRef<AXUIElementRef> element, std::shared_ptr<AXTimeoutScope> scope);

    AXAttributeResult copyAttributeValue(std::string_view attribute) const override;
    AXMultipleResult copyMultipleAttributeValues(std::span<const std::string> attributes) const override;
    AXActionNamesResult copyActionNames() const override;
    AXStatus performAction(std::string_view action) const override;
    AXStatus setAttributeValue(std::string_view attribute, const AXValue& value) const override;
    AXStatus setMessagingTimeout(double seconds) const override;
    bool isEqual(const AXElement& other) const override;

    AXUIElementRef element() const { return element_.get(); }

private:
    // The handle with the time-out that holds for it applied.
    AXUIElementRef prepared() const;

    CFRef<AXUIElementRef> element_;
    std::shared_ptr<AXTimeoutScope> scope_;
    mutable std::atomic<float> ownTimeout_{0};  // 0: the application's
};

}  // namespace velloquart::macos
