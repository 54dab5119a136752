#pragma once
// The file-system facts keymap loading needs: where the resources and the user's data live,
// folder listings and UTF-8 file contents.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velloquart {

// A whole file read as text, or why it could not be.
struct FileText {
    std::optional<std::string> text;  // the content, a UTF-8 byte-order mark removed
    // Otherwise, in a few words: "no such file", "permission denied", "is a folder",
    // "not a regular file", "larger than 1048576 bytes", "not UTF-8 text", or the system's reason.
    std::string whyNot;
};

class Folders {
public:
    virtual ~Folders() = default;

    // The program's resource folder, when it has one (an installed program).
    virtual std::optional<std::filesystem::path> resourceFolder() const = 0;
    // The user's application-support folder, when there is one.
    virtual std::optional<std::filesystem::path> userSupportFolder() const = 0;
    // Where the built-in keymaps lie in a build tree (recorded at build time).
    virtual std::filesystem::path developmentKeymapFolder() const = 0;
    virtual bool exists(const std::filesystem::path& path) const = 0;
    // The names (not paths) of a folder's entries; empty when it cannot be listed.
    virtual std::vector<std::string> list(const std::filesystem::path& folder) const = 0;
    // The whole file as UTF-8 text, or why it cannot be read (not a regular file, larger than
    // `maxBytes`, not UTF-8 …).
    virtual FileText readUtf8(const std::filesystem::path& file, std::size_t maxBytes) const = 0;
};

}  // namespace velloquart
