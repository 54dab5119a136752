#include "KeymapSource.h"

#include "Command.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartCore/Local/TextFile.h"
#include "VelloquartCore/Text/Escaping.h"

#include <filesystem>
#include <ostream>

namespace velloquart::cli {
namespace fs = std::filesystem;

void FolderOverrides::addTo(CLI::App& command) {
    command.add_option("--builtin-dir", builtinDir, "Folder used in place of the built-in keymaps");
    command.add_option("--user-dir", userDir, "Folder used in place of the user's keymaps");
}

KeymapLoader::Locations FolderOverrides::locations(const Folders& folders) const {
    auto locations = KeymapLoader::locate(folders);
    if (builtinDir) locations.builtIn = fs::path(*builtinDir);
    if (userDir) locations.user = fs::path(*userDir);
    return locations;
}

Keymap::Ptr loadAppKeymap(const std::string& app, const FolderOverrides& overrides,
                          std::vector<KeymapLoader::UnreadableFile>* unreadable) {
    const auto folders = FileSystemFolders::forThisProgram();
    auto keymap = KeymapLoader::load(overrides.locations(folders), app, folders, unreadable);
    if (!keymap) throw UsageError("no keymap found for '" + app + "'");
    return keymap;
}

Keymap::Ptr loadKeymapTellingSkipped(const KeymapLoader::Locations& locations, const std::string& app,
                                     const Folders& folders, std::ostream& err) {
    std::vector<KeymapLoader::UnreadableFile> skipped;
    auto keymap = KeymapLoader::load(locations, app, folders, &skipped);
    for (const auto& file : skipped) {
        err << "velloquart: "
            << text::escapedForTerminal(app + ": cannot read " + file.path.string() + ": " + file.reason)
            << " (skipped)\n";
    }
    return keymap;
}

CLI::Option* addTrustedFlag(CLI::App& command, bool& trusted, CLI::Option* fileOption) {
    return command.add_flag("--trusted", trusted, "Keep the script steps of the keymap file, as for a built-in one")
        ->needs(fileOption);
}

Keymap::Ptr parseKeymapFile(const std::string& path, const std::optional<std::string>& name, bool trusted) {
    auto file = readTextFile(path, KeymapLoader::kMaxFileBytes);
    if (!file.text) throw UsageError("cannot read '" + path + "': " + file.whyNot);
    const std::string fileName = name.value_or(fs::path(path).filename().string());
    return KeymapParser::parse({{fileName, std::move(*file.text), !trusted}}, fileName);
}

void KeymapChoice::addTo(CLI::App& command, const std::string& fileOption) {
    auto* appOption = command.add_option("--app", app, "Application keymap (excel, powerpoint)");
    auto* fileOptionAdded = command.add_option(fileOption, file, "Keymap file parsed on its own");
    appOption->excludes(fileOptionAdded);
    addTrustedFlag(command, trusted, fileOptionAdded);
}

void KeymapChoice::require(const std::string& command, const std::string& fileOption) const {
    if (!app && !file) throw UsageError(command + " needs --app NAME or " + fileOption + " FILE");
}

Keymap::Ptr KeymapChoice::load() const {
    return file ? parseKeymapFile(*file, std::nullopt, trusted) : loadAppKeymap(*app, {});
}

}  // namespace velloquart::cli
