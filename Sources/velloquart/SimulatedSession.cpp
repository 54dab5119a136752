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

}  // namespace velloquart::cli
