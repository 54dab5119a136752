#pragma once
// The program run in this process on its arguments, with what it printed, as the command-line tests
// read it.
#include "velloquart/Program.h"

#include <sstream>
#include <string>
#include <vector>

namespace velloquart::testing {

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

inline ProgramRun runVelloquart(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = cli::runProgram(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace velloquart::testing
