// The application's queues on the simulated desktop: the serial work queue on its own named thread
// (order, suspension, idleness) and the main queue that runs only when pumped, on virtual time.
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "VelloquartSim/Time/NamedThread.h"
#include "VelloquartSim/Time/SimMainQueue.h"
#include "VelloquartSim/Time/SimSerialQueue.h"
#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart::sim {
namespace {

TEST(SimSerialQueue, RunsItemsOneAtATimeInOrderOnItsNamedThread) {
    std::vector<int> ran;  // touched only on the queue's thread until it is idle
    std::vector<std::string> threads;
    SimSerialQueue queue("Velloquart.work");
    for (int i = 0; i < 50; ++i) {
        queue.async([&, i] {
            ran.push_back(i);
            threads.push_back(NamedThread::currentName());
            // Work enqueued by work goes to the back, and waitUntilIdle waits for it too.
            if (i == 49) queue.async([&] { ran.push_back(100); });
        });
    }
    queue.waitUntilIdle();
    ASSERT_EQ(ran.size(), 51u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(ran.back(), 100);
    EXPECT_EQ(threads, std::vector<std::string>(50, "Velloquart.work"));
}

TEST(SimSerialQueue, KeepsEachProducersOrderWhenSeveralThreadsEnqueue) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::vector<int>> seen(kThreads);
    SimSerialQueue queue("Velloquart.work");
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) queue.async([&, t, i] { seen[static_cast<std::size_t>(t)].push_back(i); });
        });
    }
    for (auto& producer : producers) producer.join();
    queue.waitUntilIdle();
    for (const auto& one : seen) {
        ASSERT_EQ(one.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(one[static_cast<std::size_t>(i)], i);
    }
}

TEST(SimSerialQueue, SuspensionsNestAndHoldItemsUntilTheLastResume) {
    std::vector<int> ran;
    SimSerialQueue queue("Velloquart.work");
    queue.suspend();
    queue.suspend();
    queue.async([&] { ran.push_back(1); });
    queue.async([&] { ran.push_back(2); });
    queue.waitUntilIdle();  // suspended: idle with work waiting
    EXPECT_TRUE(ran.empty());
    queue.resume();
    queue.waitUntilIdle();
    EXPECT_TRUE(ran.empty());
    queue.resume();
    queue.waitUntilIdle();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_THROW(queue.resume(), std::logic_error);
}

TEST(SimSerialQueue, SuspendingLetsTheRunningItemFinishAndStartsNoOther) {
    std::vector<int> ran;
    std::promise<void> started;
    std::promise<void> release;
    SimSerialQueue queue("Velloquart.work");
    queue.async([&, go = release.get_future().share()] {
        started.set_value();
        go.wait();
        ran.push_back(1);
    });
    queue.async([&] { ran.push_back(2); });
    started.get_future().wait();
    queue.suspend();
    release.set_value();
    queue.waitUntilIdle();
    EXPECT_EQ(ran, std::vector<int>{1});
    queue.resume();
    queue.waitUntilIdle();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(SimSerialQueue, DestroyingDropsWorkThatHasNotStarted) {
    const auto token = std::make_shared<int>(0);
    {
        SimSerialQueue queue("Velloquart.work");
        queue.suspend();
        queue.async([token] { ++*token; });
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(*token, 0);
    EXPECT_EQ(token.use_count(), 1);
}

class SimMainQueueTest : public ::testing::Test {
protected:
    VirtualClock clock;
    SimMainQueue main{clock};
    std::vector<std::string> ran;

    MainQueue::Work note(std::string what) {
        return [this, what = std::move(what)] { ran.push_back(what); };
    }
    std::shared_ptr<WorkItem> item(std::string what) { return std::make_shared<WorkItem>(note(std::move(what))); }
};

TEST_F(SimMainQueueTest, RunsOnlyWhenPumpedInCallOrderIncludingWhatWorkEnqueues) {
    main.async(note("a"));
    std::thread([&] { main.async(note("b")); }).join();
    main.async([&] {
        ran.push_back("c");
        main.async(note("d"));
    });
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(main.pump(), 4u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(main.pump(), 0u);
}

TEST_F(SimMainQueueTest, DelayedWorkRunsAtItsVirtualTimeInTimeOrder) {
    main.asyncAfter(0.5, item("late"));
    main.asyncAfter(0.2, item("soon"));
    main.async(note("now"));
    main.pump();
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    clock.sleep(0.499);
    main.pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "soon"}));
    clock.sleep(0.001);
    main.pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "soon", "late"}));
    EXPECT_EQ(main.pendingCount(), 0u);
}

// A newer toast cancels the older toast's hide, so it stays its full time.
TEST_F(SimMainQueueTest, CancelledWorkItemNeverRuns) {
    const auto firstHide = item("hide first");
    main.asyncAfter(2.5, firstHide);
    clock.sleep(1.0);
    firstHide->cancel();
    main.asyncAfter(2.5, item("hide second"));
    clock.sleep(1.5);
    EXPECT_EQ(main.pump(), 0u);
    clock.sleep(1.0);
    EXPECT_EQ(main.pump(), 1u);
    EXPECT_EQ(ran, std::vector<std::string>{"hide second"});
}

TEST_F(SimMainQueueTest, RepeatingTimerTicksOnItsBeatDropsMissedTicksAndStopsWhenEnded) {
    int ticks = 0;
    auto timer = main.scheduleRepeating(1.0, [&] { ++ticks; });
    clock.sleep(0.999);
    main.pump();
    EXPECT_EQ(ticks, 0);
    clock.sleep(0.001);
    main.pump();
    EXPECT_EQ(ticks, 1);
    clock.sleep(3.5);  // 4.5 s: three ticks were due, one runs
    main.pump();
    EXPECT_EQ(ticks, 2);
    clock.sleep(0.5);  // the beat is kept: the next tick is at 5 s
    main.pump();
    EXPECT_EQ(ticks, 3);
    timer.cancel();
    clock.sleep(5);
    main.pump();
    EXPECT_EQ(ticks, 3);
    EXPECT_THROW((void)main.scheduleRepeating(0, [] {}), std::invalid_argument);
}

// The permission poll ends its own timer from its tick.
TEST_F(SimMainQueueTest, TimerMayEndItselfFromItsTick) {
    int ticks = 0;
    Subscription timer;
    timer = main.scheduleRepeating(1.0, [&] {
        if (++ticks == 2) timer.cancel();
    });
    for (int i = 0; i < 5; ++i) {
        clock.sleep(1.0);
        main.pump();
    }
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace velloquart::sim
