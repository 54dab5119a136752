// The AT-SPI layer's count of its requests, where no accessibility bus answers: every seam call is
// counted once as it is attempted (a batched read too), from any thread. The checks run in a child
// process of its own, started afresh, whose environment names a bus that is not there; it says on
// stderr what did not hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "VelloquartAtspi/AtspiBus.h"
#include "VelloquartAtspi/AtspiElement.h"

namespace velloquart::atspi {
namespace {

struct Case {
    std::string call;
    std::uint64_t requests;
    std::function<void(const AtspiElement&)> make;
};

[[noreturn]] void countWithoutABus() {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velloquart-bus", 1);
    ::unsetenv("AT_SPI_BUS_ADDRESS");
    // An element of an application that nothing answers for any more.
    const AtspiElement element(
        GRef<AtspiAccessible>::adopt(ATSPI_ACCESSIBLE(g_object_new(ATSPI_TYPE_ACCESSIBLE, nullptr))),
        std::make_shared<AtspiTimeoutScope>(),
        false);
    const std::vector<std::string> three = {"AXRole", "AXTitle", "AXChildren"};
    const std::vector<Case> cases = {
        {"copyAttributeValue", 1, [](const AtspiElement& e) { (void)e.copyAttributeValue("AXRole"); }},
        {"copyMultipleAttributeValues of three",
         1,
         [&](const AtspiElement& e) { (void)e.copyMultipleAttributeValues(three); }},
        {"copyActionNames", 1, [](const AtspiElement& e) { (void)e.copyActionNames(); }},
        {"performAction", 1, [](const AtspiElement& e) { (void)e.performAction("AXPress"); }},
        {"setAttributeValue", 1, [](const AtspiElement& e) { (void)e.setAttributeValue("AXFocused", AXValue(true)); }},
        {"setMessagingTimeout", 0, [](const AtspiElement& e) { (void)e.setMessagingTimeout(2); }},
        {"isEqual", 0, [](const AtspiElement& e) { (void)e.isEqual(e); }},
    };
    bool held = true;
    const auto check = [&](const std::string& what, std::uint64_t requests, std::uint64_t before) {
        const std::uint64_t counted = requestsMade() - before;
        if (counted != requests) {
            std::cerr << what << ": " << counted << " requests; expected " << requests << "\n";
            held = false;
        }
    };
    for (const auto& c : cases) {
        const std::uint64_t before = requestsMade();
        c.make(element);
        check(c.call, c.requests, before);
    }

    // Requests from several threads at once are each counted.
    constexpr std::uint64_t kThreads = 4;
    constexpr std::uint64_t kEach = 500;
    const std::uint64_t before = requestsMade();
    std::vector<std::thread> threads;
    for (std::uint64_t t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (std::uint64_t i = 0; i < kEach; ++i) (void)element.copyAttributeValue("AXTitle");
        });
    }
    for (auto& thread : threads) thread.join();
    check("reads from four threads", kThreads * kEach, before);
    std::exit(held ? 0 : 1);
}

TEST(AtspiRequestCountDeathTest, WithoutABusEachSeamCallIsOneRequestAttempted) {
    // A child started afresh: libatspi's first use decides for the whole process whether a bus is there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(countWithoutABus(), ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace velloquart::atspi
