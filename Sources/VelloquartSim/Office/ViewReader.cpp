#include "VelloquartSim/Office/ViewReader.h"

#include <string_view>

#include "VelloquartSim/Office/TreeBuilder.h"

namespace velloquart::sim {
namespace {

std::optional<double> numberOf(const SimNode& node, std::string_view attribute) {
    const auto found = node.attributes.find(attribute);
    if (found == node.attributes.end()) return std::nullopt;
    if (const auto* d = std::get_if<double>(&found->second)) return *d;
    return std::nullopt;
}

decltype(ViewNode::value) valueOf(const SimNode& node) {
    const auto found = node.attributes.find("AXValue");
    if (found == node.attributes.end()) return {};
    if (const auto* s = std::get_if<std::string>(&found->second)) return *s;
    if (const auto* d = std::get_if<double>(&found->second)) return *d;
    if (const auto* b = std::get_if<bool>(&found->second)) return *b;
    return {};
}

bool enabled(const SimNode& node) {
    const auto found = node.attributes.find("AXEnabled");
    const bool* flag = found == node.attributes.end() ? nullptr : std::get_if<bool>(&found->second);
    return !flag || *flag;
}

}  // namespace

ViewNode readView(const SimNode& node) {
    ViewNode view;
    view.role = node.role();
    view.subrole = node.text("AXSubrole").value_or("");
    view.title = node.text("AXTitle").value_or("");
    view.description = node.text("AXDescription").value_or("");
    view.value = valueOf(node);
    view.minValue = numberOf(node, "AXMinValue");
    view.maxValue = numberOf(node, "AXMaxValue");
    view.frame = TreeBuilder::frameOf(node);
    view.enabled = enabled(node);
    view.isDefault = node.behaviour.isDefault;
    view.opensPopup = node.behaviour.popup != nullptr;
    view.children.reserve(node.children().size());
    for (const auto& child : node.children()) view.children.push_back(readView(*child));
    return view;
}

}  // namespace velloquart::sim
