#pragma once
// What the work queue tells the key tap about the KeyTip sessions it runs. The tap counts the `start`
// commands it sends; the n-th opens session n on the work queue, which says here, in one word, which
// session it is on, whether that one is still open, and whether it wants the navigation keys (Tab,
// Space and the arrows reach the application without ending it). Written by the work queue only;
// read from any thread without a lock.
#include <atomic>
#include <cstdint>

namespace velloquart {

class SessionSignal {
public:
    struct State {
        std::uint64_t session = 0;  // 0: none begun yet
        bool open = false;
        bool wantsNavigationKeys = false;

        bool operator==(const State&) const = default;
    };

    void publish(State state) {
        word_.store(state.session << 2 | (state.open ? 2u : 0u) | (state.wantsNavigationKeys ? 1u : 0u),
                    std::memory_order_release);
    }
    State read() const {
        const std::uint64_t word = word_.load(std::memory_order_acquire);
        return {word >> 2, (word & 2u) != 0, (word & 1u) != 0};
    }
    // Whether session `session`, which the tap started, has ended on the work queue.
    bool ended(std::uint64_t session) const {
        const State state = read();
        return state.session > session || (state.session == session && !state.open);
    }
    // Whether session `session` is open on the work queue and wants the navigation keys.
    bool wantsNavigationKeys(std::uint64_t session) const {
        const State state = read();
        return state.session == session && state.open && state.wantsNavigationKeys;
    }

private:
    std::atomic<std::uint64_t> word_{0};
};

}  // namespace velloquart
