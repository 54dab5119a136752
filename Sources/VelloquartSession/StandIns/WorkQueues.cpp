#include "VelloquartSession/StandIns/WorkQueues.h"

namespace velloquart::session {

class WorkQueues::Tracked final : public SerialQueue {
public:
    explicit Tracked(WorkQueues& owner) : owner_(owner) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() override {
        const std::lock_guard lock(owner_.mutex_);
        owner_.alive_.erase(this);
        if (owner_.newest_ == this) owner_.newest_ = nullptr;
    }

    void async(Work work) override { queue.async(std::move(work)); }
    void suspend() override { queue.suspend(); }
    void resume() override { queue.resume(); }

    sim::SimSerialQueue queue{"Velloquart.work"};

private:
    WorkQueues& owner_;
};

std::unique_ptr<SerialQueue> WorkQueues::make() {
    auto made = std::make_unique<Tracked>(*this);
    const std::lock_guard lock(mutex_);
    alive_.insert(made.get());
    newest_ = made.get();
    return made;
}

SerialQueue* WorkQueues::newest() {
    const std::lock_guard lock(mutex_);
    return newest_;
}

void WorkQueues::waitUntilIdle() {
    const std::lock_guard lock(mutex_);
    for (auto* each : alive_) each->queue.waitUntilIdle();
}

std::size_t WorkQueues::alive() {
    const std::lock_guard lock(mutex_);
    return alive_.size();
}

}  // namespace velloquart::session
