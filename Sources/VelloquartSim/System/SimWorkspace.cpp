#include "VelloquartSim/System/SimWorkspace.h"

#include <algorithm>

namespace velloquart::sim {

SimWorkspace::SimWorkspace() : observers_(std::make_shared<Observers>()) {}

std::vector<RunningApplication> SimWorkspace::runningApplications() const {
    std::lock_guard lock(mutex_);
    return running_;
}

std::optional<RunningApplication> SimWorkspace::frontmostApplication() const {
    std::lock_guard lock(mutex_);
    const auto found = std::ranges::find_if(
        running_, [&](const RunningApplication& app) { return frontmost_ == app.processIdentifier; });
    if (found == running_.end()) return std::nullopt;
    return *found;
}

Subscription SimWorkspace::observeActivations(ActivationHandler handler) {
    std::uint64_t id;
    {
        std::lock_guard lock(observers_->mutex);
        id = observers_->next++;
        observers_->handlers.emplace(id, std::move(handler));
    }
    return Subscription([weak = std::weak_ptr<Observers>(observers_), id] {
        if (const auto observers = weak.lock()) {
            std::lock_guard lock(observers->mutex);
            observers->handlers.erase(id);
        }
    });
}

bool SimWorkspace::openURL(const std::string& url) {
    std::lock_guard lock(mutex_);
    openedURLs_.push_back(url);
    return true;
}

void SimWorkspace::add(RunningApplication application) {
    std::lock_guard lock(mutex_);
    running_.push_back(std::move(application));
}

void SimWorkspace::remove(std::int32_t pid) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(running_, [&](const RunningApplication& app) { return app.processIdentifier == pid; });
        if (frontmost_ != pid) return;
        frontmost_.reset();
    }
    // The front changes with the application that quits; nothing is brought forward in its place.
    notify(std::nullopt);
}

bool SimWorkspace::activate(std::int32_t pid) {
    std::optional<RunningApplication> activated;
    {
        std::lock_guard lock(mutex_);
        const auto found =
            std::ranges::find_if(running_, [&](const RunningApplication& app) { return app.processIdentifier == pid; });
        if (found == running_.end()) return false;
        frontmost_ = pid;
        activated = *found;
    }
    notify(activated);
    return true;
}

void SimWorkspace::notify(const std::optional<RunningApplication>& activated) {
    std::vector<ActivationHandler> handlers;
    {
        std::lock_guard lock(observers_->mutex);
        for (const auto& [id, handler] : observers_->handlers) handlers.push_back(handler);
    }
    for (const auto& handler : handlers) handler(activated);
}

std::vector<std::string> SimWorkspace::openedURLs() const {
    std::lock_guard lock(mutex_);
    return openedURLs_;
}

}  // namespace velloquart::sim
