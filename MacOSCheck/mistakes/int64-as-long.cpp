// Must not compile: code that takes std::int64_t for long. It is long on 64-bit Linux, so this builds
// there, and long long on Apple platforms, where std::max finds no common type.
#include <algorithm>
#include <cstdint>

std::int64_t later(long seconds, std::int64_t deadline) {
    // expected-error@+1 {{no matching function for call to 'max'}}
    return std::max(seconds, deadline);
}
