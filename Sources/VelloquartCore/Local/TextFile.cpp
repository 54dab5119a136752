#include "VelloquartCore/Local/TextFile.h"

#include "VelloquartCore/Local/FileDescriptor.h"
#include "VelloquartCore/Text/Utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace velloquart {
namespace {

FileText failed(std::string why) { return {std::nullopt, std::move(why)}; }

std::string reasonOf(int error) {
    switch (error) {
        case ENOENT: return "no such file";
        case EACCES:
        case EPERM: return "permission denied";
        case EISDIR: return "is a folder";
        case ELOOP: return "too many levels of links";
        default: return std::strerror(error);
    }
}

}  // namespace

FileText readTextFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // NOTE: O_NONBLOCK so that opening a FIFO with no writer returns at once instead of waiting for one;
    // the type is then checked on the open descriptor, so nothing can be swapped in between.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) return failed(reasonOf(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return failed(reasonOf(errno));
    if (S_ISDIR(info.st_mode)) return failed("is a folder");
    if (!S_ISREG(info.st_mode)) return failed("not a regular file");
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return failed(tooLarge);

    // The size may change while we read; read at most one byte past the limit to notice.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) return failed(tooLarge);
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
        }
        const auto got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failed(reasonOf(errno));
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) return failed(tooLarge);
    bytes.resize(filled);
    if (!text::isValidUtf8(bytes)) return failed("not UTF-8 text");
    // A byte-order mark is an encoding detail, not text.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    return {std::move(bytes), {}};
}

}  // namespace velloquart
