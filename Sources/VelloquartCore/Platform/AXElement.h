#pragma once
// One accessibility element of another process (an AXUIElement). Every request is synchronous and
// may block until the target answers or the messaging time-out passes.
// Thread-safe: a handle may be used from any thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "VelloquartCore/Platform/AXStatus.h"
#include "VelloquartCore/Platform/AXValue.h"

namespace velloquart {

// One attribute read: on success the value, otherwise the reason there is none.
struct AXAttributeResult {
    AXStatus status = AXStatus::failure;
    std::optional<AXValue> value;  // present exactly when status is success
};

// A batched read: on success one entry per requested attribute, in request order; an entry that
// could not be read carries its own status and no value.
struct AXMultipleResult {
    AXStatus status = AXStatus::failure;
    std::vector<AXAttributeResult> entries;
};

struct AXActionNamesResult {
    AXStatus status = AXStatus::failure;
    std::vector<std::string> names;
};

class AXElement {
public:
    virtual ~AXElement() = default;

    virtual AXAttributeResult copyAttributeValue(std::string_view attribute) const = 0;
    virtual AXMultipleResult copyMultipleAttributeValues(std::span<const std::string> attributes) const = 0;
    virtual AXActionNamesResult copyActionNames() const = 0;
    virtual AXStatus performAction(std::string_view action) const = 0;
    virtual AXStatus setAttributeValue(std::string_view attribute, const AXValue& value) const = 0;
    // How long a request waits for the target before it gives up with cannotComplete. Set on an
    // application element it holds too for every handle obtained through that one (children,
    // attribute values …) that sets none of its own; set on another element, for the requests through
    // this handle only, until zero hands it back. Other handles of the same application keep theirs.
    virtual AXStatus setMessagingTimeout(double seconds) const = 0;
    // Whether both handles denote the same element; separately fetched handles of one element are equal.
    virtual bool isEqual(const AXElement& other) const = 0;
};

}  // namespace velloquart
