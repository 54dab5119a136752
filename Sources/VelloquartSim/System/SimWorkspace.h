#pragma once
// The simulated desktop's running applications, the frontmost one and activation notifications.
// Thread-safe; handlers run on the thread that activates, outside the lock.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "VelloquartCore/Platform/Workspace.h"

namespace velloquart::sim {

class SimWorkspace final : public Workspace {
public:
    SimWorkspace();

    std::vector<RunningApplication> runningApplications() const override;
    std::optional<RunningApplication> frontmostApplication() const override;
    Subscription observeActivations(ActivationHandler handler) override;
    bool openURL(const std::string& url) override;

    void add(RunningApplication application);
    // The application leaves the list; when it was in front, nothing is, and observers hear of an
    // activation without an application.
    void remove(std::int32_t pid);
    // Brings the running application with that pid to the front and notifies; false when none runs.
    bool activate(std::int32_t pid);
    std::vector<std::string> openedURLs() const;

private:
    void notify(const std::optional<RunningApplication>& activated);

    // Shared with the subscriptions, which may outlive the workspace.
    struct Observers {
        std::mutex mutex;
        std::map<std::uint64_t, ActivationHandler> handlers;
        std::uint64_t next = 0;
    };

    mutable std::mutex mutex_;
    std::vector<RunningApplication> running_;
    std::optional<std::int32_t> frontmost_;
    std::vector<std::string> openedURLs_;
    std::shared_ptr<Observers> observers_;
};

}  // namespace velloquart::sim
