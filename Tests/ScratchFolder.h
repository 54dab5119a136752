#pragma once
// A folder of the test's own under the system's temporary folder, removed with the test.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace velloquart::testing {

struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("velloquart-scratch-" + std::to_string(std::random_device{}()));
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes the file (and its folders) and answers its path.
    std::string write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << content;
        return (path / name).string();
    }
};

}  // namespace velloquart::testing
