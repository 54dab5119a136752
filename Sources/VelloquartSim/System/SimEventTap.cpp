#include "VelloquartSim/System/SimEventTap.h"

#include "VelloquartSim/Time/NamedThread.h"

#include <condition_variable>
#include <optional>
#include <string>
#include <utility>

namespace velloquart::sim {
namespace {

bool isDisabledReport(std::uint32_t type) {
    return type == kEventTapDisabledByTimeout || type == kEventTapDisabledByUserInput;
}

}  // namespace

// One tap's state, shared by its owner's handle, its thread and the system's list of taps.
struct SimEventTap::Port {
    Port(std::uint64_t mask, Callback handler) : eventMask(mask), callback(std::move(handler)) {}

    // The tap thread's loop: one event at a time until the owner lets go.
    void serve() {
        std::unique_lock lock(mutex);
        enabled = running = true;
        changed.notify_all();
        for (;;) {
            changed.wait(lock, [&] { return pending || stopping || invalidated; });
            if (invalidated && !stopping) {
                lock.unlock();
                callback(TapEvent{.type = kEventTapEnded});
                lock.lock();
                break;
            }
            if (!pending) break;
            const TapEvent event = *std::exchange(pending, std::nullopt);
            lock.unlock();
            const TapDecision answer = callback(event);
            lock.lock();
            decision = answer;
            changed.notify_all();
        }
        finished = true;
        changed.notify_all();
    }

    TapDecision deliver(const TapEvent& event) {
        const std::lock_guard oneAtATime(postMutex);
        std::unique_lock lock(mutex);
        if (!running || finished) return TapDecision::pass;
        if (!isDisabledReport(event.type)) {
            const bool wanted = event.type < 64 && (eventMask & eventMaskBit(event.type)) != 0;
            if (!enabled || !wanted) return TapDecision::pass;
        }
        pending = event;
        changed.notify_all();
        changed.wait(lock, [&] { return decision || finished; });
        return std::exchange(decision, std::nullopt).value_or(TapDecision::pass);
    }

    void setEnabled(bool on) {
        const std::lock_guard lock(mutex);
        enabled = on;
    }

    bool enableUnlessStopping() {
        const std::lock_guard lock(mutex);
        if (stopping) return false;
        enabled = true;
        return true;
    }

    // Returns once the tap's thread has told its owner and ended.
    void invalidate() {
        std::unique_lock lock(mutex);
        invalidated = true;
        enabled = false;
        changed.notify_all();
        changed.wait(lock, [&] { return finished || !running || stopping; });
    }

    const std::uint64_t eventMask;
    const Callback callback;
    std::mutex postMutex;
    std::mutex mutex;
    std::condition_variable changed;
    bool running = false;
    bool enabled = false;
    bool stopping = false;
    bool invalidated = false;
    bool finished = false;
    std::optional<TapEvent> pending;
    std::optional<TapDecision> decision;
};

namespace {

class SimEventTapPort final : public EventTapPort {
public:
    SimEventTapPort(std::shared_ptr<SimEventTap::Port> port, std::function<bool()> trusted)
        : port_(std::move(port)), trusted_(std::move(trusted)) {}
    SimEventTapPort(const SimEventTapPort&) = delete;
    SimEventTapPort& operator=(const SimEventTapPort&) = delete;

    ~SimEventTapPort() override {
        {
            const std::lock_guard lock(port_->mutex);
            port_->stopping = true;
        }
        port_->changed.notify_all();
        thread_.reset();
    }

    // Returns once the tap is switched on, so that the next post reaches it.
    void run(const std::string& threadName) override {
        thread_ = std::make_unique<NamedThread>(threadName, [port = port_] { port->serve(); });
        std::unique_lock lock(port_->mutex);
        port_->changed.wait(lock, [&] { return port_->running; });
    }

    bool enable() override { return trusted_() && port_->enableUnlessStopping(); }

private:
    std::shared_ptr<SimEventTap::Port> port_;
    std::function<bool()> trusted_;
    std::unique_ptr<NamedThread> thread_;
};

}  // namespace

SimEventTap::SimEventTap(std::function<bool()> trusted) : trusted_(std::move(trusted)) {}

std::unique_ptr<EventTapPort> SimEventTap::create(std::uint64_t eventMask, Callback callback) {
    const std::lock_guard lock(mutex_);
    if (refuse_) return nullptr;
    auto port = std::make_shared<Port>(eventMask, std::move(callback));
    std::erase_if(ports_, [](const auto& weak) { return weak.expired(); });
    ports_.push_back(port);
    ++created_;
    return std::make_unique<SimEventTapPort>(std::move(port), trusted_);
}

std::vector<std::shared_ptr<SimEventTap::Port>> SimEventTap::livePorts() const {
    std::vector<std::shared_ptr<Port>> live;
    const std::lock_guard lock(mutex_);
    for (auto it = ports_.rbegin(); it != ports_.rend(); ++it) {
        if (auto port = it->lock()) live.push_back(std::move(port));
    }
    return live;
}

TapDecision SimEventTap::post(const TapEvent& event) {
    for (const auto& port : livePorts()) {
        if (port->deliver(event) == TapDecision::swallow) return TapDecision::swallow;
    }
    return TapDecision::pass;
}

void SimEventTap::disable(std::uint32_t reason) {
    for (const auto& port : livePorts()) {
        port->setEnabled(false);
        port->deliver(TapEvent{.type = reason});
    }
}

void SimEventTap::invalidate() {
    for (const auto& port : livePorts()) port->invalidate();
}

void SimEventTap::refuseCreation(bool refuse) {
    const std::lock_guard lock(mutex_);
    refuse_ = refuse;
}

std::size_t SimEventTap::createdCount() const {
    const std::lock_guard lock(mutex_);
    return created_;
}

bool SimEventTap::anyEnabled() const {
    for (const auto& port : livePorts()) {
        const std::lock_guard lock(port->mutex);
        if (port->running && port->enabled && !port->finished) return true;
    }
    return false;
}

}  // namespace velloquart::sim
