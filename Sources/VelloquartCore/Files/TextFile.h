#pragma once
// Reading a whole text file from the local file system, safely: only regular files (links
// followed), never more than a stated size, and UTF-8 only. A file named by a user may be a FIFO,
// a device or a link to /dev/zero; reading such a thing would hang or grow without end.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velloquart {

struct TextFile {
    // The content when it could be read (a UTF-8 byte-order mark removed) …
    std::optional<std::string> text;
    // … otherwise why not, in a few words: "no such file", "permission denied", "is a folder",
    // "not a regular file", "larger than 1048576 bytes", "not UTF-8 text", or the system's reason.
    std::string whyNot;

    static TextFile read(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace velloquart
