#include "VelloquartCore/Local/ReplacingFile.h"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

namespace velloquart {
namespace {

// Names are drawn at random; a clash with a file already there only costs another draw.
constexpr int kNameDraws = 16;

std::string randomSuffix() {
    std::array<char, 9> hex{};
    std::snprintf(hex.data(), hex.size(), "%08x", std::random_device{}());
    return hex.data();
}

}  // namespace

ReplacingFile::ReplacingFile(std::filesystem::path destination, WriteCall writeCall)
    : destination_(std::move(destination)), writeCall_(writeCall) {
    const std::string hidden = "." + destination_.filename().string() + ".";
    for (int draw = 0; draw < kNameDraws && !fd_.isOpen(); ++draw) {
        temporary_ = destination_.parent_path() / (hidden + randomSuffix());
        // O_EXCL: a new file or none; a link or anything else already under that name is never opened.
        fd_.reset(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!fd_.isOpen() && errno != EEXIST) break;
    }
    if (!fd_.isOpen()) {
        error_ = errno;
        temporary_.clear();
    }
}

ReplacingFile::~ReplacingFile() {
    fd_.reset();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool ReplacingFile::write(const void* bytes, std::size_t count) {
    const auto* at = static_cast<const char*>(bytes);
    while (error_ == 0 && count > 0) {
        const ssize_t written = writeCall_(fd_.get(), at, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error_ = written < 0 ? errno : EIO;
            break;
        }
        at += written;
        count -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
}

std::optional<std::string> ReplacingFile::commit() {
    // Some file systems report a full disk only when the file is closed.
    if (fd_.isOpen() && ::close(fd_.release()) != 0 && error_ == 0) error_ = errno;
    if (error_ == 0 && ::rename(temporary_.c_str(), destination_.c_str()) != 0) error_ = errno;
    if (error_ != 0) return "cannot write '" + destination_.string() + "': " + std::generic_category().message(error_);
    temporary_.clear();
    return std::nullopt;
}

}  // namespace velloquart
