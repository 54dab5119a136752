// Keymap loading from a per-user folder whose file names and contents are arbitrary: whatever the
// files hold or are called, no script step survives, no sequence exceeds the key limit, nothing crashes.
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Local/FileSystemFolders.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>
#include <cstdlib>
#include <fstream>

namespace {
namespace fs = std::filesystem;
using velloquart::KeymapLoader;
using velloquart::KeymapParser;

const fs::path& scratch() {
    static const fs::path path = fs::temp_directory_path() / ("velloquart-load-fuzz-" + std::to_string(::getpid()));
    return path;
}

bool hasScript(const velloquart::KeyNode& node) {
    for (const auto& alternative : node.alternatives) {
        for (const auto& step : alternative) {
            if (step.is<velloquart::Step::Script>()) return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const fs::path user = scratch() / "Support" / "Velloquart" / "Keymaps";
    fs::remove_all(scratch());
    fs::create_directories(user);
    for (int files = input.ConsumeIntegralInRange(1, 4); files > 0 && input.remaining_bytes() > 0; --files) {
        std::string middle = input.ConsumeRandomLengthString(40);
        // A name is one path component: no separator, no NUL, not "." or "..".
        if (middle.find_first_of(std::string("/\0", 2)) != std::string::npos) continue;
        const std::string name = middle.empty() ? "excel.keys" : "excel." + middle + ".keys";
        std::ofstream(user / name, std::ios::binary) << input.ConsumeRandomLengthString(1 << 16);
    }
    const velloquart::FileSystemFolders folders(std::nullopt, scratch() / "Support", scratch() / "NoBuiltIns");
    std::vector<KeymapLoader::UnreadableFile> unreadable;
    const auto keymap = KeymapLoader::load(KeymapLoader::locate(folders), "excel", folders, &unreadable);
    if (!keymap) return 0;
    for (const auto& node : keymap->root()->allNodes()) {
        if (hasScript(*node) || node->path().size() > KeymapParser::kMaxSequenceKeys) std::abort();
    }
    for (const auto& [combo, chord] : keymap->chords) {
        if (hasScript(*chord)) std::abort();
    }
    return 0;
}
