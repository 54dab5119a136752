// `--live` where the AT-SPI layer is built but no accessibility bus answers: one line that says so
// and how to start the application, status 2. Each case runs in a child process of its own, whose
// environment names a bus that is not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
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
    const std::vector<std::vector<std::string>> cases = {
        {"verify", "--live", "calc"},
        {"exec", "--live", "calc", "H", "1"},
    };
    for (const auto& args : cases) {
        EXPECT_EXIT(runWithoutABus(args),
                    ::testing::ExitedWithCode(2),
                    "^velloquart: no accessibility bus: start LibreOffice Calc with scripts/live-calc start and run "
                    "in its environment\n$")
            << ::testing::PrintToString(args);
    }
}

}  // namespace
}  // namespace velloquart::cli
