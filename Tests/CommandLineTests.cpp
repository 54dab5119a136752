// The command-line tools: exact output and exit status. Most cases run the commands in process; a
// few run the real program as a user does, to show that it is the same thing.
#include "TestPaths.h"
#include "velloquart/Program.h"

#include "VelloquartCore/Local/FileSystemFolders.h"
#include "velloquart/Command.h"
#include "velloquart/KeymapSource.h"
#include "velloquart/SimulatedSession.h"
#include "velloquart/Tour.h"

#include "ProgramRun.h"
#include "ScopedEnvironment.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using Run = velloquart::testing::ProgramRun;
using velloquart::testing::runVelloquart;

std::string quoted(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The program itself, in a process of its own; its output goes to `outFile` when one is named.
Run velloquartProcess(const std::vector<std::string>& args, const std::optional<std::string>& outFile = std::nullopt,
                      const fs::path& executable = velloquart::testing::programPath()) {
    const fs::path dir = fs::temp_directory_path() / ("velloquart-cli-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::string command = quoted(executable.string());
    for (const auto& arg : args) command += " " + quoted(arg);
    command += " >" + quoted(outFile.value_or((dir / "out").string())) + " 2>" + quoted((dir / "err").string());
    const int raw = std::system(command.c_str());
    Run run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out"), slurp(dir / "err")};
    fs::remove_all(dir);
    return run;
}

const std::string kFixtures = velloquart::testing::fixturesFolder().string() + "/cli";

using velloquart::testing::ScopedEnvironment;
using velloquart::testing::ScratchFolder;

TEST(CommandLine, ShowPrintsTheParsedKeymapAsJson) {
    const auto run = runVelloquart({"show", "--file", kFixtures + "/sample.keys", "--name", "excel", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = Json::parse(run.out);
    std::vector<std::string> fields;
    for (const auto& item : json.items()) fields.push_back(item.key());
    EXPECT_EQ(fields,
              (std::vector<std::string>{"appName",
                                        "displayName",
                                        "appNameOverride",
                                        "bundleIDs",
                                        "currentFile",
                                        "unsafe",
                                        "nodes",
                                        "chords",
                                        "issues"}));
    EXPECT_EQ(json["appName"], "excel");
    EXPECT_EQ(json["displayName"], "Sample");
    EXPECT_EQ(json["currentFile"], "excel");
    EXPECT_EQ(json["bundleIDs"], Json({"com.example.one", "com.example.two"}));
    EXPECT_EQ(json["unsafe"], Json({"home>add-ins", "insert>chart"}));

    std::vector<std::string> paths;
    for (const auto& node : json["nodes"]) paths.push_back(node["path"].dump());
    EXPECT_EQ(paths, (std::vector<std::string>{"[]", "[\"H\"]", "[\"H\",\"O\"]", "[\"H\",\"O\",\"I\"]", "[\"X\"]"}));
    const auto& hoi = json["nodes"][3];
    EXPECT_EQ(hoi["key"], "I");
    EXPECT_EQ(hoi["label"], "AutoFit");
    EXPECT_EQ(hoi["sourceLine"], 8);
    EXPECT_EQ(hoi["alternatives"], Json({{"ribbon Home > Format > AutoFit Column Width"}, {"keys ctrl+cmd+0"}}));
    EXPECT_EQ(json["nodes"][2]["sticky"], true);
    EXPECT_EQ(json["nodes"][0]["label"], "Root");

    ASSERT_EQ(json["chords"].size(), 2u);
    EXPECT_EQ(json["chords"][0]["combo"], "cmd+b");
    EXPECT_EQ(json["chords"][1]["combo"], "shift+cmd+v");
    EXPECT_EQ(json["chords"][1]["sourceLine"], 9);
    EXPECT_EQ(json["issues"], Json::parse(R"([{"line":11,"message":"excel: cannot parse step 'frobnicate'"}])"));
    EXPECT_EQ(json["appNameOverride"], "Sample");
}

TEST(CommandLine, ShowLoadsAnApplicationKeymapLikeTheApplication) {
    const auto run = runVelloquart({"show",
                                    "--app",
                                    "excel",
                                    "--json",
                                    "--builtin-dir",
                                    kFixtures + "/builtin",
                                    "--user-dir",
                                    kFixtures + "/user"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = Json::parse(run.out);
    EXPECT_EQ(json["currentFile"], "excel.keys");
    EXPECT_EQ(json["appNameOverride"], nullptr);
    EXPECT_EQ(json["nodes"][3]["label"], "My AutoFit");

    const auto tree = runVelloquart(
        {"show", "--app", "excel", "--builtin-dir", kFixtures + "/builtin", "--user-dir", kFixtures + "/none"});
    EXPECT_EQ(tree.status, 0);
    EXPECT_EQ(tree.out,
              "excel (excel)\n"
              "  H  Home  > ribbon Home\n"
              "    O  O\n"
              "      I  AutoFit  = ribbon Home > Format > AutoFit Column Width\n");
}

TEST(CommandLine, CheckListsIssuesAndSetsTheStatus) {
    const auto clean = runVelloquart(
        {"check", "--app", "excel", "--builtin-dir", kFixtures + "/builtin", "--user-dir", kFixtures + "/none"});
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_EQ(clean.out, "");

    const auto withIssues = runVelloquart({"check",
                                           "--app",
                                           "excel",
                                           "--app",
                                           "excel",
                                           "--builtin-dir",
                                           kFixtures + "/builtin",
                                           "--user-dir",
                                           kFixtures + "/user"});
    EXPECT_EQ(withIssues.status, 1);
    const std::string issues =
        "excel: line 1: excel.keys: duplicate sequence H O I (first defined on line 2)\n"
        "excel: line 2: excel.keys: script steps are not allowed in user keymaps (dropped)\n";
    EXPECT_EQ(withIssues.out, issues + issues);

    const auto missing = runVelloquart({"check", "--app", "word", "--builtin-dir", kFixtures + "/builtin"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "velloquart: no keymap found for 'word'\n");

    const auto builtIn = runVelloquart({"check"});
    EXPECT_EQ(builtIn.status, 0) << builtIn.out;
}

TEST(CommandLine, TryPrintsOneOutcomePerKey) {
    const auto run = runVelloquart(
        {"try", "--file", kFixtures + "/sample.keys", "h", "o", "Q", "<back>", "<back>", "<back>", "H", "O", "I", "I"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "descended H\n"
              "descended H O\n"
              "invalid Q\n"
              "back true\n"
              "back true\n"
              "back false\n"
              "descended H\n"
              "descended H O\n"
              "execute H O I\n"  // under the sticky H O the engine stays put
              "execute H O I\n");
}

TEST(CommandLine, BadArgumentsAndFilesGiveOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"show"},
        {"show", "--file", kFixtures + "/missing.keys"},
        {"show", "--file", kFixtures + "/latin1.keys", "--json"},
        {"show", "--file", kFixtures},
        {"show", "--file", kFixtures + "/sample.keys", "--app", "excel"},
        {"try", "--app", "excel"},
        {"try", "H"},
        {"try", "--app", "nonesuch", "H"},
        {"check", "--app"},
        {"verify", "--keymap", kFixtures + "/office.keys"},  // no built-in model for "office"
        {"verify", "--keymap", kFixtures + "/office.keys", "--app-model", kFixtures + "/missing.json"},
        {"verify", "--keymap", kFixtures + "/office.keys", "--app-model", kFixtures + "/sample.keys"},
        {"exec", "H", "O", "I"},
        {"exec", "--app", "excel", "--keymap", kFixtures + "/office.keys", "H"},
    };
    for (const auto& args : cases) {
        const auto run = velloquartProcess(args);
        const std::string shown = testing::PrintToString(args);
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_TRUE(run.err.starts_with("velloquart: ")) << shown << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << run.err;
    }
}

TEST(CommandLine, MessagesSayWhatIsWrong) {
    const ScratchFolder scratch;
    const std::string fifo = (scratch.path / "excel.keys").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = scratch.write("huge.keys", std::string((1 << 20) + 1, '#'));
    const std::string pictures = (scratch.path / "pictures").string();
    const std::string plain = scratch.write("plain", "not a folder");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"frobnicate"},
         "unknown command 'frobnicate' (commands: show, check, try, demo, verify, exec, simulate, search)"},
        {{"fr\x1b[2Job"},
         "unknown command 'fr\\x1B[2Job' (commands: show, check, try, demo, verify, exec, simulate, search)"},
        {{"show", "--file", kFixtures}, "cannot read '" + kFixtures + "': is a folder"},
        {{"show", "--file", kFixtures + "/missing.keys"}, "cannot read '" + kFixtures + "/missing.keys': no such file"},
        {{"show", "--file", kFixtures + "/latin1.keys"}, "cannot read '" + kFixtures + "/latin1.keys': not UTF-8 text"},
        // Neither may hang nor fill the memory.
        {{"show", "--file", "/dev/zero"}, "cannot read '/dev/zero': not a regular file"},
        {{"try", "--file", fifo, "H"}, "cannot read '" + fifo + "': not a regular file"},
        {{"exec", "--keymap", huge, "H"}, "cannot read '" + huge + "': larger than 1048576 bytes"},
        // --live names a running application, and only one it knows.
        {{"verify", "--live", "writer"}, "no live application 'writer' (known: calc)"},
        {{"exec", "--live", "calc\x1b[2J", "H", "1"}, "no live application 'calc\\x1B[2J' (known: calc)"},
        {{"verify", "--live", "calc", "--app-model", kFixtures + "/missing.json"},
         "--live runs against the running application: --app-model does not go with it"},
        {{"exec", "--live", "calc", "--app-model", kFixtures + "/missing.json", "H", "1"},
         "--live runs against the running application: --app-model does not go with it"},
        {{"verify", "--live", "calc", "--app", "excel"}, "--live names the application: --app does not go with it"},
        {{"exec", "--live", "calc", "--app", "excel", "H", "1"},
         "--live names the application: --app does not go with it"},
        // --png pictures a live session; everything that can be known beforehand is checked before
        // the folder is made and the application looked for.
        {{"exec", "--app", "excel", "--png", pictures, "H", "1"},
         "--png pictures a live application and needs --live NAME (pictures of the simulated desktop: velloquart "
         "simulate --png)"},
        {{"exec", "--live", "calc", "--png", pictures, "CHORD", "ctrl+b"},
         "--png pictures keys typed into a KeyTip session, and a CHORD types none"},
        {{"exec", "--live", "calc", "--png", pictures, "H", "Z"}, "'Z' matches no key after 'H'"},
        {{"exec", "--live", "calc", "--png", pictures, "H", "1", "2"}, "'2' matches no key after 'H 1'"},
        {{"exec", "--live", "calc", "--png", plain + "/pictures", "H"},
         "cannot make the folder '" + plain + "/pictures': Not a directory"},
    };
    for (const auto& [args, message] : cases) {
        const auto run = velloquartProcess(args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.err, "velloquart: " + message + "\n");
    }
    EXPECT_FALSE(fs::exists(pictures));
}

TEST(CommandLine, CheckReportsUserFilesTheApplicationWouldSkip) {
    const ScratchFolder user;
    const std::string latin1 = user.write("excel.keys", "X  Caf\xE9  = type x\n");
    fs::create_directories(user.path / "excel.folder.keys");
    const auto run = runVelloquart(
        {"check", "--app", "excel", "--builtin-dir", kFixtures + "/builtin", "--user-dir", user.path.string()});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out,
              "excel: cannot read " + latin1 + ": not UTF-8 text\n" + "excel: cannot read " +
                  (user.path / "excel.folder.keys").string() + ": is a folder\n");
}

// The commands that load keymaps as the application does say on stderr, once, which files they
// skipped; neither a FIFO nor a link to an endless device holds them up.
TEST(CommandLine, SimulateAndSearchSayWhichUserKeymapsTheySkip) {
    const ScratchFolder user;
    const std::string fifo = (user.path / "excel.keys").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = (user.path / "excel.zero.keys").string();
    fs::create_symlink("/dev/zero", zero);
    const std::string script = user.write("s.script", "front excel\ntap option\npress escape\n");
    const std::string skipped = "velloquart: excel: cannot read " + fifo + ": not a regular file (skipped)\n" +
                                "velloquart: excel: cannot read " + zero + ": not a regular file (skipped)\n";
    const std::vector<std::vector<std::string>> cases = {
        {"search", "autofit", "--user-dir", user.path.string()},
        {"simulate", "--script", script, "--user-dir", user.path.string()},
    };
    for (const auto& args : cases) {
        const auto run = runVelloquart(args);
        EXPECT_EQ(run.status, 0) << args[0] << run.err;
        EXPECT_EQ(run.err, skipped) << args[0];
        EXPECT_NE(run.out, "") << args[0];
    }
}

TEST(CommandLine, AKeymapFileNamedOnTheCommandLineKeepsScriptsOnlyWhenTrusted) {
    const ScratchFolder scratch;
    const std::string keymap = scratch.write("office.keys", "S  Script  = script beep\n");
    const std::string model = velloquart::testing::fixturesFolder().string() + "/Executor/office.json";
    const auto untrusted = runVelloquart({"exec", "--keymap", keymap, "--app-model", model, "S"});
    EXPECT_EQ(untrusted.status, 1) << untrusted.err;
    EXPECT_EQ(untrusted.out, "ok false\nusedAlternative none\nms 0\n");  // the entry has no steps left
    const auto verified = runVelloquart({"verify", "--keymap", keymap, "--app-model", model});
    EXPECT_EQ(verified.out, "0 passed, 0 failed\n");
    const auto shown = runVelloquart({"show", "--file", keymap});
    EXPECT_NE(shown.out.find("script steps are not allowed in user keymaps (dropped)"), std::string::npos) << shown.out;

    const auto trusted = runVelloquart({"exec", "--keymap", keymap, "--trusted", "--app-model", model, "S"});
    EXPECT_EQ(trusted.status, 0) << trusted.err;
    EXPECT_TRUE(trusted.out.starts_with("ok true\n")) << trusted.out;
    EXPECT_EQ(runVelloquart({"verify", "--keymap", keymap, "--trusted", "--app-model", model}).out,
              "ok S\n1 passed, 0 failed\n");
}

TEST(CommandLine, KeymapTextReachesTheTerminalEscaped) {
    const ScratchFolder builtin;
    builtin.write("excel.keys", "X  Red\x1b[31m\u202e  = bogus\x1b]0;owned\x07\nCHORD opt+\x7f  Del  = type \u009b\n");
    const std::vector<std::string> dirs = {
        "--builtin-dir", builtin.path.string(), "--user-dir", (builtin.path / "none").string()};
    auto args = std::vector<std::string>{"check", "--app", "excel"};
    args.insert(args.end(), dirs.begin(), dirs.end());
    const auto check = runVelloquart(args);
    EXPECT_EQ(check.out, "excel: line 1: excel.keys: cannot parse step 'bogus\\x1B]0;owned\\x07'\n");

    args[0] = "show";
    const auto tree = runVelloquart(args);
    EXPECT_NE(tree.out.find("  X  Red\\x1B[31m\\u{202E}\n"), std::string::npos) << tree.out;
    EXPECT_NE(tree.out.find("  opt+\\x7F  Del  = type \\u{009B}\n"), std::string::npos) << tree.out;

    args.push_back("--json");
    const auto json = runVelloquart(args);
    for (const char* raw : {"\x1b", "\x07", "\x7f", "\u202e", "\u009b"}) {
        EXPECT_EQ(json.out.find(raw), std::string::npos) << testing::PrintToString(std::string(raw));
    }
    EXPECT_EQ(Json::parse(json.out)["nodes"][1]["label"], "Red\x1b[31m\u202e");  // the same text, escaped
}

TEST(CommandLine, VerifyRunsEveryEntryDryAgainstAFreshApplication) {
    const auto run = runVelloquart({"verify",
                                    "--keymap",
                                    kFixtures + "/office.keys",
                                    "--app-model",
                                    velloquart::testing::fixturesFolder().string() + "/Executor/office.json"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out,
              "ok H\n"
              "ok H O\n"
              "ok H O I\n"
              "fail H O X: keys cmd+bogus: Can't parse shortcut 'cmd+bogus'.\n"
              "ok H M\n"  // disabled, but a dry run does not press it
              "ok E S\n"
              "ok CHORD shift+cmd+u\n"
              "6 passed, 1 failed\n");

    // The built-in keymaps walk only what the built-in models have.
    const auto builtIn = runVelloquart({"verify", "--app", "excel", "--app", "powerpoint"});
    EXPECT_EQ(builtIn.status, 0);
    EXPECT_NE(builtIn.out.find("# excel\n"), std::string::npos);
    EXPECT_NE(builtIn.out.find("# powerpoint\n"), std::string::npos);
    std::istringstream lines(builtIn.out);
    for (std::string line; std::getline(lines, line);) EXPECT_FALSE(line.starts_with("fail ")) << line;
}

TEST(CommandLine, VerifyTimingsFollowEachEntryWithItsRequestsAndMillisecondsAndChangeNothingElse) {
    const std::vector<std::vector<std::string>> verifies = {
        {"verify",
         "--keymap",
         kFixtures + "/office.keys",
         "--app-model",
         velloquart::testing::fixturesFolder().string() + "/Executor/office.json"},
        {"verify", "--app", "excel", "--app", "powerpoint"},
    };
    std::vector<velloquart::testing::TimedVerify> splits;
    for (const auto& args : verifies) {
        const auto plain = runVelloquart(args);
        auto withTimings = args;
        withTimings.push_back("--timings");
        const auto timed = runVelloquart(withTimings);
        const auto split = velloquart::testing::splitTimings(timed.out);
        EXPECT_EQ(timed.status, plain.status);
        EXPECT_EQ(split.plain, plain.out);
        ASSERT_FALSE(split.entries.empty());
        for (const auto& [keys, timing] : split.entries) {
            ASSERT_TRUE(timing) << keys;
            EXPECT_EQ(timing->keys, keys);
        }
        splits.push_back(split);
    }

    // An entry that walks the tree asks for something; a dry run posts no keys and asks nothing.
    for (const auto& [keys, timing] : splits.front().entries) {
        ASSERT_TRUE(timing);
        if (keys == "E S") {
            EXPECT_EQ(timing->requests, 0);
        } else {
            EXPECT_GT(timing->requests, 0) << keys;
        }
    }
}

TEST(CommandLine, AnEntrysCostIsWhatItsApplicationCountedWhileItWasTypedOnItsClock) {
    const auto model =
        velloquart::cli::modelFor("excel", velloquart::testing::fixturesFolder().string() + "/Executor/office.json");
    const auto keymap = velloquart::cli::parseKeymapFile(kFixtures + "/office.keys", std::nullopt, false);
    const auto entry = keymap->root()->child("H")->child("O")->child("I");
    ASSERT_TRUE(entry);
    velloquart::cli::SimulatedSession session(model, *keymap, true);
    auto& gate = session.office().requests();
    constexpr double kLatency = 0.005;
    gate.setLatency(kLatency);
    // Typed twice on one application: the second costs only what was counted after the first.
    std::size_t counted = 0;
    for (int round = 0; round < 2; ++round) {
        const auto [result, cost] = session.typeSlowlyMeasured(*entry);
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(cost.requests, gate.total() - counted) << round;
        EXPECT_GT(cost.requests, 0U) << round;
        // Every request spent the latency on the clock, H and H O's openings included.
        EXPECT_GE(cost.ms, static_cast<std::int64_t>(cost.requests * kLatency * 1000)) << round;
        EXPECT_GE(cost.ms, result.ms) << round;
        counted = gate.total();
    }
}

TEST(CommandLine, ExecPerformsAnEntryForRealAndShowsTheCommands) {
    const std::string model = velloquart::testing::fixturesFolder().string() + "/Executor/office.json";
    const std::string keymap = kFixtures + "/office.keys";
    struct Case {
        std::vector<std::string> keys;
        int status;
        std::string out;
    };
    const Case cases[] = {
        // The Format menu's action comes back "cannot complete" after the host's 0.1 s, the menu open.
        {{"h", "o", "i"}, 0, "ok true\nusedAlternative 0\nms 100\ncommand Home > Format > AutoFit Column Width\n"},
        {{"H", "M"},
         1,
         "ok false\nusedAlternative none\nms 0\nerror ribbon Home > Merge: 'Merge' is unavailable right now.\n"},
        {{"E", "S"},
         0,
         "ok true\nusedAlternative 0\nms 76\ncommand keys cmd+1\ncommand Format Cells > Alignment\n"
         "command Format Cells > OK\n"},
        {{"CHORD", "cmd+shift+u"}, 0, "ok true\nusedAlternative 0\nms 0\ncommand Edit > Undo\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"exec", "--keymap", keymap, "--app-model", model};
        args.insert(args.end(), c.keys.begin(), c.keys.end());
        const auto run = runVelloquart(args);
        EXPECT_EQ(run.status, c.status) << testing::PrintToString(c.keys) << run.err;
        EXPECT_EQ(run.out, c.out) << testing::PrintToString(c.keys);
    }
    for (const auto& keys : std::vector<std::vector<std::string>>{{"H", "Q"}, {"H", "O"}, {"CHORD", "cmd+z"}}) {
        std::vector<std::string> args = {"exec", "--keymap", keymap, "--app-model", model};
        args.insert(args.end(), keys.begin(), keys.end());
        const auto run = runVelloquart(args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(keys);
        EXPECT_TRUE(run.err.starts_with("velloquart: ")) << run.err;
    }
}

// The tour: from the first launch without permission to the shortcut search, with its pictures.
TEST(CommandLine, DemoToursTheApplicationAndNamesItsPictures) {
    const std::string kPowerPointOff =
        "> choose Use in PowerPoint\nevent click left - -> pass\n> tap option\nevent flags option opt -> pass\n"
        "event flags option - -> pass\n\n";
    const ScratchFolder scratch;
    const auto pictures = scratch.path / "pictures";
    const auto run = velloquartProcess({"demo", "--out", pictures.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& decisive : std::vector<std::string>{
             "alert \"Turn on Velloquart in Accessibility\" [Open Settings, Later]\n",
             "toast \"Velloquart is on\"",
             "app Home > Format > AutoFit Column Width\n",
             "toast \"Couldn't run Freeze Panes\"",
             "app Home > Increase Font Size\n",
             "chord f5\n",
             "menu Last: f5 Go To",
             // PowerPoint switched off: its Option tap passes and starts nothing.
             kPowerPointOff,
             "row H O I | AutoFit Column Width | Home | Excel\n",
         }) {
        EXPECT_NE(run.out.find(decisive), std::string::npos) << decisive;
    }
    EXPECT_TRUE(run.out.ends_with("Pictures of the decisive moments: " + pictures.string() + "\n")) << run.out;
    for (const char* name :
         {"01-velloquart-is-on", "02-excel-option-tap", "03-format-menu", "04-failure-toast", "05-powerpoint"}) {
        EXPECT_TRUE(fs::is_regular_file(pictures / (std::string(name) + ".png"))) << name;
    }
}

// An installed program takes its tour and its simulated applications from share/velloquart beside
// it, not from the source tree it was built from, which someone who installed it does not have.
TEST(CommandLine, AnInstalledDemoTakesItsTourFromItsResources) {
    const ScratchFolder scratch;
    const auto prefix = scratch.path / "prefix";
    fs::create_directories(prefix / "bin");
    fs::copy_file(velloquart::testing::programPath(), prefix / "bin" / "velloquart");
    scratch.write("prefix/share/velloquart/Tour/tour.script", "say The installed tour.\nfront excel\ntap option\n");
    fs::create_directories(prefix / "share" / "velloquart" / "Tour" / "keymaps");
    const auto run = velloquartProcess(
        {"demo", "--out", (scratch.path / "pictures").string()}, std::nullopt, prefix / "bin" / "velloquart");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string kInstalledTour =
        "\nThe installed tour.\n> launch\nicon bolt.horizontal.fill \"Velloquart — on\"\n> front excel\n> tap option\n";
    EXPECT_NE(run.out.find(kInstalledTour), std::string::npos) << run.out;

    // The simulated applications too: an installed Excel without cell modes is the one that runs.
    fs::create_directories(prefix / "share" / "velloquart" / "Apps");
    fs::copy_file(velloquart::testing::fixturesFolder() / "Sim" / "anchors-office.json",
                  prefix / "share" / "velloquart" / "Apps" / "excel.json");
    fs::copy_file(
        velloquart::testing::fixturesFolder() / ".." / ".." / "Sources" / "VelloquartSim" / "Apps" / "powerpoint.json",
        prefix / "share" / "velloquart" / "Apps" / "powerpoint.json");
    const auto simulated =
        velloquartProcess({"simulate", "--script", scratch.write("s.script", "front excel\ncellmode Edit\n")},
                          std::nullopt,
                          prefix / "bin" / "velloquart");
    EXPECT_EQ(simulated.err, "velloquart: line 2: the application in front shows no cell mode\n");
}

// Where neither the resources nor the source tree hold the tour, the demo says where it looked.
TEST(CommandLine, DemoWithoutItsTourSaysWhereItLooked) {
    const ScratchFolder scratch;
    const velloquart::FileSystemFolders folders(scratch.path, std::nullopt, scratch.path / "keymaps");
    const auto source = scratch.path / "source";
    try {
        (void)velloquart::cli::findTour(folders, source);
        ADD_FAILURE() << "a tour found where there is none";
    } catch (const velloquart::cli::UsageError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the tour is not installed with this program: no tour.script and keymaps folder in '" +
                      (scratch.path / "Tour").string() + "' nor in '" + source.string() + "'");
    }
    scratch.write("source/tour.script", "front excel\n");
    fs::create_directories(source / "keymaps");
    EXPECT_EQ(velloquart::cli::findTour(folders, source).script, source / "tour.script");
}

// Without --out the pictures go to a new folder of the user's own in the temporary folder, so that
// a link planted there under a name another user can guess leads nowhere.
TEST(CommandLine, DemoWritesItsPicturesToANewPrivateFolder) {
    const ScratchFolder scratch;
    const auto decoy = scratch.path / "decoy";
    fs::create_directories(decoy);
    fs::create_symlink(decoy, scratch.path / "velloquart-demo");
    const ScopedEnvironment temporary("TMPDIR", scratch.path.string());
    const std::string named = "Pictures of the decisive moments: ";
    // The last line names the folder.
    const auto folderOf = [&](const std::string& out) {
        const auto at = out.rfind(named);
        return at == std::string::npos ? fs::path()
                                       : fs::path(out.substr(at + named.size(), out.size() - at - named.size() - 1));
    };

    const auto first = runVelloquart({"demo"});
    ASSERT_EQ(first.status, 0) << first.err;
    const fs::path folder = folderOf(first.out);
    EXPECT_EQ(folder.parent_path(), scratch.path) << first.out;
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder))) << folder;
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_regular_file(folder / "05-powerpoint.png"));
    EXPECT_TRUE(fs::is_empty(decoy));

    const auto second = runVelloquart({"demo"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(folderOf(second.out), folder);
}

// Output that cannot be written is a failure: the user is left without the table or transcript.
class FullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CommandLine, OutputThatCannotBeWrittenFailsWithOneLine) {
    const ScratchFolder scratch;
    const std::string script = scratch.write("s.script", "front excel\ntap option\n");
    const std::vector<std::vector<std::string>> cases = {
        {"--help"},
        {"try", "--app", "excel", "H", "O", "I"},
        {"show", "--app", "excel"},
        {"search", "autofit"},
        {"simulate", "--script", script},
        {"verify",
         "--keymap",
         kFixtures + "/sample.keys",
         "--app-model",
         velloquart::testing::fixturesFolder().string() + "/Executor/office.json"},
    };
    for (const auto& args : cases) {
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(velloquart::cli::runProgram(args, out, err), 2) << args[0];
        EXPECT_EQ(err.str(), "velloquart: cannot write the output\n") << args[0];
    }

    // NOTE: Linux has a device that is always full; macOS has none.
    if (!fs::exists("/dev/full")) return;
    const auto run = velloquartProcess({"try", "--app", "excel", "H", "O", "I"}, "/dev/full");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velloquart: cannot write the output: No space left on device\n");
}

}  // namespace
