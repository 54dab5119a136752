#include "SimulatedSession.h"

#include "Command.h"
#include "VelloquartSim/Office/ModelError.h"
#include "VelloquartSim/Office/ModelLoader.h"

#include <filesystem>

namespace velloquart::cli {

std::string appOfFile(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return name.substr(0, name.find('.'));
}

sim::OfficeModel modelFor(const std::string& app, const std::optional<std::string>& modelFile) {
    try {
        if (modelFile) return sim::ModelLoader::load(*modelFile);
        if (app == "excel") return sim::ModelLoader::excel();
        if (app == "powerpoint") return sim::ModelLoader::powerPoint();
    } catch (const sim::ModelError& error) {
        throw UsageError(error.what());
    }
    throw UsageError("no simulated application for '" + app + "' (give --app-model FILE)");
}

namespace {

sim::SimOffice& launchInFront(sim::SimDesktop& desk, const sim::OfficeModel& model) {
    auto& office = desk.launch(model);
    desk.activate(office);
    return office;
}

}  // namespace

SimulatedSession::SimulatedSession(const sim::OfficeModel& model, const Keymap& keymap, bool dryRun)
    : office_(launchInFront(desk_, model)),
      executor_(OfficeHost(desk_.corePlatform(), office_.pid(), model.bundleIdentifier), scripts_, keymap.unsafe,
                cycles_) {
    executor_.dryRun = dryRun;
}

ExecResult SimulatedSession::typeSlowly(const KeyNode& entry) {
    std::vector<KeyNode::Ptr> above;
    for (auto node = entry.parent(); node && node->parent(); node = node->parent()) above.insert(above.begin(), node);
    for (const auto& node : above) executor_.openNavigational(*node);
    return executor_.run(entry);
}

std::vector<SimulatedSession::TypedKey> SimulatedSession::type(const Keymap::Ptr& keymap,
                                                               const std::vector<std::string>& keys) {
    std::vector<TypedKey> typed;
    SequenceEngine engine(keymap);
    for (const auto& key : keys) {
        const double start = desk_.clock().now();
        TypedKey step{engine.input(key), std::nullopt};
        if (step.outcome.kind() == SequenceEngine::Outcome::Kind::descended) {
            executor_.openNavigational(*engine.node(step.outcome.path()));
        } else if (step.outcome.kind() == SequenceEngine::Outcome::Kind::execute) {
            step.result = executor_.run(*engine.node(step.outcome.path()));
        }
        step.ms = static_cast<std::int64_t>((desk_.clock().now() - start) * 1000.0);
        typed.push_back(std::move(step));
    }
    return typed;
}

}  // namespace velloquart::cli
