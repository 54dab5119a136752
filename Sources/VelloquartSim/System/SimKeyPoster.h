#pragma once
// Key events posted on the simulated desktop: every event is recorded, and events for the pid of a
// running simulated application reach it. Thread-safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "VelloquartCore/Platform/KeyEventPoster.h"

namespace velloquart::sim {

class SimOffice;

struct PostedKeyEvent {
    std::int32_t pid = 0;
    KeyEvent event;
    bool operator==(const PostedKeyEvent&) const = default;
};

class SimKeyPoster final : public KeyEventPoster {
public:
    using Finder = std::function<std::shared_ptr<SimOffice>(std::int32_t pid)>;
    using CreationFault = std::function<bool(std::uint16_t keyCode, bool keyDown)>;
    using Observer = std::function<void(const PostedKeyEvent&)>;

    explicit SimKeyPoster(Finder finder) : finder_(std::move(finder)) {}

    std::optional<KeyEvent> createKeyEvent(std::uint16_t keyCode, bool keyDown) override;
    void postToPid(std::int32_t pid, const KeyEvent& event) override;

    std::vector<PostedKeyEvent> posted() const;
    // Events for which the test answers true cannot be created; none by default.
    void failCreationWhen(CreationFault fault);
    // Told of each event as it is posted, on the posting thread, before the application has it.
    void setObserver(Observer observer);

private:
    Finder finder_;
    mutable std::mutex mutex_;
    std::vector<PostedKeyEvent> posted_;
    CreationFault creationFault_;
    Observer observer_;
};

}  // namespace velloquart::sim
