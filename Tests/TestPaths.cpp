#include "TestPaths.h"

namespace velloquart::testing {

const std::filesystem::path& fixturesFolder() {
    static const std::filesystem::path folder = VELLOQUART_TEST_FIXTURES;
    return folder;
}

const std::filesystem::path& programPath() {
    static const std::filesystem::path program = VELLOQUART_EXECUTABLE;
    return program;
}

}  // namespace velloquart::testing
