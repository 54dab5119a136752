#pragma once
// One node of a keymap's trie. Owned from the root down; the parent link does not own.
#include "VelloquartCore/Keymap/Step.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velloquart {

class KeyNode : public std::enable_shared_from_this<KeyNode> {
public:
    using Ptr = std::shared_ptr<KeyNode>;

    KeyNode(std::string key, std::string text);
    // Frees the subtree without recursion, whatever its depth.
    ~KeyNode();
    KeyNode(const KeyNode&) = delete;
    KeyNode& operator=(const KeyNode&) = delete;
    static Ptr make(std::string key, std::string text);

    const std::string& key() const { return key_; }
    std::string label;
    std::vector<Alternative> alternatives;
    bool sticky = false;
    int sourceLine = 0;

    const std::map<std::string, Ptr>& children() const { return children_; }
    const std::vector<std::string>& childOrder() const { return childOrder_; }
    Ptr parent() const { return parent_.lock(); }

    bool isLeaf() const { return children_.empty(); }
    std::vector<std::string> path() const;
    Ptr child(const std::string& key) const;
    // Stores the child under its upper-cased key (replacing one stored there) and becomes its parent.
    void add(const Ptr& child);
    std::vector<Ptr> orderedChildren() const;
    // Walks in pre-order and child order, without recursion.
    std::vector<Ptr> leaves();
    std::vector<Ptr> allNodes();

private:
    const std::string key_;
    std::map<std::string, Ptr> children_;
    std::vector<std::string> childOrder_;
    std::weak_ptr<KeyNode> parent_;
};

}  // namespace velloquart
