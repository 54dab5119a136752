#pragma once
// Folders on the local file system. `forThisProgram()` gives the real locations; tests pass their own.
#include "VelloquartCore/Platform/Folders.h"

namespace velloquart {

class FileSystemFolders final : public Folders {
public:
    FileSystemFolders(std::optional<std::filesystem::path> resourceFolder,
                      std::optional<std::filesystem::path> userSupportFolder,
                      std::filesystem::path developmentKeymapFolder);

    // Resources in share/velloquart beside the executable's prefix (an installed layout); the user's
    // folder is $XDG_DATA_HOME (~/.local/share), or ~/Library/Application Support on macOS.
    static FileSystemFolders forThisProgram();

    std::optional<std::filesystem::path> resourceFolder() const override { return resourceFolder_; }
    std::optional<std::filesystem::path> userSupportFolder() const override { return userSupportFolder_; }
    std::filesystem::path developmentKeymapFolder() const override { return developmentKeymapFolder_; }
    bool exists(const std::filesystem::path& path) const override;
    std::vector<std::string> list(const std::filesystem::path& folder) const override;
    FileText readUtf8(const std::filesystem::path& file, std::size_t maxBytes) const override;

private:
    std::optional<std::filesystem::path> resourceFolder_;
    std::optional<std::filesystem::path> userSupportFolder_;
    std::filesystem::path developmentKeymapFolder_;
};

}  // namespace velloquart
