// The interceptor with real threads as in the application: keys decided on the tap thread while a
// controller-like stand-in does its session work on the serial work queue, sharing its flags under
// one lock.
#include <array>
#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "KeyInterceptorTesting.h"
#include "VelloquartSim/System/NamedThread.h"
#include "VelloquartSim/System/SimSerialQueue.h"

namespace velloquart::testing {
namespace {

// The flag handling of a KeyTip controller: start and key change the shared flags at once and
// queue the rest; the queued work notes what it did and on which thread, and ends the session
// after the third key as an executed entry would.
class QueueingController {
public:
    explicit QueueingController(sim::VirtualClock& clock) : clock_(clock) {}

    KeyInterceptor::Callbacks callbacks() {
        KeyInterceptor::Callbacks c;
        c.onCommand = [this](const KeyInterceptor::Command& command) { handle(command); };
        c.sessionActive = [this] {
            const std::lock_guard lock(mutex_);
            return active_;
        };
        c.isRootKey = [](const std::string& character) { return character == "H"; };
        return c;
    }

    // Before the first queued item runs, that item waits for `gate`.
    void holdFirstItem(const std::shared_future<void>& gate) {
        work_.async([gate] { gate.wait(); });
    }
    sim::SimSerialQueue& work() { return work_; }
    std::vector<std::string> log() {
        const std::lock_guard lock(mutex_);
        return log_;
    }

private:
    void handle(const KeyInterceptor::Command& command) {
        using Kind = KeyInterceptor::Command::Kind;
        if (command.kind() == Kind::start) {
            setActive(true);
            work_.async([this] { note("begin"); });
        } else if (command.kind() == Kind::key) {
            {
                const std::lock_guard lock(mutex_);
                ++pendingKeys_;
            }
            work_.async([this, key = command.character()] { feed(key); });
        }
    }

    void feed(const std::string& key) {
        bool ahead = false;
        {
            const std::lock_guard lock(mutex_);
            ahead = --pendingKeys_ > 0;
            ++fed_;
        }
        clock_.sleepMs(200);  // the application takes its time; only this thread sleeps on the clock
        note("feed " + key + (ahead ? " ahead" : ""));
        const std::lock_guard lock(mutex_);
        if (fed_ == 3) active_ = false;
    }

    void setActive(bool active) {
        const std::lock_guard lock(mutex_);
        active_ = active;
    }
    void note(const std::string& what) {
        const std::lock_guard lock(mutex_);
        log_.push_back(what + " on " + sim::NamedThread::currentName());
    }

    sim::VirtualClock& clock_;
    std::mutex mutex_;
    bool active_ = false;
    int pendingKeys_ = 0;
    int fed_ = 0;
    std::vector<std::string> log_;
    sim::SimSerialQueue work_{"Velloquart.work"};  // last: its thread ends before the rest goes
};

struct ThreadedDesk {
    sim::SimDesktop desk;
    std::int32_t excel = desk.launchOther("com.microsoft.Excel");
    QueueingController controller{desk.clock()};
    KeyInterceptor interceptor{desk.workspace(), desk.eventTap(), desk.keyboardLayout(), desk.clock()};

    ThreadedDesk() {
        desk.workspace().activate(excel);
        interceptor.setSupportedBundleIDs({"com.microsoft.Excel"});
        interceptor.setCallbacks(controller.callbacks());
    }
    TapDecision post(const TapEvent& event) { return desk.eventTap().post(event); }
};

TEST(KeyInterceptorThreads, KeysTypedAheadAreDecidedAtOnceAndFedInOrderOnTheWorkQueue) {
    ThreadedDesk d;
    ASSERT_TRUE(d.interceptor.start());
    d.controller.work().suspend();
    EXPECT_EQ(d.post(optionDown()), TapDecision::pass);
    EXPECT_EQ(d.post(optionUp()), TapDecision::pass);
    for (const auto code : {kKeyH, kKeyO, kKeyI}) EXPECT_EQ(d.post(keyDown(code)), TapDecision::swallow);
    d.controller.work().waitUntilIdle();
    EXPECT_TRUE(d.controller.log().empty());

    d.controller.work().resume();
    d.controller.work().waitUntilIdle();
    EXPECT_EQ(d.controller.log(),
              (std::vector<std::string>{"begin on Velloquart.work",
                                        "feed H ahead on Velloquart.work",
                                        "feed O ahead on Velloquart.work",
                                        "feed I on Velloquart.work"}));
    // The session ended on the queue; the key-ups of its keys are still swallowed, new keys pass.
    for (const auto code : {kKeyH, kKeyO, kKeyI}) EXPECT_EQ(d.post(keyUp(code)), TapDecision::swallow);
    EXPECT_EQ(d.post(keyDown(kKeyO)), TapDecision::pass);
}

TEST(KeyInterceptorThreads, TapKeepsDecidingWhileTheWorkQueueIsBusy) {
    ThreadedDesk d;
    ASSERT_TRUE(d.interceptor.start());
    std::promise<void> release;
    d.controller.holdFirstItem(release.get_future().share());

    // Option+H starts while the queue is stuck in earlier work; O and I follow at once.
    EXPECT_EQ(d.post(keyDown(kKeyH, kFlagAlternate)), TapDecision::swallow);
    EXPECT_EQ(d.post(keyDown(kKeyO)), TapDecision::swallow);
    EXPECT_EQ(d.post(keyDown(kKeyI)), TapDecision::swallow);
    release.set_value();
    // Keys keep arriving while the queue works through the session.
    for (const auto code : {kKeyH, kKeyO, kKeyI}) EXPECT_EQ(d.post(keyUp(code)), TapDecision::swallow);
    d.controller.work().waitUntilIdle();
    EXPECT_EQ(d.controller.log().size(), 4u);
    EXPECT_EQ(d.controller.log().back(), "feed I on Velloquart.work");
    EXPECT_EQ(d.post(keyDown(kKeyH)), TapDecision::pass);
}

// The application re-wires the callbacks on its main thread while keys arrive on the tap thread: each
// key is decided with one whole set of callbacks, old or new, and none is lost.
TEST(KeyInterceptorThreads, CallbacksReplacedWhileKeysArriveAreNeverMixedOrLost) {
    ThreadedDesk d;
    std::array<std::atomic<int>, 3> commands{};  // per set of callbacks: start and key(H) for each Option+H
    const auto wiredTo = [&](std::size_t set) {
        KeyInterceptor::Callbacks c;
        c.onCommand = [&commands, set](const KeyInterceptor::Command&) { ++commands[set]; };
        c.isRootKey = [](const std::string& character) { return character == "H"; };
        return c;
    };
    d.interceptor.setCallbacks(wiredTo(0));
    ASSERT_TRUE(d.interceptor.start());
    constexpr int kKeys = 300;
    int swallowed = 0;
    std::thread typist([&] {
        for (int i = 0; i < kKeys; ++i) {
            if (d.post(keyDown(kKeyH, kFlagAlternate)) == TapDecision::swallow) ++swallowed;
            d.post(keyUp(kKeyH, kFlagAlternate));
        }
    });
    for (int i = 0; i < 200; ++i) d.interceptor.setCallbacks(wiredTo(1 + static_cast<std::size_t>(i % 2)));
    typist.join();
    EXPECT_EQ(swallowed, kKeys);
    EXPECT_EQ(commands[0] + commands[1] + commands[2], 2 * kKeys);
    for (const auto& count : commands) EXPECT_EQ(count % 2, 0);
}

}  // namespace
}  // namespace velloquart::testing
