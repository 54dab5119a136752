#pragma once
// What every subcommand of the command-line program shares.
#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace velloquart::cli {

// A bad argument or an unreadable input: one line on stderr and exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Set by the chosen subcommand; returns the exit status.
using Runner = std::function<int()>;

// Keys as the tools print them: "H O I".
std::string joinKeys(const std::vector<std::string>& keys);

void addShowCommand(CLI::App& app, Runner& runner, std::ostream& out);
void addCheckCommand(CLI::App& app, Runner& runner, std::ostream& out);
void addTryCommand(CLI::App& app, Runner& runner, std::ostream& out);
void addDemoCommand(CLI::App& app, Runner& runner, std::ostream& out, std::ostream& err);
void addVerifyCommand(CLI::App& app, Runner& runner, std::ostream& out);
void addExecCommand(CLI::App& app, Runner& runner, std::ostream& out);
void addSimulateCommand(CLI::App& app, Runner& runner, std::ostream& out, std::ostream& err);
void addSearchCommand(CLI::App& app, Runner& runner, std::ostream& out, std::ostream& err);

}  // namespace velloquart::cli
