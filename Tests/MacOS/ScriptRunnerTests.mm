// AppleScript as the application runs it, by osascript in a child process, with scripts that send no
// Apple event (so no permission is asked): success, the script's own error message, a compile
// error's message, a script stopped at its limit, and runs off the main thread as the work queue
// makes them.
#include "VelloquartCore/Local/ProcessScriptRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>

namespace velloquart {
namespace {

using namespace std::chrono_literals;

constexpr auto kPlenty = 20s;
const std::string kFallback = "The script failed without a message";
const std::string kTestFailure = "Velloquart test failure";

ProcessScriptRunner osascript() { return ProcessScriptRunner({"/usr/bin/osascript"}); }

// Whether the run failed with a message that holds the script's own.
bool failedSaying(const std::optional<std::string>& error, const std::string& message) {
    return error && error->find(message) != std::string::npos;
}

TEST(AppleScriptByOsascript, AnswersNothingOnSuccessAndTheScriptsOwnMessageOnFailure) {
    auto runner = osascript();
    EXPECT_EQ(runner.run("return 6 * 7", kPlenty), std::nullopt);
    EXPECT_EQ(runner.run("set answer to \"Velloquart\"", kPlenty), std::nullopt);
    for (const char* failing : {"error \"Velloquart test failure\"", "error \"Velloquart test failure\" number 42"}) {
        const auto error = runner.run(failing, kPlenty);
        EXPECT_TRUE(failedSaying(error, kTestFailure)) << failing << ": " << error.value_or("(no error)");
    }
}

TEST(AppleScriptByOsascript, ACompileErrorComesWithTheCompilersMessage) {
    auto runner = osascript();
    const auto error = runner.run("return (6 *", kPlenty);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->empty());
    EXPECT_EQ(error->find(kFallback), std::string::npos) << *error;
}

TEST(AppleScriptByOsascript, AScriptStillRunningAtItsLimitIsStopped) {
    auto runner = osascript();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runner.run("delay 30", 500ms), ScriptRunner::didNotFinish(500ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(AppleScriptByOsascript, RunsOffTheMainThreadAsTheWorkQueueRunsIt) {
    auto runner = osascript();
    auto success = std::async(std::launch::async, [&] { return runner.run("return 6 * 7", kPlenty); });
    auto failure =
        std::async(std::launch::async, [&] { return runner.run("error \"Velloquart test failure\"", kPlenty); });
    EXPECT_EQ(success.get(), std::nullopt);
    EXPECT_TRUE(failedSaying(failure.get(), kTestFailure));
}

}  // namespace
}  // namespace velloquart
