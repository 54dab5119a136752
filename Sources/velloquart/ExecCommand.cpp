// `velloquart exec`: one entry performed for real on a freshly started simulated application, or on
// the live one; on the live one, with --png, pictures of the screen with the HUD and badges on it.
#include "Command.h"
#include "KeymapSource.h"
#include "LivePictures.h"
#include "LiveSession.h"
#include "SimulatedSession.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Text/Escaping.h"
#include "VelloquartSession/Picture/Screenshots.h"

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

bool isChord(const std::vector<std::string>& keys) { return keys.size() == 2 && keys[0] == "CHORD"; }

// A key that matched nothing after the keys typed before it.
UsageError unknownKey(const SequenceEngine::Outcome& outcome, const std::vector<std::string>& typed) {
    return UsageError("'" + outcome.letters() + "' matches no key after '" + joinKeys(typed) + "'");
}

// Types the keys as a user would and performs what they select; the results, in order.
std::vector<ExecResult> typeKeys(TypingSession& session, const Keymap::Ptr& keymap,
                                 const std::vector<std::string>& keys) {
    if (isChord(keys)) {
        const auto chord = keymap->chords.find(KeymapParser::normalizeCombo(keys[1]));
        if (chord == keymap->chords.end()) throw UsageError("no chord " + keys[1] + " in the keymap");
        return {session.executor().run(*chord->second)};
    }
    std::vector<ExecResult> results;
    std::vector<std::string> typed;
    for (auto& step : session.type(keymap, keys)) {
        if (step.outcome.kind() == SequenceEngine::Outcome::Kind::invalid) throw unknownKey(step.outcome, typed);
        if (step.result) results.push_back(std::move(*step.result));
        if (!step.outcome.path().empty()) typed = step.outcome.path();
    }
    if (results.empty()) throw UsageError("the keys do not complete an entry");
    return results;
}

// Throws UsageError, as typing them would, when one of the keys matches nothing; nothing is run.
void requireKnownKeys(const Keymap::Ptr& keymap, const std::vector<std::string>& keys) {
    SequenceEngine engine(keymap);
    std::vector<std::string> typed;
    for (const auto& key : keys) {
        const auto outcome = engine.input(key);
        if (outcome.kind() == SequenceEngine::Outcome::Kind::invalid) throw unknownKey(outcome, typed);
        if (!outcome.path().empty()) typed = outcome.path();
    }
}

// `--png DIR`: the keys typed into a KeyTip session on the live application with a picture after
// each; the entries they run printed as they end. The folder is made before the application is
// looked for.
int runWithPictures(std::ostream& out, const LiveApplication& live, const Keymap::Ptr& keymap,
                    const std::vector<std::string>& keys, const std::string& folder) {
    requireKnownKeys(keymap, keys);
    session::Screenshots pictures(folder, true);
    const auto session = openLiveSession(live, *keymap, false);
    bool ok = true;
    typeWithPictures(*session, keymap, keys, pictures, [&](const ExecResult& result) {
        printResult(out, result);
        ok = result.ok;
    });
    return ok ? 0 : 1;
}

}  // namespace

void addExecCommand(CLI::App& app, Runner& runner, std::ostream& out) {
    struct Options {
        KeymapChoice keymap;
        std::optional<std::string> model, live, pictures;
        std::vector<std::string> keys;
    };
    auto options = std::make_shared<Options>();
    auto* command =
        app.add_subcommand("exec", "Perform one entry on a freshly started simulated application (or the live one)");
    options->keymap.addTo(*command, "--keymap");
    command->add_option("--app-model", options->model, "Simulated application model (JSON)");
    addLiveOption(*command, options->live);
    command->add_option("--png",
                        options->pictures,
                        "With --live: folder for pictures of the screen with the HUD and badges drawn on it, "
                        "one when the session starts and one after each key");
    command->add_option("keys", options->keys, "The keys, one per argument (or CHORD and a combination)")->required();
    command->callback([&runner, &out, options] {
        if (options->pictures && !options->live) {
            throw UsageError(
                "--png pictures a live application and needs --live NAME (pictures of the simulated "
                "desktop: velloquart simulate --png)");
        }
        if (options->pictures && isChord(options->keys)) {
            throw UsageError("--png pictures keys typed into a KeyTip session, and a CHORD types none");
        }
        const LiveApplication* live =
            options->live ? &liveApplicationFor(*options->live, options->keymap.app.has_value(), options->model)
                          : nullptr;
        if (live && !options->keymap.file) options->keymap.app = live->keymap;
        options->keymap.require("exec", "--keymap");
        runner = [&out, options, live] {
            const auto keymap = options->keymap.load();
            if (options->pictures) return runWithPictures(out, *live, keymap, options->keys, *options->pictures);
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
