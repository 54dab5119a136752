#include "VelloquartCore/Keymap/KeyNode.h"

#include "VelloquartCore/Text/CaseMapping.h"

#include <algorithm>

namespace velloquart {

KeyNode::KeyNode(std::string key, std::string text) : label(std::move(text)), key_(std::move(key)) {}

KeyNode::~KeyNode() {
    // Children whose last owner we are are taken apart here, one level at a time on a list of our
    // own, instead of each destructor freeing the level below it.
    std::vector<Ptr> pending;
    const auto takeChildren = [&](KeyNode& node) {
        for (auto& [key, child] : node.children_) pending.push_back(std::move(child));
        node.children_.clear();
    };
    takeChildren(*this);
    while (!pending.empty()) {
        Ptr node = std::move(pending.back());
        pending.pop_back();
        if (node.use_count() == 1) takeChildren(*node);
    }
}

KeyNode::Ptr KeyNode::make(std::string key, std::string text) {
    return std::make_shared<KeyNode>(std::move(key), std::move(text));
}

std::vector<std::string> KeyNode::path() const {
    std::vector<std::string> keys;
    for (const KeyNode* node = this; node && !node->key_.empty();) {
        keys.push_back(node->key_);
        auto up = node->parent_.lock();
        node = up.get();  // the tree above keeps the parent alive while we walk it
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

KeyNode::Ptr KeyNode::child(const std::string& key) const {
    // Stored keys are upper case, so a key found as given needs no case mapping.
    if (const auto direct = children_.find(key); direct != children_.end()) return direct->second;
    const auto it = children_.find(text::uppercased(key));
    return it == children_.end() ? nullptr : it->second;
}

void KeyNode::add(const Ptr& child) {
    child->parent_ = weak_from_this();
    std::string key = text::uppercased(child->key_);
    auto [it, inserted] = children_.try_emplace(key, child);
    if (inserted) {
        childOrder_.push_back(std::move(key));
    } else {
        it->second = child;  // a replaced child keeps its place in the order
    }
}

std::vector<KeyNode::Ptr> KeyNode::orderedChildren() const {
    std::vector<Ptr> out;
    out.reserve(childOrder_.size());
    for (const auto& key : childOrder_) {
        if (auto it = children_.find(key); it != children_.end()) out.push_back(it->second);
    }
    return out;
}

std::vector<KeyNode::Ptr> KeyNode::allNodes() {
    std::vector<Ptr> out;
    std::vector<Ptr> pending{shared_from_this()};
    while (!pending.empty()) {
        Ptr node = std::move(pending.back());
        pending.pop_back();
        // Pushed in reverse, so the first child comes off the stack first.
        for (auto key = node->childOrder_.rbegin(); key != node->childOrder_.rend(); ++key) {
            pending.push_back(node->children_.at(*key));
        }
        out.push_back(std::move(node));
    }
    return out;
}

std::vector<KeyNode::Ptr> KeyNode::leaves() {
    auto nodes = allNodes();
    std::erase_if(nodes, [](const Ptr& node) { return !node->isLeaf() || node->key_.empty(); });
    return nodes;
}

}  // namespace velloquart
