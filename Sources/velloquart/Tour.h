#pragma once
// The demo's tour: its script and the keymaps it adds to the built-in ones (a chord, an entry Excel
// cannot run). An installed program has them in its resources, as it has the built-in keymaps.
#include "VelloquartCore/Platform/Folders.h"

#include <filesystem>

namespace velloquart::cli {

struct Tour {
    std::filesystem::path script;
    std::filesystem::path keymaps;
};

// The tour in the resource folder's "Tour", else in `sourceFolder` (the build tree's sessions);
// throws UsageError naming both places when neither has it.
Tour findTour(const Folders& folders, const std::filesystem::path& sourceFolder);
// The same, with the sessions folder of the source tree this program was built from.
Tour findTour(const Folders& folders);

}  // namespace velloquart::cli
