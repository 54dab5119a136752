#pragma once
// The transcript of `velloquart simulate`: lines from the runner, the key tap's thread and the work
// queue, kept in the order they were added. Before each line, the lines the simulated applications
// added to their command logs since the last look, so an application's reaction appears before
// what the controller does next. Thread-safe.
#include "VelloquartCore/Platform/Clock.h"
#include "VelloquartSim/Office/SimOffice.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velloquart::session {

class Transcript {
public:
    // Digits of the time before a line, right-aligned: a session of over 16 minutes widens it.
    static constexpr std::size_t kTimeDigits = 6;

    // With a clock, each line starts with the time it was added, in whole milliseconds since the
    // transcript was made: "[   412] " (an application's line: the time its command was performed).
    explicit Transcript(std::ostream& out, const Clock* clock = nullptr);

    // Its command log's new lines become "app …" lines; the office must outlive the transcript's use.
    void watch(const sim::SimOffice& office);

    void add(std::string line);
    // A place for a line whose text is known only later (an event's decision), before the lines
    // added meanwhile (the commands it caused). Every place is filled before the next flush.
    std::size_t reserve();
    void fill(std::size_t place, std::string line);
    // Writes out every line so far.
    void flush();

private:
    void takeApplicationLines();  // with mutex_ held
    std::int64_t msSinceStart(double time) const;

    struct Watched {
        const sim::SimOffice* office;
        std::size_t seen;
    };
    struct Line {
        std::optional<std::string> text;
        std::int64_t ms = 0;  // since the start; written only with a clock
    };

    std::ostream& out_;
    const Clock* clock_;
    double start_ = 0;
    std::mutex mutex_;
    std::vector<Watched> watched_;
    std::vector<Line> lines_;
};

// Text in a transcript line: control characters escaped as on a terminal.
std::string plain(std::string_view text);
// Text in double quotes, with its quotes and backslashes escaped, so the quote that ends it is clear.
std::string inQuotes(std::string_view text);

}  // namespace velloquart::session
