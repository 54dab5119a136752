#pragma once
// One application's keymap: the trie of key sequences, chords, unsafe controls and parse issues.
// Built by one thread; read-only (and safe to share between threads) once parsing returns.
#include "VelloquartCore/Keymap/KeyNode.h"
#include "VelloquartCore/Keymap/KeymapIssue.h"
#include "VelloquartCore/Keymap/Step.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velloquart {

class Folders;

class Keymap {
public:
    using Ptr = std::shared_ptr<Keymap>;

    explicit Keymap(std::string appName);

    const std::string& appName() const { return appName_; }
    const KeyNode::Ptr& root() const { return root_; }
    std::vector<std::string> bundleIDs;
    std::map<std::string, KeyNode::Ptr> chords;  // by canonical combination
    std::set<std::string> unsafe;                // normalised "tab>control" keys
    std::vector<KeymapIssue> issues;
    std::optional<std::string> appNameOverride;
    std::string currentFile;

    // No KeyTip sequence needs more than a handful of keys; a longer one is reported, not built,
    // so that no walk over the trie can be made arbitrarily deep.
    static constexpr std::size_t kMaxSequenceKeys = 12;
    // Office shows its dialogs within a few seconds; `check` reports a longer wait.
    static constexpr std::int64_t kMaxWaitMs = 10'000;
    // The built-in files are a few dozen kilobytes; a larger file is not read.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // --- Parsing (never fails; problems end up in `issues`)
    // Text whose sections begin with "@file NAME" lines (" @untrusted" at the end drops script steps).
    static Ptr parse(std::string_view text, const std::string& name);
    // One keymap file. Its trust travels beside its text, so no name or content can change it.
    struct SourceFile {
        std::string name;
        std::string text;
        bool untrusted = false;
    };
    // The files in order, each numbered from its own first line; "@file" lines are plain text here.
    static Ptr parse(const std::vector<SourceFile>& files, const std::string& name);
    // The columns of one trimmed entry line, as views into it; the last begins with the operator.
    static std::vector<std::string_view> splitColumns(std::string_view line);
    // Byte offset of the one-character operator ("=" or ">") of an entry's text.
    static std::optional<std::size_t> findOperator(std::string_view text);
    static std::optional<Step> parseStep(std::string_view text);
    static std::string normalizeCombo(std::string_view text);
    static std::string unsafeKey(std::string_view path);
    void validatePrefixes();

    // --- Loading
    // The two places keymap files come from; the user's folder is untrusted.
    struct Locations {
        std::optional<std::filesystem::path> builtIn;
        std::optional<std::filesystem::path> user;
    };
    // A keymap file that was skipped: the application goes on without it, `check` reports it.
    struct UnreadableFile {
        std::filesystem::path path;
        std::string reason;
    };
    static Locations locate(const Folders& folders);
    static Ptr bundled(const std::string& prefix, const Folders& folders);
    static Ptr load(const Locations& locations, const std::string& prefix, const Folders& folders,
                    std::vector<UnreadableFile>* unreadable = nullptr);
    static std::optional<std::filesystem::path> devKeymapDirectory(const Folders& folders);
    static Ptr load(const std::vector<std::filesystem::path>& directories, const std::string& prefix,
                    const std::set<std::filesystem::path>& untrusted, const Folders& folders,
                    std::vector<UnreadableFile>* unreadable = nullptr);

    // --- Lookups
    KeyNode::Ptr node(const std::vector<std::string>& keys) const;
    KeyNode::Ptr resolve(const std::vector<std::string>& letters) const;
    std::string displayName() const { return appNameOverride.value_or(appName_); }

private:
    const std::string appName_;
    const KeyNode::Ptr root_;
};

}  // namespace velloquart
