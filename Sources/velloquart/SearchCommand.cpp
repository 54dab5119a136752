// `velloquart search`: the shortcut window on a terminal.
#include "Command.h"
#include "KeymapSource.h"
#include "VelloquartApp/Shell/CheatSheet.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartCore/Text/Escaping.h"
#include "VelloquartCore/Text/Join.h"
#include "VelloquartCore/Text/Utf8.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace velloquart::cli {
namespace {

using Cells = std::array<std::string, cheatsheet::kColumns.size()>;

// Columns padded to their widest cell, two spaces apart; the last one is not padded. Widths are in
// code points, which is what a terminal shows for the Latin labels of the keymaps.
void printTable(std::ostream& out, const std::vector<Cells>& lines) {
    std::array<std::size_t, cheatsheet::kColumns.size()> widths{};
    for (const auto& cells : lines) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            widths[column] = std::max(widths[column], text::codePoints(cells[column]).size());
        }
    }
    for (const auto& cells : lines) {
        std::string line;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            line += cells[column];
            if (column + 1 == cells.size()) break;
            line.append(widths[column] - text::codePoints(cells[column]).size() + 2, ' ');
        }
        out << line << '\n';
    }
}

}  // namespace

void addSearchCommand(CLI::App& app, Runner& runner, std::ostream& out, std::ostream& err) {
    struct Options {
        std::vector<std::string> words;
        std::string app{cheatsheet::kAllApps};
        FolderOverrides folders;
    };
    auto options = std::make_shared<Options>();
    auto* command = app.add_subcommand("search", "The shortcut window's list: every sequence matching QUERY");
    command->add_option("query", options->words, "Words of a command's name or tab, or keys (autofit, HOI)");
    command->add_option("--app", options->app, "Only this application's sequences (default: All)");
    options->folders.addTo(*command);
    command->callback([&runner, &out, &err, options] {
        runner = [&out, &err, options] {
            const auto folders = FileSystemFolders::forThisProgram();
            CheatSheet sheet(CheatSheet::makeRows(
                CheatSheet::loadKeymaps([&, locations = options->folders.locations(folders)](const std::string& name) {
                    return loadKeymapTellingSkipped(locations, name, folders, err);
                })));
            const auto choices = sheet.apps();
            if (std::find(choices.begin(), choices.end(), options->app) == choices.end()) {
                throw UsageError("--app '" + text::escapedForTerminal(options->app) +
                                 "' is not one of: " + text::join(choices, ", "));
            }
            sheet.app = options->app;
            sheet.query = text::join(options->words, " ");

            std::vector<Cells> lines;
            Cells header;
            std::transform(cheatsheet::kColumns.begin(),
                           cheatsheet::kColumns.end(),
                           header.begin(),
                           [](const cheatsheet::Column& column) { return std::string(column.title); });
            lines.push_back(header);
            for (const auto& row : sheet.filtered()) {
                lines.push_back({text::escapedForTerminal(cheatsheet::shownKeys(row.keys)),
                                 text::escapedForTerminal(row.label),
                                 text::escapedForTerminal(row.group),
                                 text::escapedForTerminal(row.app)});
            }
            printTable(out, lines);
            out << '\n' << sheet.footer() << '\n';
            return 0;
        };
    });
}

}  // namespace velloquart::cli
