#pragma once
// The program run in this process on its arguments, with what it printed, as the command-line tests
// read it.
#include "velloquart/Program.h"

#include <optional>
#include <regex>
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

// What `verify --timings` printed after one entry's result: "time KEYS: R requests, M ms".
struct TimingLine {
    std::string keys;
    long requests = 0;
    long ms = 0;
};

// `verify --timings` output taken apart: what it prints without the flag, and each entry's keys
// (from its "ok" or "fail" line) with the timing line that came right after it, if one did.
struct TimedVerify {
    std::string plain;
    std::vector<std::pair<std::string, std::optional<TimingLine>>> entries;
};

inline TimedVerify splitTimings(const std::string& out) {
    static const std::regex timing(R"(time (.+): (\d+) requests, (\d+) ms)");
    TimedVerify split;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        // A timing line that follows no result, or a second one, stays in `plain`.
        if (std::regex_match(line, match, timing) && !split.entries.empty() && !split.entries.back().second) {
            split.entries.back().second = TimingLine{match[1], std::stol(match[2]), std::stol(match[3])};
            continue;
        }
        split.plain += line + "\n";
        if (line.starts_with("ok ")) split.entries.emplace_back(line.substr(3), std::nullopt);
        if (line.starts_with("fail ")) split.entries.emplace_back(line.substr(5, line.find(": ") - 5), std::nullopt);
    }
    return split;
}

}  // namespace velloquart::testing
