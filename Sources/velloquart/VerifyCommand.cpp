// `velloquart verify`: every entry of a keymap, run dry against a freshly started simulated
// application, or against the live one, left after each entry as it was found.
#include "Command.h"
#include "KeymapSource.h"
#include "LiveSession.h"
#include "SimulatedSession.h"
#include "VelloquartCore/Text/Escaping.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace velloquart::cli {
namespace {

struct Tally {
    int passed = 0;
    int failed = 0;
};

// Runs one entry, dry, on an application as a fresh one shows it, and says what it cost.
using RunEntry = std::function<std::pair<ExecResult, TypingSession::Cost>(const KeyNode&)>;

// One line a run entry: its result, then with `timings` what it cost.
struct Report {
    std::ostream& out;
    bool timings = false;
};

void timingLine(std::ostream& out, const std::string& keys, const TypingSession::Cost& cost) {
    out << text::escapedForTerminal("time " + keys + ": " + std::to_string(cost.requests) + " requests, " +
                                    std::to_string(cost.ms) + " ms")
        << '\n';
}

void verifyEntry(const Report& report, const RunEntry& run, const KeyNode& entry, const std::string& keys,
                 Tally& tally) {
    const auto [result, cost] = run(entry);
    if (result.ok) {
        ++tally.passed;
        report.out << "ok " << text::escapedForTerminal(keys) << '\n';
    } else {
        ++tally.failed;
        report.out << text::escapedForTerminal("fail " + keys + ": " +
                                               (result.errors.empty() ? "no steps ran" : result.errors.back()))
                   << '\n';
    }
    if (report.timings) timingLine(report.out, keys, cost);
}

void verifyKeymap(const Report& report, const Keymap& keymap, const RunEntry& run, Tally& tally) {
    for (const auto& node : keymap.root()->allNodes()) {
        if (!node->alternatives.empty()) verifyEntry(report, run, *node, joinKeys(node->path()), tally);
    }
    for (const auto& [combo, chord] : keymap.chords) verifyEntry(report, run, *chord, "CHORD " + combo, tally);
}

void verifySimulated(const Report& report, const sim::OfficeModel& model, const Keymap& keymap, Tally& tally) {
    verifyKeymap(
        report,
        keymap,
        [&](const KeyNode& entry) {
            SimulatedSession session(model, keymap, true);
            return session.typeSlowlyMeasured(entry);
        },
        tally);
}

void verifyLive(const Report& report, const LiveApplication& application, const Keymap& keymap, Tally& tally) {
    const auto session = openLiveSession(application, keymap, true);
    verifyKeymap(
        report,
        keymap,
        [&](const KeyNode& entry) {
            auto measured = session->typeSlowlyMeasured(entry);
            session->restore();
            return measured;
        },
        tally);
}

}  // namespace

void addVerifyCommand(CLI::App& app, Runner& runner, std::ostream& out) {
    struct Options {
        std::vector<std::string> apps;
        std::optional<std::string> keymap, model, live;
        bool trusted = false;
        bool timings = false;
    };
    auto options = std::make_shared<Options>();
    auto* command = app.add_subcommand(
        "verify", "Run every keymap entry, dry, against the simulated application (or the live one)");
    command->add_option("--app", options->apps, "Application to verify (repeatable; default: excel and powerpoint)");
    auto* keymapOption =
        command->add_option("--keymap", options->keymap, "Verify this keymap file instead of the application's keymap");
    addTrustedFlag(*command, options->trusted, keymapOption);
    command->add_option("--app-model", options->model, "Simulated application model (JSON) to verify against");
    addLiveOption(*command, options->live);
    command->add_flag("--timings",
                      options->timings,
                      "After each entry, a line with the accessibility requests it made and the milliseconds it "
                      "took");
    command->callback([&runner, &out, options] {
        if (options->keymap && options->apps.size() > 1) throw UsageError("--keymap goes with at most one --app");
        const LiveApplication* live =
            options->live ? &liveApplicationFor(*options->live, !options->apps.empty(), options->model) : nullptr;
        runner = [&out, options, live] {
            Tally tally;
            const Report report{out, options->timings};
            if (live) {
                const auto keymap = options->keymap ? parseKeymapFile(*options->keymap, std::nullopt, options->trusted)
                                                    : loadAppKeymap(live->keymap, {});
                verifyLive(report, *live, *keymap, tally);
            } else if (options->keymap) {
                const auto keymap = parseKeymapFile(*options->keymap, std::nullopt, options->trusted);
                const std::string appName = options->apps.empty() ? appOfFile(*options->keymap) : options->apps.front();
                verifySimulated(report, modelFor(appName, options->model), *keymap, tally);
            } else {
                const auto apps =
                    options->apps.empty() ? std::vector<std::string>{"excel", "powerpoint"} : options->apps;
                for (const auto& name : apps) {
                    const auto keymap = loadAppKeymap(name, {});
                    const auto model = modelFor(name, options->model);
                    if (apps.size() > 1) out << "# " << name << '\n';
                    verifySimulated(report, model, *keymap, tally);
                }
            }
            out << tally.passed << " passed, " << tally.failed << " failed\n";
            return tally.failed == 0 ? 0 : 1;
        };
    });
}

}  // namespace velloquart::cli
