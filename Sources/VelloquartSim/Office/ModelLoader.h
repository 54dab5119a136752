#pragma once
// Finds and reads model files: a file named by the caller, or the built-in models of Excel and
// PowerPoint (share/velloquart/Apps beside an installed program, else the source tree's Apps/).
#include <cstddef>
#include <filesystem>

#include "VelloquartSim/Office/OfficeModel.h"

namespace velloquart::sim {

class ModelLoader {
public:
    // The built-in models are some 80 KB.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    static OfficeModel excel();
    static OfficeModel powerPoint();
    // Only a regular file of at most kMaxFileBytes. Throws ModelError naming the file and the place.
    static OfficeModel load(const std::filesystem::path& file);
};

}  // namespace velloquart::sim
