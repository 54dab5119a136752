#include "VelloquartCore/AXKit/AXNode.h"

#include <cmath>

namespace velloquart {

std::optional<AXValue> AXNode::attr(std::string_view attribute) const {
    if (!el_) return std::nullopt;
    auto result = el_->copyAttributeValue(attribute);
    if (result.status != AXStatus::success) return std::nullopt;
    return std::move(result.value);
}

std::string textOf(const std::optional<AXValue>& value) {
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string();
}

std::string AXNode::string(std::string_view attribute) const { return textOf(attr(attribute)); }

std::optional<AXNode> AXNode::element(std::string_view attribute) const {
    auto value = attr(attribute);
    auto* ref = value ? std::get_if<AXElementRef>(&*value) : nullptr;
    if (!ref || !*ref) return std::nullopt;
    return AXNode(std::move(*ref));
}

std::vector<AXNode> AXNode::elements(std::string_view attribute) const {
    std::vector<AXNode> out;
    auto value = attr(attribute);
    if (auto* list = value ? std::get_if<std::vector<AXElementRef>>(&*value) : nullptr) {
        for (auto& ref : *list) {
            if (ref) out.emplace_back(std::move(ref));
        }
    }
    return out;
}

std::optional<std::int64_t> AXNode::intValue() const {
    const auto value = attr("AXValue");
    if (!value) return std::nullopt;
    if (const auto* flag = std::get_if<bool>(&*value)) return *flag ? 1 : 0;
    if (const auto* number = std::get_if<double>(&*value)) {
        if (std::isfinite(*number) && std::trunc(*number) == *number && std::fabs(*number) < 9.2e18) {
            return static_cast<std::int64_t>(*number);
        }
    }
    return std::nullopt;
}

std::optional<std::string> AXNode::stringValue() const {
    auto value = attr("AXValue");
    if (auto* text = value ? std::get_if<std::string>(&*value) : nullptr) return std::move(*text);
    return std::nullopt;
}

bool AXNode::enabled() const {
    const auto value = attr("AXEnabled");
    const auto* flag = value ? std::get_if<bool>(&*value) : nullptr;
    return flag ? *flag : true;
}

std::optional<AXRect> frameOf(const std::optional<AXValue>& position, const std::optional<AXValue>& size) {
    const auto* point = position ? std::get_if<AXPoint>(&*position) : nullptr;
    const auto* extent = size ? std::get_if<AXSize>(&*size) : nullptr;
    if (!point || !extent) return std::nullopt;
    return AXRect{point->x, point->y, extent->width, extent->height};
}

std::optional<AXRect> AXNode::frame() const {
    // The size is asked for only when the position can make a frame: one request, not two.
    const auto position = attr("AXPosition");
    if (!position || !std::holds_alternative<AXPoint>(*position)) return std::nullopt;
    return frameOf(position, attr("AXSize"));
}

std::vector<std::string> AXNode::actions() const {
    if (!el_) return {};
    auto result = el_->copyActionNames();
    if (result.status != AXStatus::success) return {};
    return std::move(result.names);
}

std::string_view withoutTrailingColon(std::string_view desc) {
    if (desc.ends_with(':')) desc.remove_suffix(1);
    return desc;
}

std::string labelOf(const std::string& title, const std::string& desc, const std::string& help) {
    if (!title.empty()) return title;
    if (const auto described = withoutTrailingColon(desc); !described.empty()) return std::string(described);
    return help;
}

std::string AXNode::name() const {
    // Read lazily: each label is a request of its own.
    if (auto title = this->title(); !title.empty()) return title;
    if (const auto desc = this->desc(); !withoutTrailingColon(desc).empty())
        return std::string(withoutTrailingColon(desc));
    return help();
}

bool AXNode::perform(std::string_view action) const { return el_ && el_->performAction(action) == AXStatus::success; }

bool AXNode::isGone() const { return el_ && el_->copyAttributeValue("AXRole").status == AXStatus::invalidUIElement; }

AXStatus AXNode::performWithin(std::string_view action, double seconds) const {
    if (!el_) return AXStatus::failure;
    (void)el_->setMessagingTimeout(seconds);
    const AXStatus status = el_->performAction(action);
    (void)el_->setMessagingTimeout(0);
    return status;
}

void AXNode::setAttribute(std::string_view attribute, const AXValue& value) const {
    if (el_) (void)el_->setAttributeValue(attribute, value);
}

std::optional<AXNode> AXNode::first(int maxDepth, const Predicate& where) const {
    if (where(*this)) return *this;
    if (maxDepth <= 0) return std::nullopt;
    for (const auto& child : children()) {
        if (auto found = child.first(maxDepth - 1, where)) return found;
    }
    return std::nullopt;
}

void AXNode::collect(int maxDepth, const Predicate& where, std::vector<AXNode>& out) const {
    if (where(*this)) out.push_back(*this);
    if (maxDepth <= 0) return;
    for (const auto& child : children()) child.collect(maxDepth - 1, where, out);
}

std::vector<AXNode> AXNode::all(int maxDepth, const Predicate& where) const {
    std::vector<AXNode> out;
    collect(maxDepth, where, out);
    return out;
}

bool AXNode::isSameElement(const AXNode& other) const {
    if (!el_ || !other.el_) return el_ == other.el_;
    return el_->isEqual(*other.el_);
}

std::string AXNode::description() const { return role() + " '" + name() + "'"; }

}  // namespace velloquart
