#pragma once
// The command-line program as a function, so that tests run its commands in process.
#include <iosfwd>
#include <string>
#include <vector>

namespace velloquart::cli {

// Runs one command line (the arguments after the program's name); what it prints goes to `out`,
// a bad argument or unreadable input to `err` in one line. Returns the exit status.
int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velloquart::cli
