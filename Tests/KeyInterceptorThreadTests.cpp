// The interceptor with real threads as in the application: keys decided on the tap thread while a
// controller-like stand-in does its session work on the serial work queue and says through its
// session signal when the session has ended.
#include <array>
#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "KeyInterceptorTesting.h"
#include "VelloquartSim/Time/NamedThread.h"
#include "VelloquartSim/Time/SimSerialQueue.h"

namespace velloquart::testing {
namespace {

// The session handling of a KeyTip controller: start and key queue their work; the queued work notes
// what it did and on which thread, and ends the session after the third key as an executed entry
// would.
class QueueingController {
public:
    explicit QueueingController(sim::VirtualClock& clock) : clock_(clock) {}

    KeyInterceptor::Callbacks callbacks() {
        return {.onCommand = [this](const KeyInterceptor::Command& command) { handle(command); },
                .sessions = &sessions_};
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
            work_.async([this] {
                sessions_.publish({++begun_, true, false});
                note("begin");
            });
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
        }
        ++fed_;
        clock_.sleepMs(200);  // the application takes its time; only this thread sleeps on the clock
        note("feed " + key + (ahead ? " ahead" : ""));
        if (fed_ == 3) sessions_.publish({begun_, false, false});
    }

    void note(const std::string& what) {
        const std::lock_guard lock(mutex_);
        log_.push_back(what + " on " + sim::NamedThread::currentName());
    }

    sim::VirtualClock& clock_;
    std::mutex mutex_;
    int pendingKeys_ = 0;      // guarded by mutex_
    int fed_ = 0;              // work queue only
    std::uint64_t begun_ = 0;  // work queue only
    SessionSignal sessions_;
    std::vector<std::string> log_;
    sim::SimSerialQueue work_{"Velloquart.work"};  // last: its thread ends before the rest goes
};

struct ThreadedDesk {
    sim::SimDesktop desk;
    std::int32_t excel = desk.launchOther("com.microsoft.Excel");
    QueueingController controller{desk.clock()};
    KeyInterceptor interceptor{desk.corePlatform(), desk.eventTap(), desk.keyboardLayout()};

    ThreadedDesk() {
        desk.workspace().activate(excel);
        interceptor.setCallbacks(controller.callbacks());
        TapKeys keys;
        keys.sequenceStarts = {"H"};
        interceptor.setApplications({{"com.microsoft.Excel", keys}});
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

// The application swaps the tap's view on its main thread while keys arrive on the tap thread: each
// key is decided with one whole view, old or new, and none is lost. Option+H begins a sequence in one
// view and is a chord in the other: swallowed either way, as a start and a key or as a chord.
TEST(KeyInterceptorThreads, ViewsSwappedWhileKeysArriveAreNeverMixedOrLost) {
    ThreadedDesk d;
    std::atomic<int> commands = 0;
    std::atomic<int> chords = 0;
    d.interceptor.setCallbacks({.onCommand = [&](const KeyInterceptor::Command&) { ++commands; },
                                .onChord = [&](const std::string&) { ++chords; }});
    TapKeys sequence;
    sequence.sequenceStarts = {"H"};
    TapKeys chord;
    chord.chords = {"opt+h"};
    ASSERT_TRUE(d.interceptor.start());
    constexpr int kKeys = 300;
    int swallowed = 0;
    std::thread typist([&] {
        for (int i = 0; i < kKeys; ++i) {
            if (d.post(keyDown(kKeyH, kFlagAlternate)) == TapDecision::swallow) ++swallowed;
            d.post(keyUp(kKeyH, kFlagAlternate));
            // Unwired from the session signal, a started session stays open: end it as the user would.
            d.post(keyDown(kKeyC, kFlagCommand));
        }
    });
    for (int i = 0; i < 200; ++i) d.interceptor.setApplications({{"com.microsoft.Excel", i % 2 ? sequence : chord}});
    typist.join();
    EXPECT_EQ(swallowed, kKeys);
    // Each start comes with its key and is ended by its Command shortcut: three commands.
    EXPECT_EQ(commands % 3, 0);
    EXPECT_EQ(commands / 3 + chords, kKeys);
}

}  // namespace
}  // namespace velloquart::testing
