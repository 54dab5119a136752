// `velloquart demo`: a guided tour of the whole application on the simulated desktop, from the first
// launch without permission to the shortcut search, with pictures of its decisive moments.
#include "Command.h"
#include "SimulateRun.h"
#include "Tour.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartCore/Text/Escaping.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

namespace velloquart::cli {
namespace {
namespace fs = std::filesystem;

// A new folder in the temporary folder that only this user may enter (mkdtemp makes it 0700): a
// fixed name there is one that any other user of the machine could have taken, or linked elsewhere.
fs::path newPrivateFolder() {
    const fs::path temporary = fs::temp_directory_path();
    std::string pattern = (temporary / "velloquart-demo-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        throw UsageError("cannot make a folder in '" + text::escapedForTerminal(temporary.string()) +
                         "': " + std::generic_category().message(errno));
    }
    return pattern;
}

}  // namespace

void addDemoCommand(CLI::App& app, Runner& runner, std::ostream& out, std::ostream& err) {
    auto outDir = std::make_shared<std::optional<std::string>>();
    auto* command = app.add_subcommand(
        "demo", "A guided tour of Velloquart on the simulated desktop, with pictures of its decisive moments");
    command->add_option(
        "--out", *outDir, "Folder for the pictures (default: a new folder of your own in the temporary folder)");
    command->callback([&runner, &out, &err, outDir] {
        runner = [&out, &err, outDir] {
            const Tour tour = findTour(FileSystemFolders::forThisProgram());
            SimulateOptions options;
            options.script = tour.script.string();
            options.userDir = tour.keymaps.string();
            const fs::path pictures = *outDir ? fs::path(**outDir) : newPrivateFolder();
            options.pictures = pictures.string();
            options.everyStep = false;
            out << "Velloquart — Windows KeyTips for Excel and PowerPoint on the Mac, on a simulated desktop.\n"
                   "Each \"> \" line is what the user does; the lines below it are what Velloquart and the\n"
                   "applications do in answer.\n";
            const int status = runSimulation(options, out, err);
            out << "\nPictures of the decisive moments: " << text::escapedForTerminal(pictures.string()) << '\n';
            return status;
        };
    });
}

}  // namespace velloquart::cli
