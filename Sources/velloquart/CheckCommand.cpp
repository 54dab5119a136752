// `velloquart check`: every issue of the applications' keymaps.
#include "Command.h"
#include "KeymapSource.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Text/Escaping.h"

#include <ostream>

namespace velloquart::cli {

void addCheckCommand(CLI::App& app, Runner& runner, std::ostream& out) {
    struct Options {
        std::vector<std::string> apps;
        FolderOverrides folders;
    };
    auto options = std::make_shared<Options>();
    auto* command = app.add_subcommand("check", "Report the issues of the keymaps (default: excel and powerpoint)");
    command->add_option("--app", options->apps, "Application keymap to check (repeatable)");
    options->folders.addTo(*command);
    command->callback([&runner, &out, options] {
        runner = [&out, options] {
            const auto apps = options->apps.empty() ? std::vector<std::string>{"excel", "powerpoint"} : options->apps;
            // Load every keymap first so that a missing one fails before anything is printed.
            std::vector<Keymap::Ptr> keymaps;
            std::vector<std::vector<KeymapLoader::UnreadableFile>> unreadable(apps.size());
            for (std::size_t i = 0; i < apps.size(); ++i) {
                keymaps.push_back(loadAppKeymap(apps[i], options->folders, &unreadable[i]));
            }
            bool anyIssue = false;
            for (std::size_t i = 0; i < apps.size(); ++i) {
                // The application skips such a file without a word; this is where the user learns of it.
                for (const auto& file : unreadable[i]) {
                    out << text::escapedForTerminal(apps[i] + ": cannot read " + file.path.string() + ": " +
                                                    file.reason)
                        << '\n';
                    anyIssue = true;
                }
                for (const auto& issue : keymaps[i]->issues) {
                    out << text::escapedForTerminal(apps[i] + ": " + issue.description()) << '\n';
                    anyIssue = true;
                }
            }
            return anyIssue ? 1 : 0;
        };
    });
}

}  // namespace velloquart::cli
