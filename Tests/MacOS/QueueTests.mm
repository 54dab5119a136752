// The real queues: the serial work queue (order, its label, suspension, what its destruction waits for
// and drops) and the main dispatch queue served by the main run loop (order, delays, cancelled items,
// repeating timers). Waits use semaphores or a bounded run of the main run loop, never a sleep.
#include "VelloquartMacOS/System/MacMainQueue.h"
#include "VelloquartMacOS/System/MacSerialQueue.h"

#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace velloquart::macos {
namespace {

using Clock = std::chrono::steady_clock;

dispatch_time_t secondsFromNow(double seconds) {
    return dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(seconds * NSEC_PER_SEC));
}

// True when the semaphore was signalled within `seconds`.
bool waitFor(dispatch_semaphore_t semaphore, double seconds) {
    return dispatch_semaphore_wait(semaphore, secondsFromNow(seconds)) == 0;
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Serves the main queue (tests run on the main thread) until `done` holds or `seconds` pass; answers `done`.
bool runMainLoopUntil(const std::function<bool()>& done, double seconds) {
    const auto start = Clock::now();
    while (!done() && secondsSince(start) < seconds) {
        [NSRunLoop.currentRunLoop runMode:NSDefaultRunLoopMode beforeDate:[NSDate dateWithTimeIntervalSinceNow:0.01]];
    }
    return done();
}

TEST(MacSerialQueue, RunsItemsOneAfterAnotherInOrderOnItsLabelledQueue) {
    constexpr int kItems = 200;
    std::vector<int> ran;  // touched only by the queue's items until `finished` is signalled
    std::vector<std::string> labels;
    dispatch_semaphore_t finished = dispatch_semaphore_create(0);
    MacSerialQueue queue("Velloquart.work");
    for (int i = 0; i < kItems; ++i) {
        queue.async([&, i] {
            ran.push_back(i);
            labels.emplace_back(dispatch_queue_get_label(DISPATCH_CURRENT_QUEUE_LABEL));
        });
    }
    queue.async([finished] { dispatch_semaphore_signal(finished); });
    ASSERT_TRUE(waitFor(finished, 5));
    std::vector<int> expected(kItems);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(labels, std::vector<std::string>(kItems, "Velloquart.work"));
}

TEST(MacSerialQueue, SuspensionsNestAndHoldItemsUntilTheLastResume) {
    dispatch_semaphore_t ran = dispatch_semaphore_create(0);
    MacSerialQueue queue("Velloquart.work");
    queue.suspend();
    queue.suspend();
    queue.async([ran] { dispatch_semaphore_signal(ran); });
    EXPECT_FALSE(waitFor(ran, 0.2));
    queue.resume();
    EXPECT_FALSE(waitFor(ran, 0.2)) << "one suspension is still outstanding";
    queue.resume();
    EXPECT_TRUE(waitFor(ran, 5));
    EXPECT_THROW(queue.resume(), std::logic_error);
}

TEST(MacSerialQueue, DestructionWaitsForTheItemUnderWayAndDropsTheRest) {
    dispatch_semaphore_t started = dispatch_semaphore_create(0);
    dispatch_semaphore_t gate = dispatch_semaphore_create(0);
    // Shared, so an item that wrongly runs after the queue is gone touches nothing dead.
    const auto finished = std::make_shared<std::atomic<bool>>(false);
    const auto laterRan = std::make_shared<std::atomic<bool>>(false);
    {
        MacSerialQueue queue("Velloquart.work");
        queue.async([started, gate, finished] {
            dispatch_semaphore_signal(started);
            dispatch_semaphore_wait(gate, DISPATCH_TIME_FOREVER);
            *finished = true;
        });
        queue.async([laterRan] { *laterRan = true; });
        ASSERT_TRUE(waitFor(started, 5));
        // Opens the gate while the destructor below waits, from a thread of its own.
        dispatch_after(secondsFromNow(0.1), dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), ^{
          dispatch_semaphore_signal(gate);
        });
    }
    EXPECT_TRUE(*finished);
    EXPECT_FALSE(*laterRan);
}

