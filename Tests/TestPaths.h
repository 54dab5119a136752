#pragma once
// Where the tests find the repository's files and the program they run. Only TestPaths.cpp records
// the paths at build time, so that the compiler cache serves every other test file whichever folder
// the tree is checked out in.
#include <filesystem>

namespace velloquart::testing {

const std::filesystem::path& fixturesFolder();  // Tests/Fixtures
const std::filesystem::path& programPath();     // the velloquart program

}  // namespace velloquart::testing
