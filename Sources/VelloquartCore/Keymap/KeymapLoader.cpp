#include "VelloquartCore/Keymap/KeymapLoader.h"

#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Platform/Folders.h"

#include <algorithm>

namespace velloquart {
namespace fs = std::filesystem;

namespace {

// The main file first, then the extra files "prefix.*.keys" by code point.
std::vector<std::string> keymapFiles(std::vector<std::string> names, const std::string& prefix) {
    const std::string main = prefix + ".keys";
    const std::string extra = prefix + ".";
    std::erase_if(names, [&](const std::string& name) {
        return name != main && !(name.starts_with(extra) && name.ends_with(".keys"));
    });
    // UTF-8 byte order is code point order.
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        if ((a == main) != (b == main)) return a == main;
        return a < b;
    });
    return names;
}

}  // namespace

std::optional<fs::path> KeymapLoader::devKeymapDirectory(const Folders& folders) {
    const fs::path folder = folders.developmentKeymapFolder();
    if (folder.empty() || !folders.exists(folder)) return std::nullopt;
    return folder;
}

KeymapLoader::Locations KeymapLoader::locate(const Folders& folders) {
    Locations locations;
    if (const auto resources = folders.resourceFolder(); resources && folders.exists(*resources / "Keymaps")) {
        locations.builtIn = *resources / "Keymaps";
    } else {
        locations.builtIn = devKeymapDirectory(folders);
    }
    if (const auto support = folders.userSupportFolder()) {
        if (fs::path user = *support / "Velloquart" / "Keymaps"; folders.exists(user)) locations.user = std::move(user);
    }
    return locations;
}

Keymap::Ptr KeymapLoader::bundled(const std::string& prefix, const Folders& folders) {
    return load(locate(folders), prefix, folders);
}

Keymap::Ptr KeymapLoader::load(const Locations& locations, const std::string& prefix, const Folders& folders,
                               std::vector<UnreadableFile>* unreadable) {
    std::vector<fs::path> directories;
    std::set<fs::path> untrusted;
    if (locations.builtIn) directories.push_back(*locations.builtIn);
    if (locations.user) {
        directories.push_back(*locations.user);
        untrusted.insert(*locations.user);
    }
    return load(directories, prefix, untrusted, folders, unreadable);
}

Keymap::Ptr KeymapLoader::load(const std::vector<fs::path>& directories, const std::string& prefix,
                               const std::set<fs::path>& untrusted, const Folders& folders,
                               std::vector<UnreadableFile>* unreadable) {
    std::vector<KeymapParser::SourceFile> files;
    for (const auto& directory : directories) {
        const bool isUntrusted = untrusted.contains(directory);
        for (auto& name : keymapFiles(folders.list(directory), prefix)) {
            auto file = folders.readUtf8(directory / name, kMaxFileBytes);
            if (!file.text) {
                if (unreadable) unreadable->push_back({directory / name, std::move(file.whyNot)});
                continue;
            }
            files.push_back({std::move(name), std::move(*file.text), isUntrusted});
        }
    }
    if (files.empty()) return nullptr;
    return KeymapParser::parse(files, prefix);
}

}  // namespace velloquart
