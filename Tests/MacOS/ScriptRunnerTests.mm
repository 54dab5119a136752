// AppleScript through NSAppleScript, with scripts that send no Apple event (so no permission is asked):
// success, the script's own error message, a compile error's message, and a run off the main thread
// as the work queue does it.
#include "VelloquartMacOS/System/MacScriptRunner.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>

namespace velloquart::macos {
namespace {

constexpr const char* kFallbacks[] = {"The script could not be read.", "The script failed without a message."};

TEST(MacScriptRunner, AnswersNothingOnSuccessAndTheScriptsOwnMessageOnFailure) {
    struct Case {
        const char* source;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"return 6 * 7", std::nullopt},
        {"set answer to \"Velloquart\"", std::nullopt},
        {"error \"Velloquart test failure\"", "Velloquart test failure"},
        {"error \"Velloquart test failure\" number 42", "Velloquart test failure"},
    };
    MacScriptRunner runner;
    for (const auto& c : cases) EXPECT_EQ(runner.run(c.source), c.expected) << c.source;
}

TEST(MacScriptRunner, ACompileErrorComesWithTheCompilersMessage) {
    MacScriptRunner runner;
    const auto error = runner.run("return (6 *");
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->empty());
    for (const char* fallback : kFallbacks) EXPECT_NE(*error, fallback);
}

TEST(MacScriptRunner, RunsOffTheMainThreadAsTheWorkQueueRunsIt) {
    MacScriptRunner runner;
    auto success = std::async(std::launch::async, [&] { return runner.run("return 6 * 7"); });
    auto failure = std::async(std::launch::async, [&] { return runner.run("error \"Velloquart test failure\""); });
    EXPECT_EQ(success.get(), std::nullopt);
    EXPECT_EQ(failure.get(), std::optional<std::string>("Velloquart test failure"));
}

}  // namespace
}  // namespace velloquart::macos
