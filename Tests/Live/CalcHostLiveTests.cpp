// The core's OfficeHost, in LibreOffice's dialect, driving the live Calc of `make test-live`
// through the AT-SPI seam: the bar, its tabs, the tab it shows, a tab selected, a control found
// in the shown tab's content and pressed, a menu button's popup opened from the keyboard and closed,
// a closed popup's items read gone, the badges' anchors, and an entry of the built-in keymap run by
// the executor.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "LiveCalcHost.h"
#include "VelloquartApp/KeyTipController/AnchorFinder.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartCore/Local/UnavailableScriptRunner.h"

namespace velloquart::atspi {
namespace {

class CalcHostLive : public LiveCalcHost {
protected:
    // Waits on the real clock, as long as the host waits for a tab's content.
    bool shows(const std::string& tab) {
        const AXNode ribbon = host->requireRibbon();
        return poll(clock, kTabContentWaitMs, kPollIntervalMs, [&] { return host->shownTab(ribbon) == tab; });
    }
};

TEST_F(CalcHostLive, FindsTheBarBesideTheRootPaneItsTabsAndTheTabItShows) {
    const auto ribbon = host->ribbon();
    ASSERT_TRUE(ribbon);
    EXPECT_EQ(ribbon->identifier(), "ContextContainer");
    std::vector<std::string> names;
    for (const auto& tab : host->tabs()) names.push_back(tab.title());
    for (const char* expected : {"File", "Home", "Insert", "Layout", "Data", "Review", "View", "Tools"}) {
        EXPECT_NE(std::ranges::find(names, expected), names.end()) << expected;
    }
    EXPECT_EQ(host->shownTab(*ribbon), "Home");
    EXPECT_EQ(host->selectedTabName(), "Home");
    EXPECT_TRUE(host->tabContent(*ribbon, "Home"));
    EXPECT_FALSE(host->tabContent(*ribbon, "Insert"));
}

TEST_F(CalcHostLive, SelectsATabAndFindsItsControlsThenPressesBoldOnAndOffInHome) {
    (void)host->selectTab("Insert");
    EXPECT_TRUE(shows("Insert"));
    (void)host->checkRemembered();
    EXPECT_EQ(host->findControl(ControlRef{"Pivot Table", std::nullopt, 1, false}, "Insert").title(), "Pivot Table");

    (void)host->selectTab("Home");
    EXPECT_TRUE(shows("Home"));
    (void)host->checkRemembered();
    // Bold lies nine levels below its tab, deeper than Office's controls do.
    const AXNode bold = host->findControl(ControlRef{"Bold", "AXButton", 1, false}, "Home");
    ASSERT_EQ(bold.attr("AXValue"), AXValue(0.0));
    for (const double expected : {1.0, 0.0}) {
        ASSERT_TRUE(host->press(bold));
        EXPECT_TRUE(
            poll(clock, kTabContentWaitMs, kPollIntervalMs, [&] { return bold.attr("AXValue") == AXValue(expected); }));
    }
}

TEST_F(CalcHostLive, OpensAMenuButtonsPopupFromTheKeyboardFindsItsItemsAndEscapeClosesIt) {
    (void)host->selectTab("Home");
    EXPECT_TRUE(shows("Home"));
    (void)host->checkRemembered();
    // The menu button at the bar's end, named after its tab.
    const AXNode button = host->findControl(ControlRef{"Home", "AXButton", 1, false}, "Home");
    ASSERT_TRUE(host->popupWindows().empty());
    const AXNode popup = host->open(button, "Home");
    EXPECT_EQ(popup.role(), "AXWindow");
    const auto item = host->findItem(ControlRef{"UPPERCASE", std::nullopt, 1, false}, popup);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->role(), "AXMenuItem");

