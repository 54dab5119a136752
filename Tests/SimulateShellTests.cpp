// `velloquart simulate` and the application shell: switching off and quitting in a session script,
// and what a search line prints.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "velloquart/Program.h"

namespace {

using velloquart::testing::ScratchFolder;

struct Run {
    int status;
    std::vector<std::string> lines;  // of the transcript
    std::string err;
};

Run simulate(const std::string& scriptFile) {
    std::ostringstream out, err;
    const int status = velloquart::cli::runProgram({"simulate", "--script", scriptFile}, out, err);
    Run run{status, {}, err.str()};
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

Run simulateText(const std::string& script) {
    const ScratchFolder scratch;
    return simulate(scratch.write("s.script", script));
}

// The transcript lines after the script line `> line`.
std::vector<std::string> after(const std::vector<std::string>& lines, const std::string& line) {
    const auto found = std::find(lines.begin(), lines.end(), "> " + line);
    return found == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(found + 1, lines.end());
}

// After quitting, the script goes on on a desktop without Velloquart: every event passes, and nothing
// of it answers, whatever was open when it quit.
TEST(SimulateShell, AfterQuitNothingOfVelloquartActs) {
    const auto run = simulateText(
        "front excel\ntap option\ntype h o\nchoose Quit Velloquart\ntap option\ntype h\npress h opt\nwait 60000\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(after(run.lines, "choose Quit Velloquart"),
              (std::vector<std::string>{"post esc",
                                        "hide",
                                        "quit",
                                        "> tap option",
                                        "event flags option opt -> pass",
                                        "event flags option - -> pass",
                                        "> type h",
                                        "event down h - -> pass",
                                        "event up h - -> pass",
                                        "> press h opt",
                                        "event down h opt -> pass",
                                        "event up h opt -> pass",
                                        "> wait 60000"}));

    for (const std::string line : {"menu", "choose Enabled", "search autofit"}) {
        SCOPED_TRACE(line);
        const auto refused =
            simulateText("choose Shortcut search & cheat sheet\nchoose Quit Velloquart\n" + line + "\n");
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err, "velloquart: line 3: Velloquart has quit\n");
    }
}

// A search that matches every shortcut prints the first rows and how many more there are.
TEST(SimulateShell, ASearchPrintsABoundedNumberOfRows) {
    const auto run = simulateText("choose Shortcut search & cheat sheet\nsearch\nsearch autofit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto everything = after(run.lines, "search");
    ASSERT_GE(everything.size(), 22u);
    EXPECT_TRUE(std::all_of(
        everything.begin(), everything.begin() + 20, [](const std::string& line) { return line.starts_with("row "); }));
    const std::string& footer = everything[21];
    ASSERT_NE(footer.find(" of "), std::string::npos) << footer;
    const int total = std::stoi(footer.substr(footer.find(" of ") + 4));
    EXPECT_TRUE(footer.starts_with(std::to_string(total) + " of ")) << footer;
    EXPECT_GT(total, 20);
    EXPECT_EQ(everything[20], "\u2026 " + std::to_string(total - 20) + " more");
    EXPECT_EQ(everything[22], "> search autofit");

    const auto autofit = after(run.lines, "search autofit");
    ASSERT_EQ(autofit.size(), 5u) << "four rows and the footer, all of them";
    EXPECT_TRUE(autofit[4].starts_with("4 of ")) << autofit[4];
}

}  // namespace
