// Scripts in a child process, with /bin/sh as the interpreter (it reads its script from standard
// input, as osascript does on the Mac): the outcome and its message, the limit that kills the child
// with everything it started, pipes that fill up, a child that leaves its input unread, a program
// that cannot start, and runs from several threads at once. Each test ends with every descriptor
// it began with, and no more.
#include "VelloquartCore/Local/FileDescriptor.h"
#include "VelloquartCore/Local/ProcessScriptRunner.h"

#include "ScratchFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace velloquart {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr auto kPlenty = 10s;  // far more than any script here takes

// The descriptors open in this process, among the low numbers where one left open would be.
std::vector<int> openDescriptors() {
    std::vector<int> open;
    for (int fd = 0; fd < 1024; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) open.push_back(fd);
    }
    return open;
}

// Reads the FIFO until no process holds it open for writing any more; nothing if one still does
// after `wait`.
std::optional<std::string> readUntilNoWriterIsLeft(int fifo, std::chrono::milliseconds wait) {
    const auto deadline = steady_clock::now() + wait;
    std::string text;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
        pollfd ready{fifo, POLLIN, 0};
        if (left <= 0ms || ::poll(&ready, 1, static_cast<int>(left.count())) == 0) return std::nullopt;
        char buffer[256];
        const auto got = ::read(fifo, buffer, sizeof buffer);
        if (got == 0) return text;
        if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
    }
}

TEST(ScriptRunner, AStoppedScriptsMessageGivesItsLimitInSeconds) {
    const std::pair<std::chrono::milliseconds, std::string> cases[] = {
        {10s, "10 s"},
        {200ms, "0.2 s"},
        {4'980ms, "4.98 s"},
        {1'005ms, "1.005 s"},
        {0ms, "0 s"},
    };
    for (const auto& [limit, seconds] : cases) {
        EXPECT_EQ(ScriptRunner::didNotFinish(limit), "The script did not finish within " + seconds + ".");
    }
}

class ProcessScriptRunnerTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(openDescriptors(), openBefore) << "a descriptor was left open"; }

    std::vector<int> openBefore = openDescriptors();
    ProcessScriptRunner sh{{"/bin/sh"}};
};

TEST_F(ProcessScriptRunnerTest, AnswersNothingOnSuccessAndTheTrimmedErrorOutputOnFailure) {
    struct Case {
        std::string source;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"true", std::nullopt},
        {"", std::nullopt},
        // What a script prints, even as a warning on its error output, is no failure.
        {"echo result; echo warning >&2", std::nullopt},
        {"echo '  Excel got an error.' >&2; echo >&2; exit 1", "Excel got an error."},
        {"printf '\\n\\tline one\\nline two\\n\\n' >&2; exit 2", "line one\nline two"},
        {"exit 3", "The script failed without a message (exit status 3)."},
        {"kill -KILL $$", "The script failed without a message (ended by signal 9)."},
    };
    for (const auto& c : cases) EXPECT_EQ(sh.run(c.source, kPlenty), c.expected) << c.source;
}

