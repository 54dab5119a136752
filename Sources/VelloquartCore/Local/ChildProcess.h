#pragma once
// A program run as a child process in a process group of its own, with its standard input, output
// and error on pipes whose other ends are held here. The child is always reaped: one still running
// when its holder lets it go is killed first, with its group. Used on one thread at a time.
#include "VelloquartCore/Local/FileDescriptor.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace velloquart {

class ChildProcess {
public:
    // Starts the program at the absolute path `argv[0]` (no shell, no search of PATH) with the
    // arguments that follow and this process's environment. The child gets its three standard
    // streams and no other descriptor of ours. `argv` is not empty. Throws std::system_error when the
    // child cannot be started.
    explicit ChildProcess(const std::vector<std::string>& argv);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Our ends of the child's standard input, output and error, non-blocking; reset one to close it.
    FileDescriptor& input() { return input_; }
    FileDescriptor& output() { return output_; }
    FileDescriptor& errors() { return errors_; }

    // The wait status once the child has ended (it is then reaped); nothing while it runs. Never blocks.
    std::optional<int> ended();
    // Kills the child and every process in its group at once, and reaps the child.
    void kill();

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    FileDescriptor input_;
    FileDescriptor output_;
    FileDescriptor errors_;
};

}  // namespace velloquart