    host->escape();
    EXPECT_TRUE(poll(clock, kKeyboardPopupWaitMs, kPollIntervalMs, [&] { return host->popupWindows().empty(); }));
}

// A popup closed takes its elements with it: a remembered item reads gone and cannot be pressed,
// and the popup opened again is a new window whose items are found afresh.
TEST_F(CalcHostLive, AClosedPopupsItemsReadGoneAndThePopupOpenedAgainIsFoundAfresh) {
    (void)host->selectTab("Home");
    EXPECT_TRUE(shows("Home"));
    (void)host->checkRemembered();
    const AXNode button = host->findControl(ControlRef{"Home", "AXButton", 1, false}, "Home");
    const ControlRef uppercase{"UPPERCASE", std::nullopt, 1, false};
    const AXNode first = host->open(button, "Home");
    const auto item = host->findItem(uppercase, first);
    ASSERT_TRUE(item);
    host->escape();
    ASSERT_TRUE(poll(clock, kKeyboardPopupWaitMs, kPollIntervalMs, [&] { return host->popupWindows().empty(); }));
    EXPECT_TRUE(poll(clock, kKeyboardPopupWaitMs, kPollIntervalMs, [&] { return item->isGone(); }));
    EXPECT_FALSE(host->press(*item));

    (void)host->checkRemembered();
    const AXNode second = host->open(button, "Home");
    EXPECT_FALSE(second.isSameElement(first));
    const auto again = host->findItem(uppercase, second);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->isGone());
    EXPECT_FALSE(again->isSameElement(*item));
    host->escape();
    EXPECT_TRUE(poll(clock, kKeyboardPopupWaitMs, kPollIntervalMs, [&] { return host->popupWindows().empty(); }));
}

// What the badges are drawn on: the tabs in the bar, and Home's controls nine levels below the tab.
TEST_F(CalcHostLive, BadgesAnchorOnTheTabsAndOnHomesControlsInsideTheWindow) {
    const auto keymap = KeymapLoader::bundled("libreoffice-calc", FileSystemFolders::forThisProgram());
    ASSERT_TRUE(keymap);
    (void)host->selectTab("Home");
    EXPECT_TRUE(shows("Home"));
    (void)host->checkRemembered();
    const auto window = host->windowFrame();
    ASSERT_TRUE(window);
    const auto inWindow = [&](const AXRect& frame) {
        return frame.x >= window->x && frame.y >= window->y && frame.x + frame.width <= window->x + window->width &&
               frame.y + frame.height <= window->y + window->height;
    };
    const AnchorFinder finder(*host);
    struct Level {
        std::vector<std::string> path;
        std::vector<std::string> keys;  // among those anchored
        Overlay::ControlKind kind;
    };
    for (const auto& level : {Level{{}, {"H", "N", "A", "W"}, Overlay::ControlKind::tab},
                              Level{{"H"}, {"V", "1", "2", "FD", "AN"}, Overlay::ControlKind::ribbonControl}}) {
        SCOPED_TRACE(level.path.empty() ? "the root" : level.path.front());
        const auto anchors = finder.anchors(*keymap->node(level.path));
        for (const auto& key : level.keys) {
            const auto anchor = anchors.find(key);
            ASSERT_NE(anchor, anchors.end()) << key;
            EXPECT_EQ(anchor->second.kind, level.kind) << key;
        }
        for (const auto& [key, anchor] : anchors) EXPECT_TRUE(inWindow(anchor.frame)) << key;
    }
}

TEST_F(CalcHostLive, TheBuiltInKeymapsHOneRunsThroughTheBarAndTurnsBoldOnAndOff) {
    const auto keymap = KeymapLoader::bundled("libreoffice-calc", FileSystemFolders::forThisProgram());
    ASSERT_TRUE(keymap);
    const auto entry = keymap->node({"H", "1"});
    ASSERT_TRUE(entry);
    UnavailableScriptRunner scripts;
    CycleState cycles;
    Executor executor(*host, scripts, keymap->unsafe, cycles);
    const AXNode bold = host->findControl(ControlRef{"Bold", "AXButton", 1, false}, "Home");
    ASSERT_EQ(bold.attr("AXValue"), AXValue(0.0));
    for (const double expected : {1.0, 0.0}) {
        const auto result = executor.run(*entry);
        EXPECT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
        // The ribbon's alternative, not the keys after it.
        EXPECT_EQ(result.usedAlternative, 0);
        EXPECT_TRUE(
            poll(clock, kTabContentWaitMs, kPollIntervalMs, [&] { return bold.attr("AXValue") == AXValue(expected); }));
    }
}

}  // namespace
}  // namespace velloquart::atspi
