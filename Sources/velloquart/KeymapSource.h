#pragma once
// Where a tool takes its keymap from: an application's files, loaded as the application does
// (with folders an author may replace), or one file parsed on its own.
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <optional>
#include <string>

namespace velloquart::cli {

struct FolderOverrides {
    std::optional<std::string> builtinDir;
    std::optional<std::string> userDir;

    void addTo(CLI::App& command);
    // Where the application would look, with the folders given on the command line in their place.
    KeymapLoader::Locations locations(const Folders& folders) const;
};

// A command's keymap: an application's (--app NAME) or one file's, exactly one of them.
struct KeymapChoice {
    std::optional<std::string> app;
    std::optional<std::string> file;
    bool trusted = false;

    // Adds --app, the file option and --trusted.
    void addTo(CLI::App& command, const std::string& fileOption);
    // Throws UsageError when neither was given.
    void require(const std::string& command, const std::string& fileOption) const;
    Keymap::Ptr load() const;
};

// Loads an application's keymap; throws UsageError when none can be found. Files that could not be
// read are added to `unreadable` when it is given.
Keymap::Ptr loadAppKeymap(const std::string& app, const FolderOverrides& overrides,
                          std::vector<KeymapLoader::UnreadableFile>* unreadable = nullptr);

// Loads an application's keymap as the application does, and says on `err`, one line a file, which
// of its files were skipped and why: the application skips them without a word.
Keymap::Ptr loadKeymapTellingSkipped(const KeymapLoader::Locations& locations, const std::string& app,
                                     const Folders& folders, std::ostream& err);

// Adds the option that lets a keymap file named on the command line keep its script steps.
CLI::Option* addTrustedFlag(CLI::App& command, bool& trusted, CLI::Option* fileOption);

// Parses one file on its own, named `name` (default: the file's name). A file named on the command
// line is outside input, so its script steps are dropped as a user file's are, unless `trusted`.
Keymap::Ptr parseKeymapFile(const std::string& path, const std::optional<std::string>& name, bool trusted);

}  // namespace velloquart::cli
