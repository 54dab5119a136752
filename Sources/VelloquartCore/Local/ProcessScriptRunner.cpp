#include "VelloquartCore/Local/ProcessScriptRunner.h"

#include "VelloquartCore/Local/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <string_view>
#include <system_error>

namespace velloquart {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

// How often a run asks whether its child has ended while the pipes say nothing: a process the child
// started in the background may hold them open after the child itself has gone.
constexpr std::chrono::milliseconds kEndCheckInterval{5};

// A write to the child's input with SIGPIPE held back on this thread: a child that ends without
// reading all of it fails the write with EPIPE instead of ending this process. The signal that the
// write raised is taken before the thread's mask is restored; one pending before is left alone.
ssize_t writeWithoutSigpipe(int fd, std::string_view bytes) {
    sigset_t sigpipe;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    const auto isPending = [&] {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGPIPE) == 1;
    };
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &sigpipe, &previous);
    const bool wasPending = isPending();
    ssize_t written = 0;
    do {
        written = ::write(fd, bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR);
    const int error = errno;
    if (written < 0 && error == EPIPE && !wasPending && isPending()) {
        int taken = 0;
        sigwait(&sigpipe, &taken);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return written;
}

// Writes what the pipe takes of `unsent` now; closes the pipe once all is sent, or once the child
// can no longer read it.
void send(FileDescriptor& pipe, std::string_view& unsent) {
    const ssize_t written = writeWithoutSigpipe(pipe.get(), unsent);
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (written > 0) unsent.remove_prefix(static_cast<std::size_t>(written));
    if (written < 0 || unsent.empty()) pipe.reset();
}

// One read from a pipe, kept up to `keep` bytes in all; false when nothing more came now. The pipe
// is closed at its end.
bool receive(FileDescriptor& pipe, std::string& kept, std::size_t keep) {
    char buffer[16 * 1024];
    ssize_t got = 0;
    do {
        got = ::read(pipe.get(), buffer, sizeof buffer);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    if (got <= 0) {
        pipe.reset();
        return false;
    }
    const std::size_t room = keep - std::min(keep, kept.size());
    kept.append(buffer, std::min(static_cast<std::size_t>(got), room));
    return true;
}

// How a child's run went: its wait status (nothing when it was still running at the deadline) and
// its error output, one byte past the cap at most.
struct Outcome {
    std::optional<int> status;
    std::string errors;
};

// Feeds the child its input and empties its pipes until it ends or the deadline passes.
Outcome exchange(ChildProcess& child, std::string_view input, Deadline deadline) {
    using namespace std::chrono;
    Outcome outcome;
    std::string dropped;
    const std::size_t keep = ProcessScriptRunner::kMessageCap + 1;
    if (input.empty()) child.input().reset();
    for (;;) {
        outcome.status = child.ended();
        if (outcome.status) {
            // What it wrote before it ended waits in the pipes.
            const auto more = [&] { return steady_clock::now() < deadline; };
            while (child.output().isOpen() && more() && receive(child.output(), dropped, 0)) {
            }
            while (child.errors().isOpen() && more() && receive(child.errors(), outcome.errors, keep)) {
            }
            return outcome;
        }
        const auto left = deadline - steady_clock::now();
        if (left <= nanoseconds::zero()) return outcome;
        pollfd pipes[] = {
            {child.input().get(), POLLOUT, 0},  // a closed pipe's -1 is passed over
            {child.output().get(), POLLIN, 0},
            {child.errors().get(), POLLIN, 0},
        };
        const auto wait = ceil<milliseconds>(std::min<nanoseconds>(left, kEndCheckInterval));
        if (::poll(pipes, 3, static_cast<int>(wait.count())) < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category());
        }
        if (pipes[0].revents != 0) send(child.input(), input);
        if (pipes[1].revents != 0) receive(child.output(), dropped, 0);
        if (pipes[2].revents != 0) receive(child.errors(), outcome.errors, keep);
    }
}

std::string_view withoutSurroundingSpace(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The error output as a message: trimmed, and cut where a character starts at the cap at most.
std::string messageFrom(std::string errors) {
    if (errors.size() > ProcessScriptRunner::kMessageCap) {
        std::size_t end = ProcessScriptRunner::kMessageCap;
        while (end > 0 && (static_cast<unsigned char>(errors[end]) & 0xC0) == 0x80) --end;
        errors.resize(end);
    }
    return std::string(withoutSurroundingSpace(errors));
}

std::optional<std::string> failureOf(int status, std::string errors) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    if (auto message = messageFrom(std::move(errors)); !message.empty()) return message;
    const std::string how = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                                : "exit status " + std::to_string(WEXITSTATUS(status));
    return "The script failed without a message (" + how + ").";
}

}  // namespace

ProcessScriptRunner::ProcessScriptRunner(std::vector<std::string> interpreter) : interpreter_(std::move(interpreter)) {
    assert(!interpreter_.empty());
}

std::optional<std::string> ProcessScriptRunner::run(const std::string& source, std::chrono::milliseconds limit) {
    const Deadline deadline = std::chrono::steady_clock::now() + std::max(limit, std::chrono::milliseconds::zero());
    try {
        ChildProcess child(interpreter_);
        auto outcome = exchange(child, source, deadline);
        if (!outcome.status) {
            child.kill();
            return didNotFinish(limit);
        }
        return failureOf(*outcome.status, std::move(outcome.errors));
    } catch (const std::system_error& error) {
        return "Could not run " + interpreter_.front() + ": " + error.code().message() + ".";
    }
}

}  // namespace velloquart
