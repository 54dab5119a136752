// `velloquart simulate`: a script of keys, clicks and application switches run on the simulated
// desktop against the keyboard sessions as the application wires them; the transcript on stdout.
// The session itself is VelloquartSession's; here are the arguments, the script file, and the
// models and keymaps they name.
#include "Command.h"
#include "KeymapSource.h"
#include "SimulateRun.h"
#include "SimulatedSession.h"
#include "VelloquartApp/Shell/AppEntry.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartCore/Local/TextFile.h"
#include "VelloquartCore/Text/Escaping.h"
#include "VelloquartSession/Picture/Screenshots.h"
#include "VelloquartSession/Script/SessionScript.h"
#include "VelloquartSession/SessionSimulator.h"
#include "VelloquartSim/System/SimKeyboardLayout.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

namespace velloquart::cli {
namespace {
namespace fs = std::filesystem;

// A script is typed by hand; a larger file is not one.
constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;

// NAME=FILE for excel and powerpoint, each at most once.
std::map<std::string, std::string> modelFiles(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> files;
    for (const auto& argument : arguments) {
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (equals == std::string::npos || (name != "excel" && name != "powerpoint") || equals + 1 == argument.size()) {
            throw UsageError("--app-model takes excel=FILE or powerpoint=FILE, not '" +
                             text::escapedForTerminal(argument) + "'");
        }
        if (!files.try_emplace(name, argument.substr(equals + 1)).second) {
            throw UsageError("--app-model " + name + " given twice");
        }
    }
    return files;
}

// The keymaps as the application loads them, from the folders given: the built-in one unless
// replaced, and a user folder only when one is named. Each is loaded once first, so that the run
// stops when there is none and the files skipped are told once, on `err`.
std::function<Keymap::Ptr(const std::string&)> keymapLoader(const SimulateOptions& options, std::ostream& err) {
    const auto folders = std::make_shared<FileSystemFolders>(FileSystemFolders::forThisProgram());
    KeymapLoader::Locations locations;
    locations.builtIn =
        options.keymapDir ? std::optional<fs::path>(*options.keymapDir) : KeymapLoader::locate(*folders).builtIn;
    if (options.userDir) locations.user = fs::path(*options.userDir);
    bool anyKeymap = false;
    for (const auto& entry : appEntries()) {
        if (loadKeymapTellingSkipped(locations, entry.keymap, *folders, err)) anyKeymap = true;
    }
    if (!anyKeymap) throw UsageError("no keymap for excel or powerpoint in the keymap folders");
    return [folders, locations](const std::string& name) { return KeymapLoader::load(locations, name, *folders); };
}

// Pictures of an earlier run left in the folder would pass for this run's: say which they are.
void tellEarlierPictures(const session::Screenshots& screenshots, std::ostream& err) {
    constexpr std::size_t kNamesShown = 5;
    const auto earlier = screenshots.earlierPictures();
    if (earlier.empty()) return;
    std::string names;
    for (std::size_t i = 0; i < earlier.size() && i < kNamesShown; ++i) names += (i ? ", " : "") + earlier[i];
    if (earlier.size() > kNamesShown) names += ", \u2026";
    err << "velloquart: "
        << text::escapedForTerminal("'" + screenshots.folder().string() + "' also holds " +
                                    std::to_string(earlier.size()) + " picture" + (earlier.size() == 1 ? "" : "s") +
                                    " from before this run: " + names)
        << '\n';
}

}  // namespace

int runSimulation(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
    const auto file = readTextFile(options.script, kMaxScriptBytes);
    if (!file.text) throw UsageError("cannot read '" + text::escapedForTerminal(options.script) + "': " + file.whyNot);
    sim::SimKeyboardLayout layouts;
    const auto script = session::parseScript(*file.text, session::SessionSimulator::scriptContext(layouts));
    const auto models = modelFiles(options.models);
    const auto modelFile = [&](const std::string& name) -> std::optional<std::string> {
        const auto found = models.find(name);
        return found == models.end() ? std::nullopt : std::optional(found->second);
    };
    auto excel = modelFor("excel", modelFile("excel"));
    auto powerPoint = modelFor("powerpoint", modelFile("powerpoint"));
    // A model given for an application stands in for it, whatever bundle it names.
    const auto bundleOf = [](const std::string& keymap) {
        return std::find_if(
                   appEntries().begin(), appEntries().end(), [&](const AppEntry& e) { return e.keymap == keymap; })
            ->bundleID;
    };
    excel.bundleIdentifier = bundleOf("excel");
    powerPoint.bundleIdentifier = bundleOf("powerpoint");
    auto loadKeymap = keymapLoader(options, err);
    std::optional<fs::path> pictures;
    if (options.pictures) pictures = fs::path(*options.pictures);
    session::SessionSimulator simulator(
        {std::move(excel), std::move(powerPoint), std::move(loadKeymap), pictures, options.everyStep, options.times},
        out);
    for (const auto& line : script) simulator.run(line);
    if (const auto* screenshots = simulator.screenshots()) tellEarlierPictures(*screenshots, err);
    return 0;
}

void addSimulateCommand(CLI::App& app, Runner& runner, std::ostream& out, std::ostream& err) {
    auto options = std::make_shared<SimulateOptions>();
    auto* command = app.add_subcommand(
        "simulate", "Run a script of keys on the simulated desktop with the keyboard sessions; print the transcript");
    command->add_option("--script", options->script, "The script: one action per line")->required();
    command->add_option("--keymap-dir", options->keymapDir, "Folder used in place of the built-in keymaps")
        ->check(CLI::ExistingDirectory);
    command->add_option("--user-dir", options->userDir, "Folder of user keymaps (none is read unless given)")
        ->check(CLI::ExistingDirectory);
    command->add_option("--app-model", options->models, "Simulated application model, excel=FILE or powerpoint=FILE");
    command->add_option("--png",
                        options->pictures,
                        "Folder for pictures of the screen: one after each line that changed it, and one per shot");
    command->add_flag("--times",
                      options->times,
                      "Start each transcript line with its virtual time in ms since the script started, "
                      "right-aligned in six characters: \"[   412] \"");
    std::string forms = "Script lines, one action each (# starts a comment):";
    for (const auto form : session::scriptForms()) forms += "\n  " + std::string(form);
    command->footer(forms);
    command->callback([&runner, &out, &err, options] {
        runner = [&out, &err, options] { return runSimulation(*options, out, err); };
    });
}

}  // namespace velloquart::cli
