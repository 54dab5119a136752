#include "VelloquartCore/SequenceEngine/SequenceEngine.h"

#include "VelloquartCore/Text/Canonical.h"
#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/Join.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace velloquart {

SequenceEngine::Outcome::Outcome(Kind kind, std::vector<std::string> path, std::string letters)
    : kind_(kind), path_(std::move(path)), letters_(std::move(letters)) {}

SequenceEngine::Outcome SequenceEngine::Outcome::descended(std::vector<std::string> path) {
    return {Kind::descended, std::move(path), {}};
}

SequenceEngine::Outcome SequenceEngine::Outcome::execute(std::vector<std::string> path) {
    return {Kind::execute, std::move(path), {}};
}

SequenceEngine::Outcome SequenceEngine::Outcome::pending(std::string letters) {
    return {Kind::pending, {}, std::move(letters)};
}

SequenceEngine::Outcome SequenceEngine::Outcome::invalid(std::string letters) {
    return {Kind::invalid, {}, std::move(letters)};
}

std::string SequenceEngine::Outcome::description() const {
    std::string out;
    std::string payload;
    switch (kind_) {
        case Kind::descended: out = "descended"; break;
        case Kind::execute: out = "execute"; break;
        case Kind::pending: out = "pending"; break;
        case Kind::invalid: out = "invalid"; break;
    }
    if (kind_ == Kind::descended || kind_ == Kind::execute) {
        payload = text::join(path_, " ");
    } else {
        payload = letters_;
    }
    if (!payload.empty()) out += ' ' + payload;
    return out;
}

SequenceEngine::SequenceEngine(Keymap::Ptr keymap) : keymap_(std::move(keymap)) {
    if (!keymap_) throw std::invalid_argument("SequenceEngine needs a keymap");
    current_ = keymap_->root();
}

SequenceEngine::Outcome SequenceEngine::input(std::string_view key) {
    // Keys are stored composed; a key that arrives decomposed is the same key.
    std::string candidate = buffer_ + text::uppercased(text::composed(key));
    const auto& children = current_->children();
    if (const auto it = children.find(candidate); it != children.end()) {
        buffer_.clear();
        const KeyNode::Ptr& child = it->second;
        if (!child->isLeaf()) {
            current_ = child;
            return Outcome::descended(child->path());
        }
        // A sticky node keeps the engine on itself so that the next key picks another of its
        // children; a sticky (repeatable) leaf keeps it on the leaf's parent, so that the same keys
        // run the leaf again and its siblings stay in reach.
        stays_ = current_->sticky || child->sticky;
        if (!stays_) current_ = child;
        return Outcome::execute(child->path());
    }
    const auto& order = current_->childOrder();
    const bool begins =
        std::any_of(order.begin(), order.end(), [&](const std::string& k) { return k.starts_with(candidate); });
    if (begins) {
        buffer_ = candidate;
        return Outcome::pending(std::move(candidate));
    }
    buffer_.clear();
    return Outcome::invalid(std::move(candidate));
}

bool SequenceEngine::back() {
    if (!buffer_.empty()) {
        buffer_.clear();
        return true;
    }
    if (auto parent = current_->parent()) {
        current_ = std::move(parent);
        return true;
    }
    return false;
}

void SequenceEngine::reset() {
    current_ = keymap_->root();
    buffer_.clear();
}

std::vector<std::string> SequenceEngine::typed() const {
    auto keys = current_->path();
    if (!buffer_.empty()) keys.push_back(buffer_);
    return keys;
}

bool SequenceEngine::shouldEndAfterExecute() const { return !stays_; }

KeyNode::Ptr SequenceEngine::node(const std::vector<std::string>& path) const { return keymap_->node(path); }

}  // namespace velloquart
