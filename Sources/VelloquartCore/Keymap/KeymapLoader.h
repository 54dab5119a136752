#pragma once
// Finds, reads and hands to the parser the keymap files of one application: the built-in folder's,
// then the user's.
#include "VelloquartCore/Keymap/Keymap.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velloquart {

class Folders;

class KeymapLoader {
public:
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

    // The built-in files are a few dozen kilobytes; a larger file is not read.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    static Locations locate(const Folders& folders);
    // The application's keymap for `prefix` ("excel"): what `load` makes of the located folders.
    static Keymap::Ptr bundled(const std::string& prefix, const Folders& folders);
    // "prefix.keys", then "prefix.*.keys" in name order, of each folder in turn; null when there
    // is none. Files that cannot be read are skipped, and added to `unreadable` when it is given.
    static Keymap::Ptr load(const Locations& locations, const std::string& prefix, const Folders& folders,
                            std::vector<UnreadableFile>* unreadable = nullptr);
    static Keymap::Ptr load(const std::vector<std::filesystem::path>& directories, const std::string& prefix,
                            const std::set<std::filesystem::path>& untrusted, const Folders& folders,
                            std::vector<UnreadableFile>* unreadable = nullptr);
    static std::optional<std::filesystem::path> devKeymapDirectory(const Folders& folders);
};

}  // namespace velloquart
