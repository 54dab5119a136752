#include "VelloquartSim/Office/ModelLoader.h"

#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartCore/Local/TextFile.h"
#include "VelloquartSim/Office/ModelError.h"
#include "VelloquartSim/Office/ModelParser.h"

namespace velloquart::sim {
namespace {

// Installed with the program (share/velloquart/Apps), else in the source tree it was built from.
std::filesystem::path builtInModelFolder() {
    const auto folders = FileSystemFolders::forThisProgram();
    if (const auto resources = folders.resourceFolder(); resources && folders.exists(*resources / "Apps")) {
        return *resources / "Apps";
    }
    return VELLOQUART_SIM_APPS_DIR;
}

}  // namespace

OfficeModel ModelLoader::excel() { return load(builtInModelFolder() / "excel.json"); }

OfficeModel ModelLoader::powerPoint() { return load(builtInModelFolder() / "powerpoint.json"); }

OfficeModel ModelLoader::load(const std::filesystem::path& file) {
    // Only a regular file of bounded size: a FIFO or a link to /dev/zero must not hang or fill memory.
    auto read = readTextFile(file, kMaxFileBytes);
    if (!read.text) throw ModelError(file.string(), "", "cannot be read: " + read.whyNot);
    return ModelParser::parse(*read.text, file.string());
}

}  // namespace velloquart::sim
