#include "VelloquartSim/Office/SimNode.h"

#include <algorithm>

namespace velloquart::sim {

void SimNode::insert(std::size_t index, Ref child) {
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
}

void SimNode::remove(const SimNode& child) {
    if (const auto removed = release(child)) removed->markRemoved();
}

SimNode::Ref SimNode::release(const SimNode& child) {
    const auto found =
        std::find_if(children_.begin(), children_.end(), [&](const Ref& c) { return c.get() == &child; });
    if (found == children_.end()) return nullptr;
    Ref released = std::move(*found);
    children_.erase(found);
    released->parent_ = nullptr;
    return released;
}

void SimNode::markRemoved() {
    alive_ = false;
    parent_ = nullptr;
    for (const auto& child : children_) child->markRemoved();
}

std::optional<std::string> SimNode::text(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end()) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&found->second)) return *s;
    return std::nullopt;
}

std::string SimNode::label() const {
    if (auto title = text("AXTitle"); title && !title->empty()) return *title;
    if (auto description = text("AXDescription")) {
        if (description->ends_with(':')) description->pop_back();
        if (!description->empty()) return *description;
    }
    return text("AXHelp").value_or("");
}

SimNode::Ref SimNode::find(const std::function<bool(const SimNode&)>& test) {
    if (test(*this)) return shared_from_this();
    for (const auto& child : children_) {
        if (auto found = child->find(test)) return found;
    }
    return nullptr;
}

void SimNode::visit(const std::function<void(SimNode&)>& action) {
    action(*this);
    for (const auto& child : children_) child->visit(action);
}

}  // namespace velloquart::sim
