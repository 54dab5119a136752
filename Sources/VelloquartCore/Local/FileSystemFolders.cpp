#include "VelloquartCore/Local/FileSystemFolders.h"

#include "VelloquartCore/Local/TextFile.h"

#include <cstdlib>
#include <system_error>

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace velloquart {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> executablePath() {
#ifdef __APPLE__
    char buffer[4096];
    uint32_t size = sizeof buffer;
    if (_NSGetExecutablePath(buffer, &size) != 0) return std::nullopt;
    std::error_code error;
    auto path = fs::canonical(buffer, error);
#else
    std::error_code error;
    auto path = fs::read_symlink("/proc/self/exe", error);
#endif
    if (error) return std::nullopt;
    return path;
}

std::optional<fs::path> installedResourceFolder() {
    const auto exe = executablePath();
    if (!exe) return std::nullopt;
    const fs::path folder = exe->parent_path().parent_path() / "share" / "velloquart";
    std::error_code error;
    if (!fs::is_directory(folder, error)) return std::nullopt;
    return folder;
}

std::optional<fs::path> userSupport() {
    const char* home = std::getenv("HOME");
#ifdef __APPLE__
    if (!home || !*home) return std::nullopt;
    return fs::path(home) / "Library" / "Application Support";
#else
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data);
    if (!home || !*home) return std::nullopt;
    return fs::path(home) / ".local" / "share";
#endif
}

}  // namespace

FileSystemFolders::FileSystemFolders(std::optional<fs::path> resourceFolder, std::optional<fs::path> userSupportFolder,
                                     fs::path developmentKeymapFolder)
    : resourceFolder_(std::move(resourceFolder)),
      userSupportFolder_(std::move(userSupportFolder)),
      developmentKeymapFolder_(std::move(developmentKeymapFolder)) {}

FileSystemFolders FileSystemFolders::forThisProgram() {
    return FileSystemFolders(installedResourceFolder(), userSupport(), fs::path(VELLOQUART_DEV_KEYMAP_DIR));
}

bool FileSystemFolders::exists(const fs::path& path) const {
    std::error_code error;
    return fs::exists(path, error);
}

std::vector<std::string> FileSystemFolders::list(const fs::path& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

FileText FileSystemFolders::readUtf8(const fs::path& file, std::size_t maxBytes) const {
    return readTextFile(file, maxBytes);
}

}  // namespace velloquart
