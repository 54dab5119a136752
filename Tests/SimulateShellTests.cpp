// `velloquart simulate` and the application shell: the start a script prepares, the menu bar's click,
// switching off and quitting in a session script, and what a search line prints.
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
              (std::vector<std::string>{"event click left - -> pass",
                                        "command cancel",
                                        "post esc",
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

// A script without a launch line starts the application after the lines that prepare its start, so
// that what they set holds from the start: the badges are off in the first session, the missing
// permission brings the onboarding alert at launch.
TEST(SimulateShell, LeadingLinesPrepareTheImplicitLaunch) {
    const struct {
        std::string script;
        std::vector<std::string> head;  // the transcript's first lines
    } cases[] = {
        {"set badges false\nfront excel\ntap option\n",
         {"> set badges false", "> launch", "icon bolt.horizontal.fill \"Velloquart — on\"", "> front excel"}},
        {"say Off at first.\npermission missing\nalert Later\nfront excel\n",
         {"",
          "Off at first.",
          "> permission missing",
          "> alert Later",
          "> launch",
          "icon bolt.horizontal \"Velloquart — off\"",
          "alert \"Turn on Velloquart in Accessibility\" [Open Settings, Later]",
          "> front excel"}},
        {"set badges false\n", {"> set badges false", "> launch"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto run = simulateText(c.script);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_GE(run.lines.size(), c.head.size());
        EXPECT_EQ(std::vector<std::string>(run.lines.begin(), run.lines.begin() + std::ssize(c.head)), c.head);
    }
    const auto session = simulateText(cases[0].script);
    const auto shown = std::find_if(
        session.lines.begin(), session.lines.end(), [](const std::string& line) { return line.starts_with("show "); });
    ASSERT_NE(shown, session.lines.end());
    EXPECT_TRUE(shown->ends_with(" badges=off")) << *shown;
}

// Opening the status menu is a click in the menu bar: like any click it ends a KeyTip session, whose
// popups close and HUD goes, before the menu shows or its item acts. Without a session the click
// passes and cancels nothing.
TEST(SimulateShell, TheMenuBarClickEndsASession) {
    const std::string inFormat = "front excel\ntap option\ntype h o\n";
    const std::vector<std::string> ended{"event click left - -> pass", "command cancel", "post esc", "hide"};
    const struct {
        std::string script;
        std::string line;
        std::vector<std::string> start;  // of its transcript
        std::string then;                // how the line's own transcript begins
    } cases[] = {
        {inFormat, "menu", ended, "menu Velloquart for Excel on Mac"},
        {inFormat, "choose About Velloquart", ended, "about "},
        {"front excel\n", "menu", {"event click left - -> pass"}, "menu Velloquart for Excel on Mac"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script + c.line);
        const auto run = simulateText(c.script + c.line + "\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = after(run.lines, c.line);
        ASSERT_GT(lines.size(), c.start.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + std::ssize(c.start)), c.start);
        EXPECT_TRUE(lines[c.start.size()].starts_with(c.then)) << lines[c.start.size()];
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
