#include "VelloquartCore/Local/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

extern char** environ;

namespace velloquart {
namespace {

[[noreturn]] void fail(int error) { throw std::system_error(error, std::generic_category()); }

// For the posix_spawn calls, which answer an error number instead of setting errno.
void check(int result) {
    if (result != 0) fail(result);
}

// A spawn setting, destroyed on every way out.
template <typename T, int (*init)(T*), int (*destroy)(T*)>
struct SpawnSetting {
    SpawnSetting() { check(init(&value)); }
    ~SpawnSetting() { destroy(&value); }
    SpawnSetting(const SpawnSetting&) = delete;
    SpawnSetting& operator=(const SpawnSetting&) = delete;
    T value;
};
using FileActions =
    SpawnSetting<posix_spawn_file_actions_t, posix_spawn_file_actions_init, posix_spawn_file_actions_destroy>;
using Attributes = SpawnSetting<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy>;

// Both ends close on exec: the child gets its end as a copy made by dup2, which does not.
struct Pipe {
    FileDescriptor read;
    FileDescriptor write;
};

Pipe makePipe() {
    int ends[2];
#ifdef __APPLE__
    // NOTE: macOS has no pipe2. A fork elsewhere between pipe() and FD_CLOEXEC could take the ends
    // along; children started here are kept from them by POSIX_SPAWN_CLOEXEC_DEFAULT all the same.
    if (::pipe(ends) != 0) fail(errno);
    Pipe pipe{FileDescriptor(ends[0]), FileDescriptor(ends[1])};
    for (const int end : ends) ::fcntl(end, F_SETFD, FD_CLOEXEC);
    return pipe;
#else
    if (::pipe2(ends, O_CLOEXEC) != 0) fail(errno);
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
#endif
}

void makeNonBlocking(const FileDescriptor& fd) {
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags | O_NONBLOCK) != 0) fail(errno);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    Pipe in = makePipe();
    Pipe out = makePipe();
    Pipe err = makePipe();
    for (const auto* ours : {&in.write, &out.read, &err.read}) makeNonBlocking(*ours);

    FileActions actions;
    check(posix_spawn_file_actions_adddup2(&actions.value, in.read.get(), STDIN_FILENO));
    check(posix_spawn_file_actions_adddup2(&actions.value, out.write.get(), STDOUT_FILENO));
    check(posix_spawn_file_actions_adddup2(&actions.value, err.write.get(), STDERR_FILENO));
    short flags = POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_CLOEXEC_DEFAULT
    flags |= POSIX_SPAWN_CLOEXEC_DEFAULT;  // Apple's: only the three streams above are passed on
#elif defined(_GNU_SOURCE) && defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Descriptors that other code of this process opened without close-on-exec stay here too.
    check(posix_spawn_file_actions_addclosefrom_np(&actions.value, STDERR_FILENO + 1));
#endif

    Attributes attributes;
    check(posix_spawnattr_setflags(&attributes.value, flags));
    check(posix_spawnattr_setpgroup(&attributes.value, 0));  // a new group, led by the child
    // The calling thread may hold signals back (dispatch's threads hold most) and this process may
    // ignore SIGPIPE: the child starts as it would from a shell.
    sigset_t signals;
    sigemptyset(&signals);
    check(posix_spawnattr_setsigmask(&attributes.value, &signals));
    sigaddset(&signals, SIGPIPE);
    check(posix_spawnattr_setsigdefault(&attributes.value, &signals));

    std::vector<char*> arguments;
    for (const auto& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    check(posix_spawn(&pid_, argv.front().c_str(), &actions.value, &attributes.value, arguments.data(), environ));
    // Nothing after the start may throw: the destructor would not run to reap the child.
    input_ = std::move(in.write);
    output_ = std::move(out.read);
    errors_ = std::move(err.read);
}

ChildProcess::~ChildProcess() {
    if (!reaped_) kill();
}

std::optional<int> ChildProcess::ended() {
    int status = 0;
    pid_t result = 0;
    do {
        result = ::waitpid(pid_, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == 0) return std::nullopt;
    reaped_ = true;  // or someone else reaped it: its id is no longer ours to signal
    if (result < 0) fail(errno);
    return status;
}

void ChildProcess::kill() {
    // The group keeps the child's id, which cannot be given to another process before the child is reaped.
    ::kill(-pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
}

}  // namespace velloquart
