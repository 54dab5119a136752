#pragma once
// Modal alerts. Main thread only.
#include <string>
#include <vector>

namespace velloquart {

struct AlertContent {
    std::string message;
    std::string informativeText;
    std::vector<std::string> buttons;  // the first is the default

    bool operator==(const AlertContent&) const = default;
};

class Alerts {
public:
    // The answer for the first button; the n-th button answers kFirstButton + n - 1.
    static constexpr int kFirstButton = 1000;

    virtual ~Alerts() = default;

    // Shows the alert and waits for the user's answer.
    virtual int runModal(const AlertContent& alert) = 0;
};

}  // namespace velloquart
