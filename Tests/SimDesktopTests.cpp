// The simulated desktop as the platform seam shows it: element handles, stale elements, request
// counting, latency and hung applications on the virtual clock, the workspace, permission and
// key posting.
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "SimTesting.h"
#include "VelloquartSim/Office/ModelLoader.h"

namespace velloquart::sim {
namespace {

using namespace velloquart::testing;

using SimDesktopTest = MiniOfficeTest;

TEST_F(SimDesktopTest, SeparatelyFetchedHandlesOfOneElementAreEqual) {
    const auto first = children(app).at(0);
    const auto again = children(app).at(0);
    ASSERT_NE(first.get(), again.get());
    EXPECT_TRUE(first->isEqual(*again));
    EXPECT_TRUE(mainWindow()->isEqual(*first));
    EXPECT_TRUE(elementAttribute(app, "AXFocusedWindow")->isEqual(*first));
    EXPECT_TRUE(elementAttribute(ribbon(), "AXParent")->isEqual(*first));

    EXPECT_FALSE(first->isEqual(*ribbon()));
    auto& other = desk.launch(ModelLoader::load(fixturePath("mini-office.json")));
    const auto otherWindow = elementAttribute(desk.accessibility().createApplication(other.pid()), "AXMainWindow");
    EXPECT_FALSE(first->isEqual(*otherWindow));
}

TEST_F(SimDesktopTest, AttributesAnswerWithTheirKindAndMissingOnesAreUnsupported) {
    const auto bold = control("Home > Bold");
    ASSERT_TRUE(bold);
    EXPECT_EQ(text(bold, "AXRole"), "AXCheckBox");
    EXPECT_EQ(text(bold, "AXDescription"), "Bold");
    EXPECT_EQ(number(bold, "AXValue"), 0.0);
    EXPECT_EQ(std::get<bool>(*attribute(bold, "AXEnabled")), true);
    const auto position = attribute(bold, "AXPosition");
    ASSERT_TRUE(position && std::holds_alternative<AXPoint>(*position));

    const auto missing = bold->copyAttributeValue("AXTitle");
    EXPECT_EQ(missing.status, AXStatus::attributeUnsupported);
    EXPECT_FALSE(missing.value);
    EXPECT_TRUE(hasNoSuchThing(missing.status));
    EXPECT_FALSE(didNotAnswer(missing.status));

    const auto actions = bold->copyActionNames();
    EXPECT_EQ(actions.status, AXStatus::success);
    EXPECT_EQ(actions.names, std::vector<std::string>{"AXPress"});
}

TEST_F(SimDesktopTest, BatchedReadHasOneEntryPerAttributeInRequestOrder) {
    const std::vector<std::string> names = {"AXRole", "AXTitle", "AXDescription", "AXHelp", "AXEnabled", "AXChildren"};
    const auto result = control("Home > Paste")->copyMultipleAttributeValues(names);
    ASSERT_EQ(result.status, AXStatus::success);
    ASSERT_EQ(result.entries.size(), names.size());
    EXPECT_EQ(std::get<std::string>(*result.entries[0].value), "AXMenuButton");
    EXPECT_EQ(std::get<std::string>(*result.entries[1].value), "Paste");
    EXPECT_EQ(result.entries[2].status, AXStatus::attributeUnsupported);
    EXPECT_FALSE(result.entries[2].value);
    EXPECT_EQ(std::get<std::string>(*result.entries[3].value), "Paste. For more options, click the arrow.");
    EXPECT_EQ(std::get<bool>(*result.entries[4].value), true);
    EXPECT_TRUE(std::get<std::vector<AXElementRef>>(*result.entries[5].value).empty());
}

// Every kind of request, with the status it gives on a live element of the test application.
struct Request {
    const char* name;
    SimRequest kind;
    std::function<AXStatus(const AXElementRef&)> make;
};

std::vector<Request> allRequests() {
    return {
        {"copy attribute",
         SimRequest::copyAttribute,
         [](const AXElementRef& e) { return e->copyAttributeValue("AXRole").status; }},
        {"copy multiple",
         SimRequest::copyMultiple,
         [](const AXElementRef& e) {
             const std::vector<std::string> names = {"AXRole", "AXTitle"};
             return e->copyMultipleAttributeValues(names).status;
         }},
        {"action names", SimRequest::actionNames, [](const AXElementRef& e) { return e->copyActionNames().status; }},
        {"perform action",
         SimRequest::performAction,
         [](const AXElementRef& e) { return e->performAction("AXPress"); }},
        {"set attribute",
         SimRequest::setAttribute,
         [](const AXElementRef& e) { return e->setAttributeValue("AXValue", AXValue(1.0)); }},
    };
}

TEST_F(SimDesktopTest, EveryRequestIsCountedByKind) {
    const auto bold = control("Home > Bold");
    for (const auto& request : allRequests()) {
        SCOPED_TRACE(request.name);
        office.requests().resetCounts();
        request.make(bold);
        EXPECT_EQ(office.requests().count(request.kind), 1u);
        EXPECT_EQ(office.requests().total(), 1u);
    }
    office.requests().resetCounts();
    bold->setMessagingTimeout(1.0);
    EXPECT_TRUE(bold->isEqual(*bold));
    EXPECT_EQ(office.requests().total(), 0u);
}

TEST_F(SimDesktopTest, RemovedElementAnswersEveryRequestAsStale) {
    control("Home > Format", "AXMenuButton")->performAction("AXShowMenu");
    wait(0.05);
    const auto item = control("Home > Format > AutoFit Column Width");
    ASSERT_TRUE(item);
    keys("esc");  // closes the popup: the item is gone

    for (const auto& request : allRequests()) {
        SCOPED_TRACE(request.name);
        office.requests().resetCounts();
        EXPECT_EQ(request.make(item), AXStatus::invalidUIElement);
        EXPECT_EQ(office.requests().count(request.kind), 1u);
    }
    EXPECT_TRUE(office.commandLog().empty());
}

TEST_F(SimDesktopTest, QuitApplicationIsStaleEverywhereAndLeavesTheWorkspace) {
    const auto window = mainWindow();
    desk.activate(office);
    desk.terminate(office);

    for (const auto& request : allRequests()) {
        SCOPED_TRACE(request.name);
        EXPECT_EQ(request.make(app), AXStatus::invalidUIElement);
        EXPECT_EQ(request.make(window), AXStatus::invalidUIElement);
    }
    EXPECT_TRUE(desk.workspace().runningApplications().empty());
    EXPECT_FALSE(desk.workspace().frontmostApplication());
}

TEST_F(SimDesktopTest, ElementOfAProcessThatDoesNotExistNeverAnswers) {
    const auto nobody = desk.accessibility().createApplication(4242);
    const auto read = nobody->copyAttributeValue("AXWindows");
    EXPECT_EQ(read.status, AXStatus::cannotComplete);
    EXPECT_TRUE(didNotAnswer(read.status));
    EXPECT_EQ(nobody->performAction("AXPress"), AXStatus::cannotComplete);
    EXPECT_FALSE(nobody->isEqual(*app));
    EXPECT_TRUE(nobody->isEqual(*desk.accessibility().createApplication(4242)));
}

TEST_F(SimDesktopTest, LatencyAdvancesTheClockAndLetsDueReactionsHappen) {
    office.requests().setLatency(0.03);
    const auto format = control("Home > Format", "AXMenuButton");
    const double start = desk.clock().now();
    ASSERT_EQ(format->performAction("AXShowMenu"), AXStatus::success);  // popup due 50 ms after it is performed
    EXPECT_DOUBLE_EQ(desk.clock().now() - start, 0.03);

    EXPECT_EQ(windows().size(), 1u);  // answered at 0.06
    EXPECT_EQ(windows().size(), 2u);  // the clock passed 0.08 during this request's latency
    EXPECT_DOUBLE_EQ(desk.clock().now() - start, 0.09);
}

// A hung application takes the messaging time-out of virtual time per request, then fails. The
// time-out set on an application handle holds for the handles obtained through it; a handle may set
// its own; a handle of the same application obtained otherwise keeps the default.
TEST_F(SimDesktopTest, HungApplicationFailsEachRequestAfterTheMessagingTimeout) {
    std::function<AXElementRef(const AXElementRef&)> boldIn = [&](const AXElementRef& root) -> AXElementRef {
        if (text(root, "AXDescription") == "Bold") return root;
        for (const auto& c : children(root)) {
            if (auto found = boldIn(c)) return found;
        }
        return nullptr;
    };
    const auto bold = boldIn(content());  // obtained through `app`
    ASSERT_TRUE(bold);
    const auto elsewhere = office.element("Home > Bold");
    const auto seconds = [&](const AXElementRef& element) {
        const double start = desk.clock().now();
        EXPECT_EQ(element->copyAttributeValue("AXRole").status, AXStatus::cannotComplete);
        return desk.clock().now() - start;
    };
    office.requests().setHung(true);
    EXPECT_DOUBLE_EQ(seconds(bold), RequestGate::kDefaultMessagingTimeout);
    EXPECT_EQ(app->setMessagingTimeout(1.0), AXStatus::success);
    EXPECT_DOUBLE_EQ(seconds(bold), 1.0);
    EXPECT_DOUBLE_EQ(seconds(app), 1.0);
    EXPECT_DOUBLE_EQ(seconds(elsewhere), RequestGate::kDefaultMessagingTimeout);
    EXPECT_EQ(bold->setMessagingTimeout(0.25), AXStatus::success);
    EXPECT_DOUBLE_EQ(seconds(bold), 0.25);
    EXPECT_EQ(bold->setMessagingTimeout(0), AXStatus::success);
    EXPECT_DOUBLE_EQ(seconds(bold), 1.0) << "zero hands it back to the application handle's";

    EXPECT_EQ(bold->performAction("AXPress"), AXStatus::cannotComplete);
    office.requests().setHung(false);
    EXPECT_EQ(number(bold, "AXValue"), 0.0) << "a hung application performs nothing";
    EXPECT_EQ(app->setMessagingTimeout(-1), AXStatus::illegalArgument);
    EXPECT_EQ(bold->setMessagingTimeout(-1), AXStatus::illegalArgument);
}

// Threading contract: one thread reads the status bar (as the key tap does) while another drives
// the ribbon and sleeps, so that reactions change the tree under the reader.
TEST_F(SimDesktopTest, AnswersTwoThreadsWhileReactionsChangeTheTree) {
    const auto modeText = children(child(mainWindow(), "AXGroup")).at(0);
    const auto tabs = children(ribbon());
    std::atomic<bool> done{false};
    std::atomic<int> wrongReads{0};
    std::thread tap([&] {
        while (!done) {
            if (text(modeText, "AXTitle") != "Ready" || desk.clock().now() > 6.0) ++wrongReads;
        }
    });
    for (int i = 0; i < 50; ++i) {
        tabs[i % 2]->performAction("AXPress");
        desk.clock().sleepMs(120);
    }
    done = true;
    tap.join();

    EXPECT_EQ(wrongReads, 0);
    EXPECT_EQ(office.selectedTab(), "Data");
    EXPECT_EQ(text(content(), "AXDescription"), "Data tab");
    EXPECT_DOUBLE_EQ(desk.clock().now(), 6.0);
}

TEST(SimDesktopWorkspace, ListsApplicationsInLaunchOrderAndNotifiesActivations) {
    SimDesktop desk;
    auto& excel = desk.launch(ModelLoader::load(fixturePath("mini-office.json")));
    const auto finder = desk.launchOther("com.apple.finder");
    const auto helper = desk.launchOther(std::nullopt);

    EXPECT_EQ(desk.workspace().runningApplications(),
              (std::vector<RunningApplication>{
                  {"com.example.MiniOffice", excel.pid()}, {"com.apple.finder", finder}, {std::nullopt, helper}}));
    EXPECT_FALSE(desk.workspace().frontmostApplication());

    std::vector<std::optional<RunningApplication>> seen;
    auto subscription = desk.workspace().observeActivations([&](const auto& app) { seen.push_back(app); });
    desk.activate(excel);
    EXPECT_TRUE(desk.workspace().activate(finder));
    EXPECT_FALSE(desk.workspace().activate(9999));
    subscription.cancel();
    desk.activate(excel);

    EXPECT_EQ(seen,
              (std::vector<std::optional<RunningApplication>>{RunningApplication{"com.example.MiniOffice", excel.pid()},
                                                              RunningApplication{"com.apple.finder", finder}}));
    EXPECT_EQ(desk.workspace().frontmostApplication(), (RunningApplication{"com.example.MiniOffice", excel.pid()}));

    EXPECT_TRUE(desk.workspace().openURL("x-apple.systempreferences:accessibility"));
    EXPECT_EQ(desk.workspace().openedURLs(), std::vector<std::string>{"x-apple.systempreferences:accessibility"});
}

TEST(SimDesktopWorkspace, SubscriptionEndsWithItsScopeAndMayOutliveTheWorkspace) {
    int calls = 0;
    Subscription outliving;
    {
        SimDesktop desk;
        const auto pid = desk.launchOther("com.apple.finder");
        {
            auto scoped = desk.workspace().observeActivations([&](const auto&) { ++calls; });
            desk.workspace().activate(pid);
            EXPECT_TRUE(scoped.active());
        }
        desk.workspace().activate(pid);
        outliving = desk.workspace().observeActivations([&](const auto&) { ++calls; });
    }
    outliving.cancel();
    EXPECT_FALSE(outliving.active());
    EXPECT_EQ(calls, 1);
}

TEST(SimDesktopAccessibility, TrustIsSettableAndPromptsAreCounted) {
    SimDesktop desk;
    auto& ax = desk.accessibility();
    EXPECT_TRUE(ax.isProcessTrusted());
    ax.setTrusted(false);
    EXPECT_FALSE(ax.isProcessTrusted());
    EXPECT_FALSE(ax.isProcessTrustedWithPrompt());
    ax.setTrusted(true);
    EXPECT_TRUE(ax.isProcessTrustedWithPrompt());
    EXPECT_EQ(ax.promptCount(), 2);
}

TEST_F(SimDesktopTest, PostedEventsAreRecordedAndReachOnlyTheirProcess) {
    const auto other = desk.launchOther("com.apple.finder");
    auto event = *desk.keyPoster().createKeyEvent(7, true);
    event.flags = kFlagCommand;
    event.userData = 0x5e11;
    desk.keyPoster().postToPid(other, event);
    desk.keyPoster().postToPid(office.pid(), event);

    EXPECT_EQ(desk.keyPoster().posted(), (std::vector<PostedKeyEvent>{{other, event}, {office.pid(), event}}));
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"keys cmd+x"});
}

TEST_F(SimDesktopTest, KeyEventCreationFailsWhereTheTestSays) {
    desk.keyPoster().failCreationWhen([](std::uint16_t, bool keyDown) { return !keyDown; });
    EXPECT_TRUE(desk.keyPoster().createKeyEvent(53, true));
    EXPECT_FALSE(desk.keyPoster().createKeyEvent(53, false));
    desk.keyPoster().failCreationWhen(nullptr);
    EXPECT_TRUE(desk.keyPoster().createKeyEvent(53, false));
}

}  // namespace
}  // namespace velloquart::sim
