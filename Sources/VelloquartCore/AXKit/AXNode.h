#pragma once
// One accessibility element with neutral reads: a failed or mistyped read yields "", nothing, an
// empty list or (for enabled) true. Nothing is cached; every read is a fresh request.
// Thread-safe as far as the element handle is; holds no state of its own.
#include "VelloquartCore/AXKit/AXRect.h"
#include "VelloquartCore/Platform/AXElement.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velloquart {

struct ControlRef;

class AXNode {
public:
    using Predicate = std::function<bool(const AXNode&)>;

    explicit AXNode(AXElementRef el) : el_(std::move(el)) {}
    const AXElementRef& el() const { return el_; }

    std::optional<AXValue> attr(std::string_view attribute) const;
    std::string string(std::string_view attribute) const;
    std::optional<AXNode> element(std::string_view attribute) const;
    std::vector<AXNode> elements(std::string_view attribute) const;

    std::string role() const { return string("AXRole"); }
    std::string subrole() const { return string("AXSubrole"); }
    std::string title() const { return string("AXTitle"); }
    std::string desc() const { return string("AXDescription"); }
    std::string help() const { return string("AXHelp"); }
    std::string identifier() const { return string("AXIdentifier"); }
    std::optional<std::int64_t> intValue() const;
    std::optional<std::string> stringValue() const;
    bool enabled() const;
    std::vector<AXNode> children() const { return elements("AXChildren"); }
    std::optional<AXNode> parent() const { return element("AXParent"); }
    std::optional<AXRect> frame() const;
    std::vector<std::string> actions() const;
    // The label a user reads: title, else description without one trailing ":", else help.
    std::string name() const;

    bool perform(std::string_view action) const;
    // Whether the element has left the application's tree (a stale handle); one request.
    bool isGone() const;
    bool press() const { return perform("AXPress"); }
    bool showMenu() const { return perform("AXShowMenu"); }
    // Performs the action waiting at most `seconds` for the answer, then leaves this handle's requests
    // to the application's time-out again; the platform's status.
    AXStatus performWithin(std::string_view action, double seconds) const;
    // The status is not reported: callers set focus and selections on a best-effort basis.
    void setAttribute(std::string_view attribute, const AXValue& value) const;

    // Pre-order searches; this element is depth 0 and `maxDepth` levels below it are tested.
    std::optional<AXNode> first(int maxDepth, const Predicate& where) const;
    std::vector<AXNode> all(int maxDepth, const Predicate& where) const;

    bool isSameElement(const AXNode& other) const;
    // Whether this element is the control `ref` names, reading its labels now (occurrence aside).
    bool matches(const ControlRef& ref) const;

    // "AXButton 'Bold'".
    std::string description() const;

private:
    void collect(int maxDepth, const Predicate& where, std::vector<AXNode>& out) const;

    AXElementRef el_;
};

// A description names a control without the colon that Office puts after some of them ("Font Size:").
std::string_view withoutTrailingColon(std::string_view desc);
// The label rule shared by live elements and snapshots.
std::string labelOf(const std::string& title, const std::string& desc, const std::string& help);
// The text of a value read, or "" when there is none or it is no text (the neutral read).
std::string textOf(const std::optional<AXValue>& value);
// The frame rule shared by live elements and snapshots: the rectangle that AXPosition and AXSize
// give, or nothing unless both were read as a point and a size.
std::optional<AXRect> frameOf(const std::optional<AXValue>& position, const std::optional<AXValue>& size);

}  // namespace velloquart
