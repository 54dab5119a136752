#include "VelloquartCore/AXKit/AXLevels.h"

#include <utility>

namespace velloquart {
namespace {

enum Entry : std::size_t { kRole, kTitle, kDescription, kChildren };

std::vector<AXNode> elementsOf(const AXAttributeResult& entry) {
    std::vector<AXNode> out;
    if (const auto* list = entry.value ? std::get_if<std::vector<AXElementRef>>(&*entry.value) : nullptr) {
        for (const auto& ref : *list) {
            if (ref) out.emplace_back(ref);
        }
    }
    return out;
}

}  // namespace

bool lookLevelByLevel(const AXNode& root, int maxDepth,
                      const std::function<AXLevelVisit(const AXLevelElement& element)>& visit) {
    if (!root.el()) return true;
    const auto children = root.el()->copyAttributeValue("AXChildren");
    if (didNotAnswer(children.status)) return false;
    return lookLevelByLevel(elementsOf(AXAttributeResult{children.status, children.value}), maxDepth, visit);
}

bool lookLevelByLevel(std::vector<AXNode> level, int maxDepth,
                      const std::function<AXLevelVisit(const AXLevelElement& element)>& visit) {
    static const std::vector<std::string> attributes{"AXRole", "AXTitle", "AXDescription", "AXChildren"};
    for (int depth = 1; depth <= maxDepth && !level.empty(); ++depth) {
        std::vector<AXNode> below;
        for (auto& node : level) {
            if (!node.el()) continue;
            const auto read = node.el()->copyMultipleAttributeValues(attributes);
            if (didNotAnswer(read.status)) return false;
            if (read.status != AXStatus::success || read.entries.size() != attributes.size()) continue;
            AXLevelElement element{std::move(node),
                                   depth,
                                   textOf(read.entries[kRole].value),
                                   textOf(read.entries[kTitle].value),
                                   textOf(read.entries[kDescription].value),
                                   elementsOf(read.entries[kChildren])};
            const AXLevelVisit next = visit(element);
            if (next == AXLevelVisit::stop) return true;
            if (next == AXLevelVisit::descend) std::ranges::move(element.children, std::back_inserter(below));
        }
        level = std::move(below);
    }
    return true;
}

}  // namespace velloquart
