#include "LiveApplications.h"

#include "Command.h"
#include "VelloquartCore/Text/Escaping.h"
#include "VelloquartCore/Text/Join.h"

#include <algorithm>
#include <array>

namespace velloquart::cli {
namespace {

std::string knownNames() {
    return text::join(liveApplications(), ", ", [](const LiveApplication& application) { return application.name; });
}

}  // namespace

std::span<const LiveApplication> liveApplications() {
    static const std::array<LiveApplication, 1> kApplications{{
        {"calc", "libreoffice-calc", "scripts/live-calc start"},
    }};
    return kApplications;
}

const LiveApplication& liveApplication(const std::string& name) {
    const auto known = liveApplications();
    const auto found = std::ranges::find(known, name, &LiveApplication::name);
    if (found != known.end()) return *found;
    throw UsageError("no live application '" + text::escapedForTerminal(name) + "' (known: " + knownNames() + ")");
}

void addLiveOption(CLI::App& command, std::optional<std::string>& live) {
    command.add_option("--live", live, "Run against this application where it already runs (" + knownNames() + ")");
}

const LiveApplication& liveApplicationFor(const std::string& name, bool appGiven,
                                          const std::optional<std::string>& model) {
    if (appGiven) throw UsageError("--live names the application: --app does not go with it");
    if (model) throw UsageError("--live runs against the running application: --app-model does not go with it");
    return liveApplication(name);
}

}  // namespace velloquart::cli
