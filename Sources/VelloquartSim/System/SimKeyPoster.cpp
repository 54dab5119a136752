#include "VelloquartSim/System/SimKeyPoster.h"

#include "VelloquartSim/Office/SimOffice.h"

namespace velloquart::sim {

std::optional<KeyEvent> SimKeyPoster::createKeyEvent(std::uint16_t keyCode, bool keyDown) {
    CreationFault fault;
    {
        std::lock_guard lock(mutex_);
        fault = creationFault_;
    }
    if (fault && fault(keyCode, keyDown)) return std::nullopt;
    KeyEvent event;
    event.keyCode = keyCode;
    event.keyDown = keyDown;
    return event;
}

void SimKeyPoster::postToPid(std::int32_t pid, const KeyEvent& event) {
    Observer observer;
    {
        std::lock_guard lock(mutex_);
        posted_.push_back({pid, event});
        observer = observer_;
    }
    if (observer) observer({pid, event});
    if (const auto office = finder_(pid)) office->receive(event);
}

std::vector<PostedKeyEvent> SimKeyPoster::posted() const {
    std::lock_guard lock(mutex_);
    return posted_;
}

void SimKeyPoster::failCreationWhen(CreationFault fault) {
    std::lock_guard lock(mutex_);
    creationFault_ = std::move(fault);
}

void SimKeyPoster::setObserver(Observer observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

}  // namespace velloquart::sim
