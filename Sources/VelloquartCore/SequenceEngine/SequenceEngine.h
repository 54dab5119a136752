#pragma once
// Follows the user through a keymap's trie one typed key at a time during a KeyTip session.
// Not thread-safe: one session's engine is created, fed and read on the controller's work queue.
#include "VelloquartCore/Keymap/KeyNode.h"
#include "VelloquartCore/Keymap/Keymap.h"

#include <string>
#include <string_view>
#include <vector>

namespace velloquart {

class SequenceEngine {
public:
    // What one key did.
    class Outcome {
    public:
        enum class Kind {
            descended,  // entered a node with children; payload: its path
            execute,    // selected a leaf for the caller to perform; payload: its path
            pending,    // began a multi-letter key; payload: the letters so far
            invalid,    // matched nothing; payload: the letters that matched nothing
        };

        static Outcome descended(std::vector<std::string> path);
        static Outcome execute(std::vector<std::string> path);
        static Outcome pending(std::string letters);
        static Outcome invalid(std::string letters);

        Kind kind() const { return kind_; }
        // The node's path for descended and execute; empty otherwise.
        const std::vector<std::string>& path() const { return path_; }
        // The letters for pending and invalid; empty otherwise.
        const std::string& letters() const { return letters_; }

        // "descended H", "execute H O I", "pending F", "invalid FX"; just the case name when the payload is empty.
        std::string description() const;

        bool operator==(const Outcome&) const = default;

    private:
        Outcome(Kind kind, std::vector<std::string> path, std::string letters);

        Kind kind_;
        std::vector<std::string> path_;
        std::string letters_;
    };

    // Starts at the keymap's root with an empty buffer. The keymap must not be null.
    explicit SequenceEngine(Keymap::Ptr keymap);

    Outcome input(std::string_view key);
    // Drops the buffered letters, or else steps up to the parent; false at the root with nothing buffered.
    bool back();
    void reset();

    // The keys to show as typed: the current path, then the buffered letters if any.
    std::vector<std::string> typed() const;
    // Read right after an execute: the session goes on only when the engine stayed where it was,
    // on a sticky node or on the parent of a sticky leaf.
    bool shouldEndAfterExecute() const;
    KeyNode::Ptr node(const std::vector<std::string>& path) const;

    const KeyNode::Ptr& current() const { return current_; }
    // Upper-case letters of a multi-letter key not yet complete; always a proper prefix of a key of `current`.
    const std::string& buffer() const { return buffer_; }
    const Keymap::Ptr& keymap() const { return keymap_; }

private:
    const Keymap::Ptr keymap_;
    KeyNode::Ptr current_;
    std::string buffer_;
    bool stays_ = false;  // after the last execute: the engine stayed where it was
};

}  // namespace velloquart
