#include "VelloquartAtspi/AtspiBus.h"

#include <atomic>
#include <cmath>

namespace velloquart::atspi {
namespace {

// libatspi's own grace for an application that started less than this long ago: its requests are
// not timed out then (atspi_set_timeout's second argument, kept at the library's default).
constexpr int kStartupGraceMs = 15000;

std::atomic<std::uint64_t> requests{0};

bool initialise() {
    // atspi_init answers 0 on success and 1 when it was already done.
    static const bool initialised = atspi_init() <= 1;
    return initialised;
}

}  // namespace

std::recursive_mutex& libraryMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

std::uint64_t requestsMade() { return requests.load(std::memory_order_relaxed); }

Request::Request(double seconds) : lock_(libraryMutex()) {
    requests.fetch_add(1, std::memory_order_relaxed);
    ready_ = initialise();
    const double wait = seconds > 0 ? seconds : kDefaultTimeoutSeconds;
    atspi_set_timeout(static_cast<int>(std::lround(wait * 1000)), kStartupGraceMs);
}

}  // namespace velloquart::atspi
