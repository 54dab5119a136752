// Must not compile: std::to_chars of a double, which the system's libc++ has only from macOS 13.4 on,
// in code for a macOS 13.0 target. Linux's library has it, so only the availability check sees it.
#include <charconv>
#include <string>

std::string shortest(double value) {
    char buffer[32];
    // expected-error@+1 {{'to_chars' is unavailable: introduced in macOS 13.4}}
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
