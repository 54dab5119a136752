// `velloquart verify`: every entry of a keymap, run dry against a freshly started simulated application.
#include "Command.h"
#include "KeymapSource.h"
#include "SimulatedSession.h"
#include "VelloquartCore/Text/Escaping.h"

#include <ostream>

namespace velloquart::cli {
namespace {

struct Tally {
    int passed = 0;
    int failed = 0;
};

void verifyEntry(std::ostream& out, const sim::OfficeModel& model, const Keymap& keymap, const KeyNode& entry,
                 const std::string& keys, Tally& tally) {
    SimulatedSession session(model, keymap, true);
    const ExecResult result = entry.parent() ? session.typeSlowly(entry) : session.executor().run(entry);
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

void verifyKeymap(std::ostream& out, const sim::OfficeModel& model, const Keymap& keymap, Tally& tally) {
    for (const auto& node : keymap.root()->allNodes()) {
        if (!node->alternatives.empty()) verifyEntry(out, model, keymap, *node, joinKeys(node->path()), tally);
    }
    for (const auto& [combo, chord] : keymap.chords) verifyEntry(out, model, keymap, *chord, "CHORD " + combo, tally);
}

}  // namespace

void addVerifyCommand(CLI::App& app, Runner& runner, std::ostream& out) {
    struct Options {
        std::vector<std::string> apps;
        std::optional<std::string> keymap, model;
        bool trusted = false;
    };
    auto options = std::make_shared<Options>();
    auto* command = app.add_subcommand("verify", "Run every keymap entry, dry, against the simulated application");
    command->add_option("--app", options->apps, "Application to verify (repeatable; default: excel and powerpoint)");
    auto* keymapOption =
        command->add_option("--keymap", options->keymap, "Verify this keymap file instead of the application's keymap");
    addTrustedFlag(*command, options->trusted, keymapOption);
    command->add_option("--app-model", options->model, "Simulated application model (JSON) to verify against");
    command->callback([&runner, &out, options] {
        if (options->keymap && options->apps.size() > 1) throw UsageError("--keymap goes with at most one --app");
        runner = [&out, options] {
            Tally tally;
            if (options->keymap) {
                const auto keymap = parseKeymapFile(*options->keymap, std::nullopt, options->trusted);
                const std::string appName = options->apps.empty() ? appOfFile(*options->keymap) : options->apps.front();
                verifyKeymap(out, modelFor(appName, options->model), *keymap, tally);
            } else {
                const auto apps =
                    options->apps.empty() ? std::vector<std::string>{"excel", "powerpoint"} : options->apps;
                for (const auto& name : apps) {
                    const auto keymap = loadAppKeymap(name, {});
                    const auto model = modelFor(name, options->model);
                    if (apps.size() > 1) out << "# " << name << '\n';
                    verifyKeymap(out, model, *keymap, tally);
                }
            }
            out << tally.passed << " passed, " << tally.failed << " failed\n";
            return tally.failed == 0 ? 0 : 1;
        };
    });
}

}  // namespace velloquart::cli
