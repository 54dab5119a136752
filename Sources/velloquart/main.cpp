// velloquart: the command-line program (demo and keymap tools).
#include "Command.h"
#include "VelloquartCore/Text/Escaping.h"

#include <exception>
#include <iostream>

namespace {

// Without this the parser reads an unknown word as a stray argument and only says that a
// subcommand is required.
void rejectUnknownCommand(const CLI::App& app, int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') return;
    const std::string word = argv[1];
    std::string known;
    for (const auto* command : app.get_subcommands({})) {
        if (command->get_name() == word) return;
        known += (known.empty() ? "" : ", ") + command->get_name();
    }
    throw velloquart::cli::UsageError("unknown command '" + velloquart::text::escapedForTerminal(word) + "' (commands: " + known + ")");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velloquart::cli;
    CLI::App app("Velloquart — Windows KeyTips for Excel and PowerPoint on the Mac", "velloquart");
    app.require_subcommand(1);
    Runner runner;
    addShowCommand(app, runner, std::cout);
    addCheckCommand(app, runner, std::cout);
    addTryCommand(app, runner, std::cout);
    addDemoCommand(app, runner, std::cout);
    addVerifyCommand(app, runner, std::cout);
    addExecCommand(app, runner, std::cout);
    try {
        rejectUnknownCommand(app, argc, argv);
        app.parse(argc, argv);
        return runner();
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "velloquart: " << error.what() << '\n';
        return 2;
    } catch (const UsageError& error) {
        std::cerr << "velloquart: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "velloquart: " << error.what() << '\n';
        return 2;
    }
}
