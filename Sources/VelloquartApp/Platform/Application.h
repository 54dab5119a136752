#pragma once
// The running application itself: its place in the Dock, activation, the about panel and quitting.
// Main thread only.
#include <optional>
#include <string>
#include <vector>

namespace velloquart {

struct AboutOptions {
    std::string applicationName;
    std::string applicationVersion;
    std::vector<std::string> credits;  // lines

    bool operator==(const AboutOptions&) const = default;
};

class Application {
public:
    // Accessory: no Dock icon and no menu bar of its own.
    enum class ActivationPolicy { regular = 0, accessory = 1, prohibited = 2 };

    virtual ~Application() = default;

    virtual void setActivationPolicy(ActivationPolicy policy) = 0;
    // Brings the application to the front even though another one is active.
    virtual void activateIgnoringOtherApps() = 0;
    virtual void orderFrontStandardAboutPanel(const AboutOptions& options) = 0;
    virtual void terminate() = 0;
    // The bundle's short version string, when it has one.
    virtual std::optional<std::string> shortVersion() const = 0;
};

}  // namespace velloquart
