// `velloquart simulate`: the example sessions in Examples/sessions against their golden
// transcripts, the folders and models it takes, and the script lines and arguments it refuses.
#include "TestPaths.h"
#include "VelloquartCanvas/PngImage.h"
#include "VelloquartSession/Picture/Screenshots.h"
#include "VelloquartSession/Script/SessionScript.h"
#include "VelloquartSession/SessionError.h"
#include "velloquart/Command.h"
#include "velloquart/Program.h"

#include "ScopedEnvironment.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <set>
#include <sstream>

namespace {
namespace fs = std::filesystem;

const fs::path kSourceFolder = velloquart::testing::fixturesFolder().parent_path().parent_path();
const fs::path kSessions = kSourceFolder / "Examples" / "sessions";
const fs::path kFixtures = velloquart::testing::fixturesFolder();

struct Run {
    int status;
    std::string out;
    std::string err;
};

Run simulate(std::vector<std::string> args) {
    args.insert(args.begin(), "simulate");
    std::ostringstream out, err;
    const int status = velloquart::cli::runProgram(args, out, err);
    return {status, out.str(), err.str()};
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

using velloquart::testing::ScopedEnvironment;
using velloquart::testing::ScratchFolder;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// --- The example sessions

struct Example {
    std::string name;
    std::vector<std::string> args;
};

const std::vector<Example> kExamples = {
    {"hoi-slow", {}},
    {"hoi-burst", {}},
    {"back-cancel", {}},
    {"failing-entry", {"--user-dir", (kSessions / "keymaps").string()}},
    {"badges", {}},
    {"french", {}},
    {"cell-editing", {}},
    {"hung", {}},
    {"option-tap", {}},
    {"overlay", {}},
    {"shell", {}},
    {"switched-off", {}},
    {"menu-click", {}},
    {"keys-not-lost", {}},
    {"tour", {"--user-dir", (kSessions / "keymaps").string()}},
};

Run runExample(const Example& example) {
    std::vector<std::string> args{"--script", (kSessions / (example.name + ".script")).string()};
    args.insert(args.end(), example.args.begin(), example.args.end());
    return simulate(args);
}

// VELLOQUART_UPDATE_GOLDENS=1 writes each transcript over its golden file instead of comparing
// them, for a change meant to alter what the sessions print (CONTRIBUTING.md).
bool updatingGoldens() {
    const char* update = std::getenv("VELLOQUART_UPDATE_GOLDENS");
    return update && std::string_view(update) == "1";
}

class SimulateExample : public ::testing::TestWithParam<Example> {};

TEST_P(SimulateExample, PrintsItsGoldenTranscript) {
    const auto run = runExample(GetParam());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const fs::path golden = kSessions / (GetParam().name + ".transcript");
    if (updatingGoldens()) {
        std::ofstream(golden, std::ios::binary) << run.out;
        EXPECT_EQ(slurp(golden), run.out) << "could not write " << golden;
        return;
    }
    EXPECT_EQ(run.out, slurp(golden));
}

std::string exampleTestName(const ::testing::TestParamInfo<Example>& param) {
    std::string name = param.param.name;
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sessions, SimulateExample, ::testing::ValuesIn(kExamples), exampleTestName);

TEST(Simulate, EveryExampleScriptHasAGoldenTranscriptThatTheTestsRun) {
    std::set<std::string> run;
    for (const auto& example : kExamples) run.insert(example.name);
    std::set<std::string> scripts;
    for (const auto& entry : fs::directory_iterator(kSessions)) {
        if (entry.path().extension() != ".script") continue;
        scripts.insert(entry.path().stem().string());
        EXPECT_TRUE(fs::exists(fs::path(entry.path()).replace_extension(".transcript"))) << entry.path();
    }
    EXPECT_EQ(scripts, run);
}

// What the golden transcripts must show, whatever else changes in them: typed slowly, H opens the
// Home tab and O the Format menu before I runs the entry once; typed ahead, nothing is shown
// between the keys and the entry's flash.
TEST(Simulate, SlowHOIShowsEachLevelAndTypedAheadOnlyRunsTheEntry) {
    const std::regex last("last H O I AutoFit Column Width — [0-9]+ ms");
    const auto countOf = [](const std::vector<std::string>& all, const std::string& wanted) {
        return std::count(all.begin(), all.end(), wanted);
    };

    const auto slow = lines(runExample(kExamples[0]).out);
    const auto home = std::find_if(
        slow.begin(), slow.end(), [](const auto& l) { return l.starts_with("show typed=[H] title=\"Home\""); });
    const auto format = std::find_if(
        home, slow.end(), [](const auto& l) { return l.starts_with("show typed=[H O] title=\"Format\""); });
    const auto flash = std::find(format, slow.end(), "flash \"AutoFit Column Width\"");
    ASSERT_NE(flash, slow.end());
    // The HUD first, then the same level with its badges.
    EXPECT_EQ(format->find('@'), std::string::npos) << *format;
    ASSERT_TRUE(std::next(format)->starts_with("show typed=[H O] title=\"Format\""));
    EXPECT_NE(std::next(format)->find("I \"AutoFit Column Width\" @"), std::string::npos) << *std::next(format);
    EXPECT_EQ(countOf(slow, "app Home > Format > AutoFit Column Width"), 1);
    EXPECT_EQ(std::count_if(slow.begin(), slow.end(), [&](const auto& l) { return std::regex_match(l, last); }), 1);

    const auto burst = lines(runExample(kExamples[1]).out);
    const auto typed = std::find(burst.begin(), burst.end(), "> burst h o i");
    const auto firstFlash = std::find(typed, burst.end(), "flash \"AutoFit Column Width\"");
    ASSERT_NE(firstFlash, burst.end());
    EXPECT_TRUE(std::none_of(typed, firstFlash, [](const auto& l) { return l.starts_with("show"); }));
    EXPECT_EQ(countOf(burst, "app Home > Format > AutoFit Column Width"), 2);  // the burst, then the Option+H session
}

// Each key that matches nothing nudges the HUD and says so, however quickly the keys come.
TEST(Simulate, EveryKeyThatMatchesNothingNudges) {
    ScratchFolder scratch;
    const auto run = simulate(
        {"--script", scratch.write("s.script", "front excel\ntap option\ntype h\ntype q\ntype q\nburst q q\n")});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto all = lines(run.out);
    EXPECT_EQ(std::count(all.begin(), all.end(), "nudge"), 4);
    const auto burst = std::find(all.begin(), all.end(), "> burst q q");
    EXPECT_EQ(std::count(burst, all.end(), "nudge"), 2);
}

// --- Virtual time

// A line of a transcript written with --times: its time and its text.
struct TimedLine {
    long ms;
    std::string text;
};

std::vector<TimedLine> timedLines(const std::string& transcript) {
    static const std::regex timed(R"(\[ *([0-9]{1,6})\] (.*))");
    std::vector<TimedLine> out;
    for (const auto& line : lines(transcript)) {
        std::smatch match;
        EXPECT_TRUE(line.size() > 9 && std::regex_match(line, match, timed)) << line;
        if (!match.empty()) out.push_back({std::stol(match[1]), match[2]});
    }
    return out;
}

// The virtual time from the `nth` line "> STEP" (from 0) to the first HUD line after it.
long msToShow(const std::vector<TimedLine>& all, const std::string& step, int nth = 0) {
    auto at = all.begin();
    for (int seen = -1; seen < nth; ++seen) {
        at = std::find_if(seen < 0 ? at : at + 1, all.end(), [&](const auto& l) { return l.text == "> " + step; });
        if (at == all.end()) {
            ADD_FAILURE() << "no line '> " << step << "' number " << nth;
            return -1;
        }
    }
    const auto show = std::find_if(at, all.end(), [](const auto& l) { return l.text.starts_with("show "); });
    if (show == all.end()) {
        ADD_FAILURE() << "no show after '> " << step << "'";
        return -1;
    }
    return show->ms - at->ms;
}

// With --times each line keeps its text after a fixed-width time that never goes back, from the
// launch at 0; the application's line carries the time its command was performed.
TEST(Simulate, TimesPrefixEveryLineWithTheVirtualTimeAndChangeNothingElse) {
    std::vector<std::string> args{"--script", (kSessions / "hoi-slow.script").string()};
    const auto plainRun = simulate(args);
    args.push_back("--times");
    const auto timedRun = simulate(args);
    ASSERT_EQ(timedRun.status, 0) << timedRun.err;
    const auto timed = timedLines(timedRun.out);
    ASSERT_EQ(timed.size(), lines(plainRun.out).size());
    std::string stripped;
    for (const auto& line : timed) stripped += line.text + "\n";
    EXPECT_EQ(stripped, plainRun.out);
    EXPECT_EQ(lines(timedRun.out).front(), "[     0] > launch");
    EXPECT_TRUE(std::is_sorted(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.ms < b.ms; }));
    const auto typed = std::find_if(timed.begin(), timed.end(), [](const auto& l) { return l.text == "> type h o i"; });
    const auto performed = std::find_if(
        timed.begin(), timed.end(), [](const auto& l) { return l.text == "app Home > Format > AutoFit Column Width"; });
    ASSERT_NE(performed, timed.end());
    EXPECT_GT(performed->ms, typed->ms);
}

// Under `fault slow 5` each request of the application in front takes 5 ms, so what a key puts on
// screen comes later than it does at full speed; `fault ok` brings the full speed back.
TEST(Simulate, ASlowApplicationDelaysWhatEachKeyShowsUntilFaultOk) {
    const std::string session = "tap option\ntype h\ntype o\ntype i\n";
    ScratchFolder scratch;
    const auto run = [&](const std::string& script) {
        const auto result = simulate({"--script", scratch.write("s.script", "front excel\n" + script), "--times"});
        EXPECT_EQ(result.status, 0) << result.err;
        return timedLines(result.out);
    };
    const auto fast = run(session + session);
    const auto slowThenOk = run("fault slow 5\n" + session + "fault ok\n" + session);
    for (const std::string step : {"tap option", "type h", "type o"}) {
        EXPECT_GT(msToShow(slowThenOk, step, 0), msToShow(fast, step, 0)) << step;
        EXPECT_EQ(msToShow(slowThenOk, step, 1), msToShow(fast, step, 1)) << step;
    }
}

// --- Folders and models

TEST(Simulate, KeymapDirUserDirAndAppModelReplaceTheBuiltInOnes) {
    ScratchFolder scratch;
    const auto script = scratch.write("s.script",
                                      "front excel\n"
                                      "tap option\n"
                                      "type h o i\n"
                                      "front powerpoint\n"
                                      "tap option\n");
    const auto run = simulate({"--script",
                               script,
                               "--keymap-dir",
                               (kFixtures / "cli" / "builtin").string(),
                               "--user-dir",
                               (kFixtures / "cli" / "user").string(),
                               "--app-model",
                               "excel=" + (kFixtures / "Sim" / "mini-office.json").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The small model stands in for Excel (its HUD says so): its one tab, the user's H O I over the
    // built-in one, and no PowerPoint keymap in those folders: PowerPoint is not supported and its
    // Option tap passes.
    EXPECT_EQ(run.out,
              "> launch\n"
              "icon bolt.horizontal.fill \"Velloquart — on\"\n"
              "> front excel\n"
              "> tap option\n"
              "event flags option opt -> pass\n"
              "event flags option - -> pass\n"
              "command start\n"
              "show typed=[] title=\"Excel\" items=[H \"Home\" ›, S \"Script\"] badges=on\n"
              "show typed=[] title=\"Excel\" items=[H \"Home\" @12,69,44,22 ›, S \"Script\"] badges=on\n"
              "> type h o i\n"
              "event down h - -> swallow\n"
              "command key H\n"
              "event up h - -> swallow\n"
              "show typed=[H] title=\"Home\" items=[O \"O\" ›] badges=on\n"
              "event down o - -> swallow\n"
              "command key O\n"
              "event up o - -> swallow\n"
              "show typed=[H O] title=\"O\" items=[I \"My AutoFit\"] badges=on\n"
              "event down i - -> swallow\n"
              "command key I\n"
              "event up i - -> swallow\n"
              "post ctrl+cmd+0\n"
              "app keys ctrl+cmd+0\n"
              "last H O I My AutoFit — 16 ms\n"
              "flash \"My AutoFit\"\n"
              "hide\n"
              "> front powerpoint\n"
              "> tap option\n"
              "event flags option opt -> pass\n"
              "event flags option - -> pass\n");
}

TEST(Simulate, ReadsNoUserFolderUnlessOneIsGiven) {
    ScratchFolder home;
    home.write("Velloquart/Keymaps/excel.keys", "Q    Mine    = keys cmd+9\n");
    const ScopedEnvironment data("XDG_DATA_HOME", home.path.string());
    const auto script = home.write("s.script", "front excel\ntap option\npress q\n");

    const auto run = simulate({"--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("last Q Tell Me"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Mine"), std::string::npos) << run.out;
}

// Pictures: one per step that changed the screen, numbered in the order written, and one per shot;
// the transcript stays what it is without them.
TEST(Simulate, PicturesFollowTheStepsThatChangeTheScreen) {
    ScratchFolder scratch;
    const auto script =
        scratch.write("s.script", "front excel\nwait 10\ntap option\nshot root\ntype h\nshot a.b_c-1\n");
    const auto pictures = scratch.path / "pictures";

    const auto plain = simulate({"--script", script});
    const auto drawn = simulate({"--script", script, "--png", pictures.string()});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(drawn.out, plain.out);

    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(pictures)) files.insert(entry.path().filename().string());
    // "wait 10" and the shots change nothing on the screen; the slow type draws after its key.
    EXPECT_EQ(files,
              (std::set<std::string>{"001-launch.png",
                                     "002-front-excel.png",
                                     "003-tap-option.png",
                                     "root.png",
                                     "004-type-h.png",
                                     "a.b_c-1.png"}));
    // The root HUD over Excel's window (0, 37, 1440, 900 in accessibility coordinates) hangs 16
    // points right of its left edge and 200 below its top; Home's badge is centred 4 points below
    // its tab (12, 69, 44, 22) and at least 17 wide.
    const auto root = velloquart::PngImage::readPng((pictures / "root.png").string());
    ASSERT_NE(root, nullptr);
    const auto near = [](const velloquart::Color& seen, double red, double green, double blue) {
        return std::abs(seen.red - red) < 0.04 && std::abs(seen.green - green) < 0.04 &&
               std::abs(seen.blue - blue) < 0.04 && seen.alpha == 1;
    };
    // 0.93 of the HUD's colour over the white grid; 0.97 of the badge's grey over the light ribbon.
    EXPECT_TRUE(near(root->pixel(16 + 250, 237 + 10), 0.117, 0.135, 0.163));
    EXPECT_TRUE(near(root->pixel(34 - 6, 69 + 22 + 4), 0.18, 0.18, 0.18));
    EXPECT_FALSE(near(root->pixel(34 + 8.5 + 4, 69 + 22 + 4), 0.18, 0.18, 0.18)) << "right of the badge";
}

// A link planted in the pictures' folder under a picture's name is replaced by the picture; what it
// led to stays as it was, and no temporary file is left behind.
TEST(Simulate, APictureReplacesALinkAtItsNameAndLeavesItsTargetAlone) {
    ScratchFolder scratch;
    const auto target = scratch.write("precious.txt", "keep me");
    const auto pictures = scratch.path / "pictures";
    fs::create_directories(pictures);
    fs::create_symlink(target, pictures / "001-launch.png");
    fs::create_symlink(target, pictures / "root.png");

    const auto run = simulate({"--script", scratch.write("s.script", "shot root\n"), "--png", pictures.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(slurp(target) == "keep me") << "the link's target was written over";
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(pictures)) {
        files.insert(entry.path().filename().string());
        EXPECT_FALSE(entry.is_symlink()) << entry.path();
        EXPECT_NE(velloquart::PngImage::readPng(entry.path().string()), nullptr) << entry.path();
    }
    EXPECT_EQ(files, (std::set<std::string>{"001-launch.png", "root.png"}));
}

// Pictures of an earlier run stay in the folder, and the run says which, apart from those it wrote
// over; other files are not pictures and are not mentioned.
TEST(Simulate, PicturesFromBeforeTheRunAreNamed) {
    ScratchFolder scratch;
    const auto pictures = scratch.path / "pictures";
    fs::create_directories(pictures);
    for (const auto* name : {"001-launch.png", "old.png", "notes.txt"})
        scratch.write("pictures/" + std::string(name), "x");
    const auto run =
        simulate({"--script", scratch.write("s.script", "screens 16x16\nshot root\n"), "--png", pictures.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "velloquart: '" + pictures.string() + "' also holds 1 picture from before this run: old.png\n");
    EXPECT_NE(velloquart::PngImage::readPng((pictures / "001-launch.png").string()), nullptr);

    const auto again = simulate({"--script", scratch.write("s.script", "screens 16x16\n"), "--png", pictures.string()});
    EXPECT_EQ(
        again.err,
        "velloquart: '" + pictures.string() + "' also holds 2 pictures from before this run: old.png, root.png\n");
}

// One run writes at most kMostPictures pictures, the step pictures and the shots together; the one
// past them stops the run with its line's number, whether a shot or a step asked for it. The first two are the launch
// and the tiny screen.
TEST(Simulate, PicturesStopTheRunOnePastTheirLimit) {
    using velloquart::session::kMostPictures;
    const auto scriptOf = [](std::size_t shots) {
        std::string script = "screens 16x16\n";
        for (std::size_t i = 1; i <= shots; ++i) script += "shot s" + std::to_string(i) + "\n";
        return script;
    };
    const auto countFiles = [](const fs::path& folder) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    };
    ScratchFolder scratch;
    const auto atLimit = simulate(
        {"--script", scratch.write("at.script", scriptOf(kMostPictures - 2)), "--png", (scratch.path / "at").string()});
    EXPECT_EQ(atLimit.status, 0) << atLimit.err;
    EXPECT_EQ(countFiles(scratch.path / "at"), kMostPictures);

    // The one past the limit is a shot, or the picture after a line that changed the screen.
    const struct {
        std::string lastLine;
        std::string picture;
    } endings[] = {
        {"shot s" + std::to_string(kMostPictures - 1), "s" + std::to_string(kMostPictures - 1) + ".png"},
        {"screens 17x16", "003-screens-17x16.png"},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.lastLine);
        const auto folder = scratch.path / velloquart::session::fileNameOf(ending.lastLine);
        const auto past = simulate({"--script",
                                    scratch.write("past.script", scriptOf(kMostPictures - 2) + ending.lastLine + "\n"),
                                    "--png",
                                    folder.string()});
        EXPECT_EQ(past.status, 2);
        EXPECT_EQ(past.err,
                  "velloquart: line " + std::to_string(kMostPictures) + ": too many pictures: a run writes at most " +
                      std::to_string(kMostPictures) + " ('" + ending.picture + "' would be one more)\n");
        EXPECT_EQ(lines(past.out).back(), "> " + ending.lastLine);
        EXPECT_EQ(countFiles(folder), kMostPictures);
    }
}

// A picture is refused while its disk has less free space than a picture needs; the run stops there.
TEST(Simulate, APictureNeedsFreeSpaceOnItsDisk) {
    using namespace velloquart::session;
    ScratchFolder scratch;
    const Scene scene{{16, 16}, std::nullopt, {}};
    const auto pictures = scratch.path / "pictures";
    Screenshots(pictures, false, {kMostPictures, 1}).shot("roomy", scene);
    EXPECT_TRUE(fs::is_regular_file(pictures / "roomy.png"));

    const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    Screenshots cramped(pictures, false, {kMostPictures, most});
    try {
        cramped.shot("cramped", scene);
        ADD_FAILURE() << "written without the free space it needs";
    } catch (const velloquart::session::SessionError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("cannot write '" + (pictures / "cramped.png").string() + "': only "))
            << message;
        EXPECT_TRUE(message.ends_with(" MiB free on its disk (a picture needs at least " + std::to_string(most >> 20) +
                                      " MiB)"))
            << message;
    }
    EXPECT_FALSE(fs::exists(pictures / "cramped.png"));
}

// Names of the XKB data as they are (variants may have capitals), the largest screens and the most of
// them pass.
TEST(Simulate, LayoutsOfTheXkbDataAndScreensAtTheLimitAreAccepted) {
    ScratchFolder scratch;
    const auto run = simulate({"--script",
                               scratch.write("s.script",
                                             "layout de T3\nlayout us alt-intl\nlayout none\n"
                                             "screens 8192x8192 16384x16384@8192,0\n"
                                             "screens 1x1 1x1@1,0 1x1@2,0 1x1@3,0 1x1@4,0 1x1@5,0 1x1@6,0 1x1@7,0\n")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

// --- What it refuses

struct BadScript {
    std::string script;
    std::string error;
};

// What an unknown key's message lists.
const std::string kKeyNames =
    "a letter, a digit, a US punctuation key, or one of capslock, command, control, delete, down, end, enter, esc, "
    "escape, f1–f12, fn, fwddelete, home, left, option, pagedown, pageup, return, right, right-option, shift, "
    "space, tab, up";

class SimulateBadScript : public ::testing::TestWithParam<BadScript> {};

TEST_P(SimulateBadScript, StopsBeforeRunningWithTheLineNumber) {
    ScratchFolder scratch;
    const auto run = simulate({"--script", scratch.write("bad.script", GetParam().script)});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velloquart: " + GetParam().error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SimulateBadScript,
    ::testing::Values(
        BadScript{"jump h",
                  "line 1: unknown action 'jump' (front, down, up, tap, hold, press, type, burst, click, "
                  "wait, layout, cellmode, fault, screens, appearance, shot, launch, permission, set, alert, menu, "
                  "choose, login-service, search, say)"},
        BadScript{"# a comment\n\n  front excel  \npress hh", "line 4: unknown key 'hh' (" + kKeyNames + ")"},
        // Windows line endings: CR LF is one line break, so the 4th line is line 4.
        BadScript{"# a comment\r\n\r\n  front excel  \r\npress hh\r\n", "line 4: unknown key 'hh' (" + kKeyNames + ")"},
        BadScript{"press h alt", "line 1: unknown modifiers 'alt' (opt, shift, ctrl, cmd, fn joined with +)"},
        BadScript{"press h opt+", "line 1: unknown modifiers 'opt+' (opt, shift, ctrl, cmd, fn joined with +)"},
        BadScript{"press", "line 1: expected press KEY [MODS]"},
        BadScript{"down h opt shift", "line 1: expected down KEY [MODS]"},
        BadScript{"hold option", "line 1: expected hold KEY MS"},
        BadScript{"tap option 1.5", "line 1: expected milliseconds from 0 to 3600000, not '1.5'"},
        BadScript{"wait -1", "line 1: expected milliseconds from 0 to 3600000, not '-1'"},
        BadScript{"wait 3600001", "line 1: expected milliseconds from 0 to 3600000, not '3600001'"},
        BadScript{"type", "line 1: expected type KEY…"},
        BadScript{"burst h \x1b[2J", "line 1: unknown key '\\x1B[2J' (" + kKeyNames + ")"},
        BadScript{"click left", "line 1: expected click"},
        BadScript{"front word", "line 1: unknown application 'word' (excel, powerpoint, finder)"},
        BadScript{"layout qq", "line 1: no keyboard layout 'qq'"},
        BadScript{"layout us nosuchvariant", "line 1: no keyboard layout 'us nosuchvariant'"},
        // A layout's name and variant become file names in the XKB data: nothing may lead outside it.
        BadScript{"layout ../../../../../tmp/x",
                  "line 1: a layout's name and variant are up to 32 letters, digits, '_' and '-', not "
                  "'../../../../../tmp/x'"},
        BadScript{"layout us ../../../../../dev/zero",
                  "line 1: a layout's name and variant are up to 32 letters, digits, '_' and '-', not "
                  "'../../../../../dev/zero'"},
        BadScript{"layout fr,de",
                  "line 1: a layout's name and variant are up to 32 letters, digits, '_' and '-', not 'fr,de'"},
        BadScript{"layout us(intl)",
                  "line 1: a layout's name and variant are up to 32 letters, digits, '_' and '-', not 'us(intl)'"},
        BadScript{"layout " + std::string(33, 'a'),
                  "line 1: a layout's name and variant are up to 32 letters, digits, '_' and '-', not '" +
                      std::string(33, 'a') + "'"},
        // A line's form is the one its first word after the verb names, else one that no word names.
        BadScript{"layout", "line 1: expected layout NAME [VARIANT] | layout none"},
        BadScript{"layout none extra", "line 1: expected layout none"},
        BadScript{"layout us intl extra", "line 1: expected layout NAME [VARIANT]"},
        BadScript{"front excel\ncellmode Busy", "line 2: unknown cell mode 'Busy' (Ready, Enter, Edit)"},
        // The application in front is the one the script last brought there; Finder at the start.
        BadScript{"cellmode Edit", "line 1: cellmode needs Excel in front"},
        BadScript{"front excel\nfront powerpoint\ncellmode Edit", "line 3: cellmode needs Excel in front"},
        BadScript{"fault hung", "line 1: fault needs Excel or PowerPoint in front"},
        BadScript{"front powerpoint\nfault slow", "line 2: expected fault slow MS"},
        BadScript{"screens", "line 1: expected screens WxH [WxH@X,Y]…"},
        BadScript{"screens 1x1 1x1@1,0 1x1@2,0 1x1@3,0 1x1@4,0 1x1@5,0 1x1@6,0 1x1@7,0 1x1@8,0",
                  "line 1: expected screens WxH [WxH@X,Y]… (at most 8 screens)"},
        BadScript{"screens 1512x982@0,0",
                  "line 1: expected WxH for the primary screen and WxH@X,Y for the others, not '1512x982@0,0'"},
        BadScript{"screens 1512x982 800x600",
                  "line 1: expected WxH for the primary screen and WxH@X,Y for the others, not '800x600'"},
        BadScript{"screens 0x982", "line 1: expected WxH or WxH@X,Y in points, not '0x982'"},
        // The primary screen is the one pictured: each of its points is four bytes of memory.
        BadScript{"screens 8193x982", "line 1: the primary screen is at most 8192x8192 points, not '8193x982'"},
        BadScript{"wait 0\nscreens 1512x8193 800x600@1512,0",
                  "line 2: the primary screen is at most 8192x8192 points, not '1512x8193'"},
        BadScript{"screens 1512x982 800x600@1512,y", "line 1: expected WxH or WxH@X,Y in points, not '800x600@1512,y'"},
        BadScript{"appearance blue", "line 1: unknown appearance 'blue' (dark, light)"},
        BadScript{"launch\nlaunch", "line 2: the application is launched once"},
        BadScript{"launch\nset badges false", "line 2: set goes before launch"},
        // Without a launch line, the application starts before the first line that does not prepare it.
        BadScript{"front excel\nset badges false",
                  "line 2: set goes before launch (a script without a launch line launches before line 1)"},
        BadScript{"set badges true\n# start\nsay hi\npermission granted\nwait 0\nset badges false\nfront word",
                  "line 7: unknown application 'word' (excel, powerpoint, finder)"},
        BadScript{"set badges true\n# start\nsay hi\npermission granted\nwait 0\nalert OK\nset badges false",
                  "line 7: set goes before launch (a script without a launch line launches before line 5)"},
        BadScript{"set colour true", "line 1: unknown setting 'colour'"},
        BadScript{"set badges maybe", "line 1: expected set KEY true|false"},
        BadScript{"permission later", "line 1: unknown permission 'later' (granted, missing)"},
        BadScript{"login-service accepts", "line 1: unknown login-service 'accepts' (refuses)"},
        BadScript{"login-service refuses now", "line 1: expected login-service refuses"},
        BadScript{"choose", "line 1: expected choose TITLE…"}, BadScript{"say", "line 1: expected say TEXT…"},
        BadScript{"search autofit --app",
                  "line 1: search --app takes All or an application's name (Excel, PowerPoint), not nothing"},
        BadScript{"search autofit --app Word",
                  "line 1: search --app takes All or an application's name (Excel, PowerPoint), not 'Word'"},
        // A shot's name becomes a file name in the pictures' folder.
        BadScript{"shot ../outside",
                  "line 1: a shot's name is up to 64 letters, digits, '-', '_' and '.', starting with a letter or "
                  "digit, not '../outside'"},
        BadScript{"shot a/b",
                  "line 1: a shot's name is up to 64 letters, digits, '-', '_' and '.', starting with a letter or "
                  "digit, not 'a/b'"},
        // Nor may it replace another picture of the run, on a disk that ignores case.
        BadScript{"shot 001-launch",
                  "line 1: a shot's name may not start like a step picture's (3 digits and '-'), not '001-launch'"},
        BadScript{"shot Menu\nwait 1\nshot menu",
                  "line 3: the shot 'menu' would replace the picture of line 1 (shot names are compared without "
                  "case)"},
        // A long word is quoted cut, with its length.
        BadScript{
            "front " + std::string(100'000, 'x'),
            "line 1: unknown application '" + std::string(64, 'x') + "… (100000 bytes)' (excel, powerpoint, finder)"}));

// A fault names what it does; a slow application's milliseconds per request are whole, from 1 to 10000.
INSTANTIATE_TEST_SUITE_P(
    FaultLines, SimulateBadScript,
    ::testing::Values(
        BadScript{"front excel\nfault", "line 2: expected fault hung | fault slow MS | fault ok"},
        BadScript{"front excel\nfault sleepy", "line 2: unknown fault 'sleepy' (hung, slow, ok)"},
        BadScript{"front excel\nfault sleepy 5", "line 2: unknown fault 'sleepy' (hung, slow, ok)"},
        BadScript{"front excel\nfault slow 5 ms", "line 2: expected fault slow MS"},
        BadScript{"front excel\nfault hung 5", "line 2: expected fault hung"},
        BadScript{"front excel\nfault ok slow", "line 2: expected fault ok"},
        BadScript{"front excel\nfault slow 0", "line 2: expected milliseconds from 1 to 10000, not '0'"},
        BadScript{"front excel\nfault slow 10001", "line 2: expected milliseconds from 1 to 10000, not '10001'"},
        BadScript{"front excel\nfault slow -5", "line 2: expected milliseconds from 1 to 10000, not '-5'"},
        BadScript{"front excel\nfault slow 2.5", "line 2: expected milliseconds from 1 to 10000, not '2.5'"},
        BadScript{"front excel\nfault slow 5ms", "line 2: expected milliseconds from 1 to 10000, not '5ms'"},
        BadScript{"fault slow 5", "line 1: fault needs Excel or PowerPoint in front"},
        BadScript{"front excel\nfault slow 10000\nfront finder\nfault ok",
                  "line 4: fault needs Excel or PowerPoint in front"}));

// --- The forms of a line, as the parser reads them and as they are told

// The forms the README's list of script lines gives, in order: those each item starts with.
std::vector<std::string> readmeForms() {
    const std::string readme = slurp(kSourceFolder / "README.md");
    const auto start = readme.find("A `simulate` script has one action per line");
    const auto end = readme.find("Keys are named by their US position", start);
    if (start == std::string::npos || end == std::string::npos) return {};
    const std::regex item("^- ((`[^`]+`(, )?)+)");
    const std::regex quoted("`([^`]+)`");
    std::vector<std::string> forms;
    for (const auto& line : lines(readme.substr(start, end - start))) {
        std::smatch leading;
        if (!std::regex_search(line, leading, item)) continue;
        const std::string spans = leading[1];
        for (std::sregex_iterator it(spans.begin(), spans.end(), quoted), last; it != last; ++it) {
            forms.push_back((*it)[1]);
        }
    }
    return forms;
}

TEST(SimulateForms, TheReadmeAndTheHelpListTheFormsTheParserReads) {
    const auto table = velloquart::session::scriptForms();
    const std::vector<std::string> forms(table.begin(), table.end());
    EXPECT_EQ(readmeForms(), forms);

    const auto help = simulate({"--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    const auto shown = lines(help.out);
    const auto heading = std::ranges::find_if(shown, [](const auto& line) { return line.starts_with("Script lines"); });
    ASSERT_NE(heading, shown.end()) << help.out;
    std::vector<std::string> listed;
    for (auto line = std::next(heading); line != shown.end() && line->starts_with("  "); ++line) {
        listed.push_back(line->substr(2));
    }
    EXPECT_EQ(listed, forms);
}

// The fuzzer reaches every form when its dictionary holds every word the forms write out: the verbs,
// the words that name a form (`slow`), the words to choose from (`dark|light`) and `--app`. A word
// with a capital stands for any word, unless it is one of several to choose from.
TEST(SimulateForms, TheFuzzerDictionaryHoldsEveryWordTheFormsWriteOut) {
    std::set<std::string> entries;
    for (const auto& line : lines(slurp(kSourceFolder / "Tests" / "Fuzz" / "ScriptFuzzer.dict"))) {
        if (!line.starts_with('"')) continue;
        std::istringstream words(line.substr(1, line.rfind('"') - 1));
        for (std::string word; words >> word;) entries.insert(word);
    }
    ASSERT_FALSE(entries.empty());
    for (const auto form : velloquart::session::scriptForms()) {
        std::istringstream words((std::string(form)));
        for (std::string word; words >> word;) {
            std::erase_if(word, [](char c) { return c == '[' || c == ']'; });
            const bool choice = word.find('|') != std::string::npos;
            std::istringstream alternatives(word);
            for (std::string alternative; std::getline(alternatives, alternative, '|');) {
                if (alternative.empty() ||
                    (!choice && std::ranges::any_of(alternative, [](unsigned char c) { return std::isupper(c); })))
                    continue;
                EXPECT_TRUE(entries.contains(alternative)) << alternative << " of " << form;
            }
        }
    }
}

// Only the desktop knows that a model has no cell mode: the run stops at that line, after the
// transcript of the lines before it.
TEST(Simulate, ALineTheDesktopCannotDoStopsTheRunWithItsNumber) {
    ScratchFolder scratch;
    const auto run = simulate({"--script",
                               scratch.write("s.script", "front excel\n\ncellmode Edit\ntap option\n"),
                               "--app-model",
                               "excel=" + (kFixtures / "Sim" / "anchors-office.json").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "> launch\nicon bolt.horizontal.fill \"Velloquart — on\"\n> front excel\n> cellmode Edit\n");
    EXPECT_EQ(run.err, "velloquart: line 3: the application in front shows no cell mode\n");
}

// Lines about the shell that the running program cannot do stop the run with the line's number.
TEST(Simulate, ShellLinesNameWhatIsNotThere) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"choose Nothing\n", "line 1: no menu item 'Nothing'"},
        {"choose Velloquart for Excel on Mac\n", "line 1: the menu item 'Velloquart for Excel on Mac' does nothing"},
        {"search autofit\n", "line 1: the shortcut window is not open (choose Shortcut search & cheat sheet)"},
        {"menu\nlaunch\n", "line 1: the application has no status item before launch"},
    };
    for (const auto& [script, error] : cases) {
        ScratchFolder scratch;
        const auto run = simulate({"--script", scratch.write("s.script", script)});
        EXPECT_EQ(run.status, 2) << script;
        EXPECT_EQ(run.err, "velloquart: " + error + "\n") << script;
    }
}

struct BadArguments {
    std::vector<std::string> args;
    std::string error;  // a part of the one line on stderr
};

class SimulateBadArguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(SimulateBadArguments, ExitTwoWithOneLine) {
    ScratchFolder scratch;
    fs::create_directories(scratch.path / "empty");
    std::vector<std::string> args = GetParam().args;
    for (auto& arg : args) {
        if (arg == "SCRIPT") arg = scratch.write("ok.script", "front excel\ntap option\n");
        if (arg == "EMPTY") arg = (scratch.path / "empty").string();
        if (arg == "DANGLING") {
            arg = (scratch.path / "dangling").string();
            fs::create_symlink(scratch.path / "nowhere", arg);
        }
    }
    const auto run = simulate(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SimulateBadArguments,
    ::testing::Values(
        BadArguments{{}, "--script is required"},
        BadArguments{{"--script", "/no/such/script"}, "cannot read '/no/such/script'"},
        BadArguments{{"--script", "SCRIPT", "--app-model", "word=x.json"},
                     "--app-model takes excel=FILE or powerpoint=FILE, not 'word=x.json'"},
        BadArguments{{"--script", "SCRIPT", "--app-model", "excel="},
                     "--app-model takes excel=FILE or powerpoint=FILE, not 'excel='"},
        BadArguments{{"--script", "SCRIPT", "--app-model", "excel=a.json", "--app-model", "excel=b.json"},
                     "--app-model excel given twice"},
        BadArguments{{"--script", "SCRIPT", "--app-model", "powerpoint=/no/such/model.json"}, "/no/such/model.json"},
        BadArguments{{"--script", "SCRIPT", "--keymap-dir", "/no/such/folder"}, "/no/such/folder"},
        BadArguments{{"--script", "SCRIPT", "--keymap-dir", "EMPTY"},
                     "no keymap for excel or powerpoint in the keymap folders"},
        BadArguments{{"--script", "SCRIPT", "--png", "SCRIPT"}, "cannot make the folder"},
        BadArguments{{"--script", "SCRIPT", "--png", "DANGLING"}, "/dangling': it is a link to nothing (its target"}));

}  // namespace
