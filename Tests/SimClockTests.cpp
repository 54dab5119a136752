// The virtual clock: sleeping advances time at once and runs due reactions in time order.
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "VelloquartSim/Time/VirtualClock.h"

namespace velloquart::sim {
namespace {

struct Fired {
    int id;
    double at;
    bool operator==(const Fired&) const = default;
};

TEST(SimClock, SleepRunsDueReactionsInTimeOrderAtTheirOwnTime) {
    VirtualClock clock;
    std::vector<Fired> fired;
    const auto note = [&](int id) { return [&, id] { fired.push_back({id, clock.now()}); }; };
    clock.schedule(0.30, note(3));
    clock.schedule(0.10, note(1));
    clock.schedule(0.10, note(2));  // same moment: scheduling order
    clock.schedule(0.70, note(4));

    clock.sleep(0.5);

    EXPECT_EQ(fired, (std::vector<Fired>{{1, 0.1}, {2, 0.1}, {3, 0.3}}));
    EXPECT_DOUBLE_EQ(clock.now(), 0.5);
    EXPECT_EQ(clock.pendingReactions(), 1u);
}

TEST(SimClock, ReactionScheduledByAReactionRunsInTheSameSleepWhenDue) {
    VirtualClock clock;
    std::vector<double> fired;
    clock.schedule(0.1, [&] {
        clock.scheduleAfter(0.05, [&] { fired.push_back(clock.now()); });
        clock.scheduleAfter(1.0, [&] { fired.push_back(clock.now()); });
    });
    clock.sleep(0.2);
    EXPECT_EQ(fired, std::vector<double>{0.15});
}

TEST(SimClock, ReactionAlreadyDueRunsOnTheNextSleepEvenOfZero) {
    VirtualClock clock(5.0);
    int runs = 0;
    clock.schedule(4.0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    clock.sleepMs(0);
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(clock.now(), 5.0);
}

// Polling loops compare against deadlines: forty 20 ms sleeps must land exactly on 0.8 s.
TEST(SimClock, ManySmallSleepsDoNotDrift) {
    VirtualClock clock;
    const double deadline = clock.now() + 0.8;
    int sleeps = 0;
    while (clock.now() < deadline) {
        clock.sleepMs(20);
        ++sleeps;
    }
    EXPECT_EQ(sleeps, 40);
    EXPECT_EQ(clock.now(), 0.8);
}

// A model's 1e16 ms is past the end of virtual time: it must stay in the future, never wrap round to now.
TEST(SimClock, FarFutureStaysAheadAndTimeStopsAtItsEnd) {
    VirtualClock clock;
    int runs = 0;
    clock.scheduleAfter(1e13, [&] { ++runs; });
    clock.scheduleAfter(1e300, [&] { ++runs; });
    clock.sleep(3600);
    EXPECT_EQ(runs, 0);
    EXPECT_DOUBLE_EQ(clock.now(), 3600);

    clock.sleep(1e300);
    EXPECT_EQ(runs, 2) << "sleeping to the end of time reaches both";
    const double end = clock.now();
    EXPECT_GT(end, 9e12);
    clock.sleep(1);
    EXPECT_EQ(clock.now(), end) << "time stops at its end instead of wrapping round";
}

// Threading contract: now() and schedule() from any thread while another thread sleeps.
TEST(SimClock, ReadAndScheduledFromOtherThreadsWhileOneSleeps) {
    VirtualClock clock;
    std::atomic<bool> done{false};
    std::atomic<int> reactions{0};
    std::atomic<bool> wentBack{false};

    std::thread reader([&] {
        double last = 0;
        while (!done) {
            const double now = clock.now();
            if (now < last) wentBack = true;
            last = now;
        }
    });
    std::thread scheduler([&] {
        for (int i = 0; i < 200; ++i) clock.schedule(0.001 * i, [&] { ++reactions; });
    });
    for (int i = 0; i < 500; ++i) clock.sleepMs(2);
    scheduler.join();
    clock.sleepMs(0);
    done = true;
    reader.join();

    EXPECT_FALSE(wentBack);
    EXPECT_EQ(reactions, 200);
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
}

}  // namespace
}  // namespace velloquart::sim
