#pragma once
// The applications `--live NAME` drives where they already run, one row each.
#include <CLI/CLI.hpp>

#include <optional>
#include <span>
#include <string>

namespace velloquart::cli {

struct LiveApplication {
    std::string name;        // as `--live` takes it: "calc"
    std::string keymap;      // the application keymap its entries come from: "libreoffice-calc"
    std::string howToStart;  // what starts one that the session can reach
};

std::span<const LiveApplication> liveApplications();

// The row named so; throws UsageError listing the known names.
const LiveApplication& liveApplication(const std::string& name);

// Adds --live NAME to a command.
void addLiveOption(CLI::App& command, std::optional<std::string>& live);

// The row `--live` names, once the options beside it agree with it: no --app (--live names the
// application) and no --app-model (the application is a real one). Throws UsageError.
const LiveApplication& liveApplicationFor(const std::string& name, bool appGiven,
                                          const std::optional<std::string>& model);

}  // namespace velloquart::cli
