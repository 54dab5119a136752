#pragma once
// The one way into libatspi. The library is not thread-safe and keeps its messaging time-out
// process-wide, so every call into it, the release of its objects included, is made holding the
// lock a `Request` takes, which also sets the time-out that holds for that request.
#include <atspi/atspi.h>

#include <cstdint>
#include <mutex>

namespace velloquart::atspi {

// libatspi's own default for a request's wait (atspi_set_timeout), used where none is set.
inline constexpr double kDefaultTimeoutSeconds = 0.8;
// The longest the library takes: its time-out is an int of milliseconds.
inline constexpr double kMaxTimeoutSeconds = 2147483.0;

class Request {
public:
    // `seconds` <= 0: the library's default. Initialises libatspi on first use. Counted as one
    // request, whether the bus answers or not.
    explicit Request(double seconds);
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Whether libatspi could be initialised (a session bus to find the accessibility bus on).
    bool ready() const { return ready_; }

private:
    std::unique_lock<std::recursive_mutex> lock_;
    bool ready_ = false;
};

// Held by whatever releases libatspi objects outside a request.
std::recursive_mutex& libraryMutex();

// The requests this process has made since it started: one per seam call, so that a batched read is
// one request, as the application counts it on the Mac (it is a D-Bus call per attribute here).
std::uint64_t requestsMade();

}  // namespace velloquart::atspi
