// `velloquart exec`: one entry performed for real on a freshly started simulated application, or on
// the live one.
#include "Command.h"
#include "KeymapSource.h"
#include "LiveSession.h"
#include "SimulatedSession.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Text/Escaping.h"

#include <memory>
#include <ostream>

namespace velloquart::cli {
namespace {

void printResult(std::ostream& out, const ExecResult& result) {
    out << "ok " << (result.ok ? "true" : "false") << '\n';
    out << "usedAlternative " << (result.usedAlternative ? std::to_string(*result.usedAlternative) : "none") << '\n';
    out << "ms " << result.ms << '\n';
    for (const auto& error : result.errors) out << "error " << text::escapedForTerminal(error) << '\n';
}

// Types the keys as a user would and performs what they select; the results, in order.
std::vector<ExecResult> typeKeys(TypingSession& session, const Keymap::Ptr& keymap,
                                 const std::vector<std::string>& keys) {
    if (keys.size() == 2 && keys[0] == "CHORD") {
        const auto chord = keymap->chords.find(KeymapParser::normalizeCombo(keys[1]));
        if (chord == keymap->chords.end()) throw UsageError("no chord " + keys[1] + " in the keymap");
        return {session.executor().run(*chord->second)};
    }
    std::vector<ExecResult> results;
    std::vector<std::string> typed;
    for (auto& step : session.type(keymap, keys)) {
        if (step.outcome.kind() == SequenceEngine::Outcome::Kind::invalid) {
            throw UsageError("'" + step.outcome.letters() + "' matches no key after '" + joinKeys(typed) + "'");
        }
        if (step.result) results.push_back(std::move(*step.result));
        if (!step.outcome.path().empty()) typed = step.outcome.path();
    }
    if (results.empty()) throw UsageError("the keys do not complete an entry");
    return results;
}

}  // namespace

void addExecCommand(CLI::App& app, Runner& runner, std::ostream& out) {
    struct Options {
        KeymapChoice keymap;
        std::optional<std::string> model, live;
        std::vector<std::string> keys;
    };
    auto options = std::make_shared<Options>();
    auto* command =
        app.add_subcommand("exec", "Perform one entry on a freshly started simulated application (or the live one)");
    options->keymap.addTo(*command, "--keymap");
    command->add_option("--app-model", options->model, "Simulated application model (JSON)");
    addLiveOption(*command, options->live);
    command->add_option("keys", options->keys, "The keys, one per argument (or CHORD and a combination)")->required();
    command->callback([&runner, &out, options] {
        const LiveApplication* live =
            options->live ? &liveApplicationFor(*options->live, options->keymap.app.has_value(), options->model)
                          : nullptr;
        if (live && !options->keymap.file) options->keymap.app = live->keymap;
        options->keymap.require("exec", "--keymap");
        runner = [&out, options, live] {
            const auto keymap = options->keymap.load();
            std::unique_ptr<TypingSession> session;
            if (live) {
                session = openLiveSession(*live, *keymap, false);
            } else {
                const std::string appName = options->keymap.app.value_or(appOfFile(*options->keymap.file));
                session = std::make_unique<SimulatedSession>(modelFor(appName, options->model), *keymap, false);
            }
            const auto results = typeKeys(*session, keymap, options->keys);
            for (const auto& result : results) printResult(out, result);
            for (const auto& line : session->commandLog()) out << "command " << text::escapedForTerminal(line) << '\n';
            return results.back().ok ? 0 : 1;
        };
    });
}

}  // namespace velloquart::cli
