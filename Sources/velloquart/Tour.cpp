#include "Tour.h"

#include "VelloquartCore/Text/Escaping.h"
#include "velloquart/Command.h"

namespace velloquart::cli {
namespace fs = std::filesystem;

namespace {

std::optional<Tour> tourIn(const Folders& folders, const fs::path& folder) {
    Tour tour{folder / "tour.script", folder / "keymaps"};
    if (!folders.exists(tour.script) || !folders.exists(tour.keymaps)) return std::nullopt;
    return tour;
}

}  // namespace

Tour findTour(const Folders& folders, const fs::path& sourceFolder) {
    const auto resources = folders.resourceFolder();
    if (resources) {
        if (auto tour = tourIn(folders, *resources / "Tour")) return *tour;
    }
    if (auto tour = tourIn(folders, sourceFolder)) return *tour;
    throw UsageError(
        "the tour is not installed with this program: no tour.script and keymaps folder in '" +
        text::escapedForTerminal(((resources ? *resources : fs::path("share/velloquart")) / "Tour").string()) +
        "' nor in '" + text::escapedForTerminal(sourceFolder.string()) + "'");
}

Tour findTour(const Folders& folders) { return findTour(folders, fs::path(VELLOQUART_SOURCE_TOUR_DIR)); }

}  // namespace velloquart::cli
