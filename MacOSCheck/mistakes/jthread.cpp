// Must not compile: std::jthread, which libc++ (Apple's too) leaves out unless experimental features
// are switched on (-fexperimental-library); libstdc++ has it, so a Linux build does not see it.
#include <thread>

auto runAside() {
    return std::jthread([] {});  // expected-error {{no member named 'jthread' in namespace 'std'}}
}