TEST(MacSerialQueue, DestroyingASuspendedQueueDropsItsItems) {
    const auto ran = std::make_shared<std::atomic<bool>>(false);
    {
        MacSerialQueue queue("Velloquart.work");
        queue.suspend();
        queue.suspend();
        queue.async([ran] { *ran = true; });
    }
    EXPECT_FALSE(*ran);
}

TEST(MacMainQueue, RunsWorkFromAnyThreadOnTheMainThreadInCallOrder) {
    ASSERT_TRUE(NSThread.isMainThread);
    constexpr int kItems = 50;
    std::vector<int> ran;  // the main thread's
    bool allOnMain = true;
    MacMainQueue mainQueue;
    std::thread([&] {
        for (int i = 0; i < kItems; ++i) {
            mainQueue.async([&, i] {
                ran.push_back(i);
                allOnMain = allOnMain && NSThread.isMainThread;
            });
        }
    }).join();
    EXPECT_TRUE(ran.empty()) << "work ran before the main thread served its queue";
    ASSERT_TRUE(runMainLoopUntil([&] { return ran.size() == kItems; }, 5));
    std::vector<int> expected(kItems);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ran, expected);
    EXPECT_TRUE(allOnMain);
}

TEST(MacMainQueue, ACancelledItemNeverRunsWhileALaterOneRunsAfterItsDelay) {
    ASSERT_TRUE(NSThread.isMainThread);
    struct Seen {
        bool cancelledRan = false;
        double laterRanAfter = -1;  // seconds
    };
    const auto seen = std::make_shared<Seen>();
    const auto start = Clock::now();
    const auto cancelled = std::make_shared<WorkItem>([seen] { seen->cancelledRan = true; });
    const auto later = std::make_shared<WorkItem>([seen, start] { seen->laterRanAfter = secondsSince(start); });
    MacMainQueue mainQueue;
    mainQueue.asyncAfter(0.05, cancelled);
    mainQueue.asyncAfter(0.15, later);
    cancelled->cancel();
    ASSERT_TRUE(runMainLoopUntil([&] { return seen->laterRanAfter >= 0; }, 5));
    EXPECT_FALSE(seen->cancelledRan);
    EXPECT_GE(seen->laterRanAfter, 0.14);
}

TEST(MacMainQueue, RepeatingTimerTicksOnTheMainThreadUntilATickEndsIt) {
    ASSERT_TRUE(NSThread.isMainThread);
    constexpr double kInterval = 0.05;
    std::vector<double> ticks;  // seconds since the timer was scheduled
    bool allOnMain = true;
    MacMainQueue mainQueue;
    Subscription timer;
    const auto start = Clock::now();
    timer = mainQueue.scheduleRepeating(kInterval, [&] {
        ticks.push_back(secondsSince(start));
        allOnMain = allOnMain && NSThread.isMainThread;
        if (ticks.size() == 3) timer.cancel();
    });
    ASSERT_TRUE(runMainLoopUntil([&] { return ticks.size() == 3; }, 5));
    EXPECT_FALSE(timer.active());
    // Long enough for several more ticks, had the timer survived its own cancel.
    runMainLoopUntil([] { return false; }, 6 * kInterval);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_GE(ticks.front(), 0.9 * kInterval) << "the first tick comes one interval after scheduling";
    EXPECT_TRUE(allOnMain);
}

TEST(MacMainQueue, RefusesATimerWithoutAPositiveInterval) {
    MacMainQueue mainQueue;
    for (const double interval : {0.0, -1.0, std::nan("")}) {
        EXPECT_THROW((void)mainQueue.scheduleRepeating(interval, [] {}), std::invalid_argument) << interval;
    }
}

}  // namespace
}  // namespace velloquart::macos
