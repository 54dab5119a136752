#pragma once
// One application's keymap: the trie of key sequences, chords, unsafe controls and parse issues.
// KeymapParser fills it in and hands it out read-only; from then on it never changes and is shared
// freely between threads.
#include "VelloquartCore/Keymap/KeyNode.h"
#include "VelloquartCore/Keymap/KeymapIssue.h"
#include "VelloquartCore/Keymap/UnsafeControl.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velloquart {

class Keymap {
public:
    using Ptr = std::shared_ptr<const Keymap>;

    explicit Keymap(std::string appName);

    const std::string& appName() const { return appName_; }
    const KeyNode::Ptr& root() const { return root_; }
    std::vector<std::string> bundleIDs;
    std::map<std::string, KeyNode::Ptr> chords;  // by canonical combination
    std::set<UnsafeControl> unsafe;              // controls never to open through accessibility
    std::vector<KeymapIssue> issues;
    std::optional<std::string> appNameOverride;
    std::string lastFile;  // the file the last line read came from

    KeyNode::Ptr node(const std::vector<std::string>& keys) const;
    KeyNode::Ptr resolve(const std::vector<std::string>& letters) const;
    std::string displayName() const { return appNameOverride.value_or(appName_); }

private:
    const std::string appName_;
    const KeyNode::Ptr root_;
};

}  // namespace velloquart
