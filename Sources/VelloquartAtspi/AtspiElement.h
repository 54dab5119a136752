#pragma once
// One accessibility element of another process, over an AtspiAccessible. Thread-safe: the handle
// is immutable, the time-outs are atomic, and every request goes through the library's one lock.
//
// The messaging time-out: libatspi keeps one for the whole process (atspi_set_timeout), so each
// request sets it, under the lock that every request takes, to the value that holds for its handle:
// the handle's own, else its application's, else libatspi's default of 0.8 s. Requests are made one
// at a time, so a slow application holds up requests to others from other threads.
#include <atomic>
#include <memory>

#include "VelloquartAtspi/GRef.h"
#include "VelloquartCore/Platform/AXElement.h"

namespace velloquart::atspi {

// The messaging time-out of one application element, shared by every handle obtained through it.
struct AtspiTimeoutScope {
    std::atomic<double> seconds{0};  // 0: libatspi's default
};

class AtspiElement final : public AXElement {
public:
    // `scope` is that of the application the element was obtained through; `isApplication` marks
    // the application element itself, whose time-out is the scope's.
    AtspiElement(GRef<AtspiAccessible> accessible, std::shared_ptr<AtspiTimeoutScope> scope, bool isApplication);

    AXAttributeResult copyAttributeValue(std::string_view attribute) const override;
    // AT-SPI has no batched read: the attributes are read one after another in one request's lock.
    // A batch whose element has gone, or whose application does not answer, fails as a whole.
    AXMultipleResult copyMultipleAttributeValues(std::span<const std::string> attributes) const override;
    AXActionNamesResult copyActionNames() const override;
    AXStatus performAction(std::string_view action) const override;
    AXStatus setAttributeValue(std::string_view attribute, const AXValue& value) const override;
    AXStatus setMessagingTimeout(double seconds) const override;
    // Same bus name and object path.
    bool isEqual(const AXElement& other) const override;

    AtspiAccessible* accessible() const { return accessible_.get(); }

private:
    double timeout() const;
    AXElementRef wrap(GRef<AtspiAccessible> accessible) const;

    GRef<AtspiAccessible> accessible_;
    std::shared_ptr<AtspiTimeoutScope> scope_;
    bool isApplication_;
    mutable std::atomic<double> ownTimeout_{0};  // 0: the application's
};

}  // namespace velloquart::atspi
