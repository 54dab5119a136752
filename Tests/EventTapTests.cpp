// The simulated session tap as a tap's owner sees it: events of its mask reach the callback on the
// tap's own thread, the system's "switched off" reports, a chain of taps, and the tap's end.
#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VelloquartSim/System/SimEventTap.h"
#include "VelloquartSim/Time/NamedThread.h"

namespace velloquart::sim {
namespace {

struct Recorder {
    std::vector<TapEvent> seen;  // on the tap thread; read by the test after each post returns
    std::vector<std::string> threads;
    TapDecision answer = TapDecision::swallow;

    EventTap::Callback callback() {
        return [this](const TapEvent& event) {
            seen.push_back(event);
            threads.push_back(NamedThread::currentName());
            return answer;
        };
    }
};

const TapEvent kKeyDown{kEventKeyDown, 4, 0, 0};
const TapEvent kKeyUp{kEventKeyUp, 4, 0, 0};

TEST(SimEventTap, DeliversTheEventsOfItsMaskOnItsThreadAndReturnsTheDecision) {
    SimEventTap system;
    Recorder recorder;
    const auto tap = system.create(eventMaskBit(kEventKeyDown), recorder.callback());
    ASSERT_TRUE(tap);
    EXPECT_EQ(system.post(kKeyDown), TapDecision::pass);  // not running yet
    tap->run("Velloquart.KeyTap");
    EXPECT_EQ(system.post(kKeyDown), TapDecision::swallow);
    EXPECT_EQ(system.post(kKeyUp), TapDecision::pass);
    EXPECT_EQ(system.post(TapEvent{0xFFFF, 0, 0, 0}), TapDecision::pass);  // a type beyond any mask
    EXPECT_EQ(recorder.seen, std::vector<TapEvent>{kKeyDown});
    EXPECT_EQ(recorder.threads, std::vector<std::string>{"Velloquart.KeyTap"});
}

TEST(SimEventTap, SwitchedOffTapHearsWhyAndMissesEventsUntilItSwitchesOnAgain) {
    SimEventTap system;
    Recorder recorder;
    const auto tap = system.create(eventMaskBit(kEventKeyDown), recorder.callback());
    tap->run("Velloquart.KeyTap");
    system.disable(kEventTapDisabledByUserInput);
    EXPECT_FALSE(system.anyEnabled());
    EXPECT_EQ(system.post(kKeyDown), TapDecision::pass);
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].type, kEventTapDisabledByUserInput);  // outside the mask, still delivered

    EXPECT_TRUE(tap->enable());
    EXPECT_TRUE(system.anyEnabled());
    EXPECT_EQ(system.post(kKeyDown), TapDecision::swallow);
}

TEST(SimEventTap, WithoutThePermissionASwitchedOffTapStaysOff) {
    std::atomic<bool> trusted{true};
    SimEventTap system([&] { return trusted.load(); });
    Recorder recorder;
    const auto tap = system.create(eventMaskBit(kEventKeyDown), recorder.callback());
    tap->run("Velloquart.KeyTap");
    trusted = false;
    system.disable(kEventTapDisabledByTimeout);
    EXPECT_FALSE(tap->enable());
    EXPECT_FALSE(system.anyEnabled());
    EXPECT_EQ(system.post(kKeyDown), TapDecision::pass);
    trusted = true;
    EXPECT_TRUE(tap->enable());
    EXPECT_EQ(system.post(kKeyDown), TapDecision::swallow);
}

TEST(SimEventTap, AnInvalidatedPortIsTheTapsLastEventOnItsThread) {
    SimEventTap system;
    Recorder recorder;
    const auto tap = system.create(eventMaskBit(kEventKeyDown), recorder.callback());
    tap->run("Velloquart.KeyTap");
    system.invalidate();
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].type, kEventTapEnded);
    EXPECT_EQ(recorder.threads, std::vector<std::string>{"Velloquart.KeyTap"});
    EXPECT_FALSE(system.anyEnabled());
    EXPECT_EQ(system.post(kKeyDown), TapDecision::pass);
    EXPECT_EQ(recorder.seen.size(), 1u);
}

TEST(SimEventTap, NewestTapDecidesFirstAndASwallowEndsTheChain) {
    SimEventTap system;
    Recorder older;
    Recorder newer;
    const auto olderTap = system.create(eventMaskBit(kEventKeyDown), older.callback());
    const auto newerTap = system.create(eventMaskBit(kEventKeyDown), newer.callback());
    olderTap->run("older");
    newerTap->run("newer");
    EXPECT_EQ(system.post(kKeyDown), TapDecision::swallow);
    EXPECT_TRUE(older.seen.empty());
    newer.answer = TapDecision::pass;
    EXPECT_EQ(system.post(kKeyDown), TapDecision::swallow);
    EXPECT_EQ(older.threads, std::vector<std::string>{"older"});
    EXPECT_EQ(system.createdCount(), 2u);
}

TEST(SimEventTap, RefusedWhileAskedToAndGoneWithItsPort) {
    SimEventTap system;
    Recorder recorder;
    system.refuseCreation(true);
    EXPECT_FALSE(system.create(eventMaskBit(kEventKeyDown), recorder.callback()));
    system.refuseCreation(false);
    auto tap = system.create(eventMaskBit(kEventKeyDown), recorder.callback());
    tap->run("Velloquart.KeyTap");
    tap.reset();  // joins the tap thread
    EXPECT_FALSE(system.anyEnabled());
    EXPECT_EQ(system.post(kKeyDown), TapDecision::pass);
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(system.createdCount(), 1u);
}

}  // namespace
}  // namespace velloquart::sim
