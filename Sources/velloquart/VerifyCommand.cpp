// `velloquart verify`: every entry of a keymap, run dry against a freshly started simulated
// application, or against the live one, left after each entry as it was found.
#include "Command.h"
#include "KeymapSource.h"
#include "LiveSession.h"
#include "SimulatedSession.h"
#include "VelloquartCore/Text/Escaping.h"

#include <functional>
#include <ostream>

namespace velloquart::cli {
namespace {

struct Tally {
    int passed = 0;
    int failed = 0;
};

// Runs one entry, dry, on an application as a fresh one shows it.
using RunEntry = std::function<ExecResult(const KeyNode&)>;

ExecResult typedOn(TypingSession& session, const KeyNode& entry) {
    return entry.parent() ? session.typeSlowly(entry) : session.executor().run(entry);
}

void verifyEntry(std::ostream& out, const RunEntry& run, const KeyNode& entry, const std::string& keys, Tally& tally) {
    const ExecResult result = run(entry);
    if (result.ok) {
        ++tally.passed;
        out << "ok " << text::escapedForTerminal(keys) << '\n';
    } else {
        ++tally.failed;
        out << text::escapedForTerminal("fail " + keys + ": " +
                                        (result.errors.empty() ? "no steps ran" : result.errors.back()))
            << '\n';
    }
}

void verifyKeymap(std::ostream& out, const Keymap& keymap, const RunEntry& run, Tally& tally) {
    for (const auto& node : keymap.root()->allNodes()) {
        if (!node->alternatives.empty()) verifyEntry(out, run, *node, joinKeys(node->path()), tally);
    }
    for (const auto& [combo, chord] : keymap.chords) verifyEntry(out, run, *chord, "CHORD " + combo, tally);
}

void verifySimulated(std::ostream& out, const sim::OfficeModel& model, const Keymap& keymap, Tally& tally) {
    verifyKeymap(
        out,
        keymap,
        [&](const KeyNode& entry) {
            SimulatedSession session(model, keymap, true);
            return typedOn(session, entry);
        },
        tally);
}

void verifyLive(std::ostream& out, const LiveApplication& application, const Keymap& keymap, Tally& tally) {
    const auto session = openLiveSession(application, keymap, true);
    verifyKeymap(
        out,
        keymap,
        [&](const KeyNode& entry) {
            ExecResult result = typedOn(*session, entry);
            session->restore();
            return result;
        },
        tally);
}

}  // namespace

void addVerifyCommand(CLI::App& app, Runner& runner, std::ostream& out) {
    struct Options {
        std::vector<std::string> apps;
        std::optional<std::string> keymap, model, live;
        bool trusted = false;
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
    command->callback([&runner, &out, options] {
        if (options->keymap && options->apps.size() > 1) throw UsageError("--keymap goes with at most one --app");
        const LiveApplication* live =
            options->live ? &liveApplicationFor(*options->live, !options->apps.empty(), options->model) : nullptr;
        runner = [&out, options, live] {
            Tally tally;
            if (live) {
                const auto keymap = options->keymap ? parseKeymapFile(*options->keymap, std::nullopt, options->trusted)
                                                    : loadAppKeymap(live->keymap, {});
                verifyLive(out, *live, *keymap, tally);
            } else if (options->keymap) {
                const auto keymap = parseKeymapFile(*options->keymap, std::nullopt, options->trusted);
                const std::string appName = options->apps.empty() ? appOfFile(*options->keymap) : options->apps.front();
                verifySimulated(out, modelFor(appName, options->model), *keymap, tally);
            } else {
                const auto apps =
                    options->apps.empty() ? std::vector<std::string>{"excel", "powerpoint"} : options->apps;
                for (const auto& name : apps) {
                    const auto keymap = loadAppKeymap(name, {});
                    const auto model = modelFor(name, options->model);
                    if (apps.size() > 1) out << "# " << name << '\n';
                    verifySimulated(out, model, *keymap, tally);
                }
            }
            out << tally.passed << " passed, " << tally.failed << " failed\n";
            return tally.failed == 0 ? 0 : 1;
        };
    });
}

}  // namespace velloquart::cli
