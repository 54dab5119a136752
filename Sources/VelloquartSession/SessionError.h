#pragma once
// What stops a scripted session: a script line that is bad or cannot be done on the simulated
// desktop ("line N: …"), or a picture that cannot be written. One line, meant for the user.
#include <stdexcept>

namespace velloquart::session {

struct SessionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace velloquart::session