TEST_F(ProcessScriptRunnerTest, AScriptStillRunningAtItsLimitIsKilledWithWhatItStartedAndReaped) {
    const testing::ScratchFolder scratch;
    const auto fifo = scratch.path / "holders";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const FileDescriptor reader(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(reader.isOpen());
    // The shell holds the FIFO open, and so does the sleep it starts in the background.
    const std::string source = "exec 3>'" + fifo.string() + "'\necho $$ >&3\nsleep 30 &\nwait\n";

    const auto start = steady_clock::now();
    EXPECT_EQ(sh.run(source, 200ms), "The script did not finish within 0.2 s.");
    EXPECT_LT(steady_clock::now() - start, 10s);

    const auto written = readUntilNoWriterIsLeft(reader.get(), 10s);
    ASSERT_TRUE(written) << "a process the script started is still running";
    ASSERT_FALSE(written->empty()) << "the shell never started";
    const pid_t shell = std::stoi(*written);
    // Reaped: not even a zombie is left to answer.
    EXPECT_EQ(::kill(shell, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST_F(ProcessScriptRunnerTest, ARunEndsWhenItsChildEndsThoughAProcessItStartedHoldsItsPipes) {
    const auto start = steady_clock::now();
    EXPECT_EQ(sh.run("sleep 10 &", 2s), std::nullopt);
    EXPECT_LT(steady_clock::now() - start, 2s);
}

TEST_F(ProcessScriptRunnerTest, PipesThatFillUpBlockNeitherSideAndTheMessageStopsAtItsCap) {
    // A megabyte on standard output is read while the child goes on; the error output is three-byte
    // characters, and the cap falls inside one.
    const std::string source =
        "yes output | head -c 1000000\n"
        "yes € | head -n 100000 | tr -d '\\n' >&2\n"
        "exit 1\n";
    std::string expected;
    while (expected.size() + 3 <= ProcessScriptRunner::kMessageCap) expected += "€";
    EXPECT_EQ(sh.run(source, kPlenty), expected);

    // A source longer than a pipe holds reaches the child whole.
    const std::string longSource = "# " + std::string(1 << 20, 'x') + "\necho 'read to the end' >&2; exit 1\n";
    EXPECT_EQ(sh.run(longSource, kPlenty), "read to the end");
}

TEST_F(ProcessScriptRunnerTest, AChildThatEndsWithoutReadingItsInputDoesNotEndThisProcess) {
    // The shell closes its input while a megabyte of it is still to come, and exits a moment later.
    const std::string source = "exec 0<&-; sleep 0.2; exit 7\n" + std::string(1 << 20, '#');
    EXPECT_EQ(sh.run(source, kPlenty), "The script failed without a message (exit status 7).");

    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE)) << "the write's SIGPIPE was left pending";
    sigset_t blocked;
    pthread_sigmask(SIG_SETMASK, nullptr, &blocked);
    EXPECT_FALSE(sigismember(&blocked, SIGPIPE)) << "SIGPIPE was left blocked";
}

TEST_F(ProcessScriptRunnerTest, AProgramThatCannotStartIsNamedWithTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/osascript", "Could not run /nonexistent/osascript: No such file or directory."},
        {"/dev/null", "Could not run /dev/null: Permission denied."},
    };
    for (const auto& [program, expected] : cases) {
        ProcessScriptRunner runner({program});
        EXPECT_EQ(runner.run("true", kPlenty), expected);
    }
}

TEST_F(ProcessScriptRunnerTest, RunsFromSeveralThreadsAtOnceKeepToThemselves) {
    // Each child finds only its three standard streams open, none of another run's pipes, and its
    // own error output comes back to its own run.
    const auto sourceFor = [](int run) {
        return "for fd in 3 4 5 6 7 8 9; do\n"
               "  if (: >&$fd) 2>/dev/null; then echo \"descriptor $fd is open\" >&2; exit 1; fi\n"
               "done\n"
               "echo 'run " +
               std::to_string(run) + "' >&2; exit 1\n";
    };
    constexpr int kThreads = 8;
    constexpr int kRunsEach = 4;
    std::vector<std::future<std::vector<std::optional<std::string>>>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.push_back(std::async(std::launch::async, [&, t] {
            std::vector<std::optional<std::string>> messages;
            for (int i = 0; i < kRunsEach; ++i) messages.push_back(sh.run(sourceFor(t * kRunsEach + i), kPlenty));
            return messages;
        }));
    }
    for (int t = 0; t < kThreads; ++t) {
        const auto messages = threads[static_cast<std::size_t>(t)].get();
        for (int i = 0; i < kRunsEach; ++i) {
            EXPECT_EQ(messages[static_cast<std::size_t>(i)], "run " + std::to_string(t * kRunsEach + i));
        }
    }
}

}  // namespace
}  // namespace velloquart
