// `--live` where the AT-SPI layer is built but no accessibility bus answers: one line that says so
// and how to start the application, status 2. Each case runs in a child process of its own, whose
// environment names a bus that is not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "velloquart/Program.h"

namespace velloquart::cli {
namespace {

[[noreturn]] void runWithoutABus(const std::vector<std::string>& args) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velloquart-bus", 1);
    ::unsetenv("AT_SPI_BUS_ADDRESS");
    ::unsetenv("DISPLAY");
    std::ostringstream out;
    std::exit(runProgram(args, out, std::cerr));
}

TEST(LiveCommandDeathTest, WithoutAnAccessibilityBusVerifyAndExecSaySoWithStatusTwo) {
    const auto pictures =
        std::filesystem::temp_directory_path() / ("velloquart-live-pictures-" + std::to_string(std::random_device{}()));
    const std::vector<std::vector<std::string>> cases = {
        {"verify", "--live", "calc"},
        {"exec", "--live", "calc", "H", "1"},
        {"exec", "--live", "calc", "--png", pictures.string(), "H"},
    };
    for (const auto& args : cases) {
        EXPECT_EXIT(runWithoutABus(args),
                    ::testing::ExitedWithCode(2),
                    "^velloquart: no accessibility bus: start LibreOffice Calc with scripts/live-calc start and run "
                    "in its environment\n$")
            << ::testing::PrintToString(args);
    }
    // Made before the application was looked for, and left empty.
    EXPECT_TRUE(std::filesystem::is_directory(pictures) && std::filesystem::is_empty(pictures));
    std::filesystem::remove_all(pictures);
}

}  // namespace
}  // namespace velloquart::cli
