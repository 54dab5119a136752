#pragma once
// A file written under a temporary name in its destination's folder and renamed over the destination
// once complete. The temporary file is always a new one, and the rename replaces whatever has the
// destination's name, a link included, without following it. A write that fails leaves no file
// behind, and what was at the destination stays as it was.
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "VelloquartCore/Local/FileDescriptor.h"

namespace velloquart {

class ReplacingFile {
public:
    // What writes the bytes to the open file: ::write, or one that fails, for tests.
    using WriteCall = ssize_t (*)(int fd, const void* bytes, std::size_t count);

    explicit ReplacingFile(std::filesystem::path destination, WriteCall writeCall = ::write);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Removes the temporary file unless it was put in place.
    ~ReplacingFile();

    // False once anything has failed; from then on nothing is written.
    bool write(const void* bytes, std::size_t count);
    // Puts the file in place, once. None when it is there; otherwise why not, with the destination's
    // name and the system's reason ("No space left on device").
    std::optional<std::string> commit();

private:
    std::filesystem::path destination_;
    std::filesystem::path temporary_;  // empty when there is none to remove
    FileDescriptor fd_;
    WriteCall writeCall_;
    int error_ = 0;  // the first failure's errno
};

}  // namespace velloquart
