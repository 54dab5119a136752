// `velloquart demo`: the built-in keymaps at a glance, then H O I typed into the simulated Excel.
#include "Command.h"
#include "KeymapSource.h"
#include "SimulatedSession.h"
#include "VelloquartCore/Text/Escaping.h"

#include <ostream>

namespace velloquart::cli {

void addDemoCommand(CLI::App& app, Runner& runner, std::ostream& out) {
    auto* command = app.add_subcommand("demo", "Show the built-in keymaps and type H O I into the simulated Excel");
    command->callback([&runner, &out] {
        runner = [&out] {
            out << "Velloquart — Windows KeyTips for Excel and PowerPoint on the Mac\n\n";
            Keymap::Ptr excel;
            for (const std::string name : {"excel", "powerpoint"}) {
                const auto keymap = loadAppKeymap(name, {});
                if (name == "excel") excel = keymap;
                out << text::escapedForTerminal(keymap->displayName()) << ": " << keymap->root()->leaves().size()
                    << " sequences, " << keymap->chords.size() << " chords, " << keymap->issues.size() << " issues\n";
                for (const auto& issue : keymap->issues) {
                    out << "  " << text::escapedForTerminal(name + ": " + issue.description()) << '\n';
                }
            }

            out << "\nThe keys H O I, as the sequence engine sees them:\n";
            printTypedKeys(out, excel, {"H", "O", "I"});

            out << "\nTyped slowly into the simulated Excel (virtual time per key):\n";
            SimulatedSession session(modelFor("excel", std::nullopt), *excel, false);
            for (const auto& step : session.type(excel, {"H", "O", "I"})) {
                const auto node = excel->node(step.outcome.path());
                out << "  "
                    << text::escapedForTerminal(step.outcome.description() + "  (" + (node ? node->label : "?") + ")");
                if (step.result) {
                    out << ": " << (step.result->ok ? "done" : "failed");
                    if (!step.result->ok && !step.result->errors.empty())
                        out << " — " << text::escapedForTerminal(step.result->errors.back());
                } else if (node) {
                    out << ": shown";
                }
                out << ", " << step.ms << " ms\n";
            }
            out << "Excel's command log:\n";
            for (const auto& line : session.office().commandLog())
                out << "  " << text::escapedForTerminal(line) << '\n';
            return 0;
        };
    });
}

}  // namespace velloquart::cli
