// The command line: every subcommand registered on one parser, and how failures are reported.
#include "Program.h"

#include "Command.h"
#include "VelloquartCore/Text/Escaping.h"

#include <cerrno>
#include <exception>
#include <ostream>
#include <system_error>

namespace velloquart::cli {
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
    throw UsageError("unknown command '" + text::escapedForTerminal(word) + "' (commands: " + known + ")");
}

// A command whose output is lost has not done its work, whatever it answered. The reason is known
// only when the last flush is what failed; an earlier write may have failed long before.
bool outputWritten(std::ostream& out, std::ostream& err) {
    errno = 0;
    out.flush();
    if (out) return true;
    const int reason = errno;
    err << "velloquart: cannot write the output" << (reason ? ": " + std::generic_category().message(reason) : "")
        << '\n';
    return false;
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app("Velloquart — Windows KeyTips for Excel and PowerPoint on the Mac", "velloquart");
    app.require_subcommand(1);
    Runner runner;
    addShowCommand(app, runner, out);
    addCheckCommand(app, runner, out);
    addTryCommand(app, runner, out);
    addDemoCommand(app, runner, out, err);
    addVerifyCommand(app, runner, out);
    addExecCommand(app, runner, out);
    addSimulateCommand(app, runner, out, err);
    addSearchCommand(app, runner, out, err);
    std::vector<char*> argv{const_cast<char*>("velloquart")};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    const int argc = static_cast<int>(argv.size());
    try {
        rejectUnknownCommand(app, argc, argv.data());
        app.parse(argc, argv.data());
        return runner();
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const std::exception& error) {
        // Parse errors, usage errors and anything unforeseen alike: one line, status 2.
        err << "velloquart: " << error.what() << '\n';
        return 2;
    }
}

}  // namespace

int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const int status = runCommand(args, out, err);
    return outputWritten(out, err) ? status : 2;
}

}  // namespace velloquart::cli
