// The handle through which the interceptor's callbacks reach the current KeyTip controller: a replaced
// controller stays while a call may be inside it and goes, on the main thread, as soon as none can be.
#include <future>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "VelloquartMac/Overlay/OverlayController.h"
#include "VelloquartMac/Shell/ControllerHandle.h"
#include "VelloquartSim/System/SimDesktop.h"
#include "VelloquartSim/System/SimScriptRunner.h"
#include "velloquart/Simulate/WorkQueues.h"

namespace velloquart {
namespace {

class ControllerHandleTest : public ::testing::Test {
protected:
    std::shared_ptr<KeyTipController> make() {
        return std::make_shared<KeyTipController>(desk.corePlatform(), queues.make(), overlay, scripts);
    }
    void settle() {
        do {
            queues.waitUntilIdle();
        } while (desk.mainQueue().pump() > 0);
    }

    sim::SimDesktop desk;
    sim::SimScriptRunner scripts;
    OverlayController overlay{desk.macPlatform(), desk.clock()};
    cli::simulate::WorkQueues queues;
    std::shared_ptr<ControllerHandle> handle = ControllerHandle::make(desk.mainQueue());
};

TEST_F(ControllerHandleTest, AReplacedControllerStaysWhileACallIsInsideItAndGoesAfter) {
    handle->replace(make());
    const std::weak_ptr<KeyTipController> first = handle->current();
    std::promise<void> inside, done;
    KeyTipController* reached = nullptr;
    // A call on the tap thread that is still under way when the switch comes.
    std::thread tap([&] {
        const auto call = handle->use();
        reached = &*call;
        inside.set_value();
        done.get_future().wait();
    });
    inside.get_future().wait();
    handle->replace(make());
    settle();
    EXPECT_EQ(reached, first.lock().get());
    EXPECT_FALSE(first.expired()) << "a call is inside it";
    EXPECT_EQ(&*handle->use(), handle->current().get()) << "a new call reaches the new one";
    EXPECT_EQ(queues.alive(), 2u);

    done.set_value();
    tap.join();
    EXPECT_FALSE(first.expired()) << "let go on the main thread, not where the call ended";
    settle();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(queues.alive(), 1u);
}

TEST_F(ControllerHandleTest, BeforeAnyControllerACallReachesNothing) { EXPECT_FALSE(handle->use()); }

TEST_F(ControllerHandleTest, TheHandleTakesItsControllersWithItWhateverIsStillQueued) {
    for (int i = 0; i < 3; ++i) handle->replace(make());
    handle.reset();
    EXPECT_EQ(queues.alive(), 0u);
    settle();  // the retired ones' word comes back to no handle
}

}  // namespace
}  // namespace velloquart
