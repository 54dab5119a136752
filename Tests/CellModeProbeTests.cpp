// The tap's cell-mode question: Excel's status bar read within the budget, only Excel asked, one
// request once the mode field is known, and the field looked up again when it has gone.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "SimTesting.h"
#include "VelloquartApp/KeyInterceptor/CellModeProbe.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimDesktop.h"

namespace velloquart::testing {
namespace {

using Mode = sim::CellEditor::Mode;

TEST(CellModeProbe, OnlyAnExcelEditingACellKeepsItsKeys) {
    sim::SimDesktop desk;
    auto& excel = desk.launch(sim::ModelLoader::excel());
    auto& powerpoint = desk.launch(sim::ModelLoader::powerPoint());
    CellModeProbe probe(desk.corePlatform());
    const auto front = [&] { return *desk.workspace().frontmostApplication(); };
    desk.activate(excel);
    EXPECT_TRUE(probe.keysAreFree(front()));
    postKeys(desk, excel.pid(), "f2");
    ASSERT_EQ(excel.cellMode(), "Edit");
    EXPECT_FALSE(probe.keysAreFree(front())) << "Option+letter belongs to the cell";
    desk.activate(powerpoint);
    powerpoint.requests().resetCounts();
    EXPECT_TRUE(probe.keysAreFree(front()));
    EXPECT_EQ(powerpoint.requests().total(), 0u) << "PowerPoint is not asked";
}

TEST(CellModeProbe, AHungExcelCostsNoMoreThanTheBudgetAndCountsAsReady) {
    sim::SimDesktop desk;
    auto& excel = desk.launch(sim::ModelLoader::excel());
    desk.activate(excel);
    postKeys(desk, excel.pid(), "f2");  // editing: an answer would refuse
    excel.requests().setHung(true);
    const double start = desk.clock().now();
    EXPECT_TRUE(CellModeProbe(desk.corePlatform()).keysAreFree(*desk.workspace().frontmostApplication()));
    EXPECT_DOUBLE_EQ(desk.clock().now() - start, CellModeProbe::kBudgetSeconds);
}

// The desktop's accessibility, except that a process may be served by another simulated application:
// the same Excel with its window built anew, when the old one's elements are gone.
class RebuildingAccessibility final : public AXSystem {
public:
    explicit RebuildingAccessibility(sim::SimAccessibility& desk) : desk_(desk) {}

    AXElementRef createApplication(std::int32_t pid) override {
        const auto served = servedBy_.find(pid);
        return desk_.createApplication(served == servedBy_.end() ? pid : served->second);
    }
    bool isProcessTrusted() const override { return desk_.isProcessTrusted(); }
    bool isProcessTrustedWithPrompt() override { return desk_.isProcessTrustedWithPrompt(); }

    void serve(std::int32_t pid, std::int32_t by) { servedBy_[pid] = by; }

private:
    sim::SimAccessibility& desk_;
    std::map<std::int32_t, std::int32_t> servedBy_;
};

// Excel in front and the tap's probe.
struct ProbeDesk {
    ProbeDesk() { desk.activate(excel); }

    // One question about the application in front, with what it cost `office`.
    struct Question {
        bool keysAreFree;
        std::size_t requests;
        double seconds;
    };
    Question ask(sim::SimOffice& office) {
        office.requests().resetCounts();
        const double start = desk.clock().now();
        const bool free = probe.keysAreFree(*desk.workspace().frontmostApplication());
        return {free, office.requests().total(), desk.clock().now() - start};
    }
    Question ask() { return ask(excel); }

    sim::SimDesktop desk;
    sim::SimOffice& excel = desk.launch(sim::ModelLoader::excel());
    RebuildingAccessibility ax{desk.accessibility()};
    CellModeProbe probe{CorePlatform{ax, desk.workspace(), desk.keyPoster(), desk.clock()}};
};

TEST(CellModeProbe, OnceTheModeFieldIsKnownAQuestionReadsOnlyIt) {
    ProbeDesk d;
    const auto first = d.ask();
    EXPECT_TRUE(first.keysAreFree);
    EXPECT_GT(first.requests, 1u) << "the first question looks the field up";
    const struct {
        Mode mode;
        bool keysAreFree;
    } cases[] = {{Mode::edit, false}, {Mode::enter, false}, {Mode::ready, true}, {Mode::edit, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(sim::CellEditor::modeText(c.mode));
        ASSERT_TRUE(d.excel.setCellMode(c.mode));
        const auto question = d.ask();
        EXPECT_EQ(question.keysAreFree, c.keysAreFree);
        EXPECT_EQ(question.requests, 1u);
    }
}

// A slow Excel: the first question finds the field within the budget, and each one after costs a
// single request's time.
TEST(CellModeProbe, ASlowExcelEditingACellIsAnsweredWithinTheBudget) {
    for (const double latency : {0.001, 0.005, 0.010}) {
        SCOPED_TRACE(latency);
        ProbeDesk d;
        ASSERT_TRUE(d.excel.setCellMode(Mode::edit));
        d.excel.requests().setLatency(latency);
        const auto first = d.ask();
        EXPECT_FALSE(first.keysAreFree) << "Excel is editing a cell";
        EXPECT_LE(first.seconds, CellModeProbe::kBudgetSeconds);
        const auto second = d.ask();
        EXPECT_FALSE(second.keysAreFree);
        EXPECT_NEAR(second.seconds, latency, 1e-9);
    }
}

TEST(CellModeProbe, EachExcelIsAnsweredFromItsOwnStatusBar) {
    ProbeDesk d;
    auto& other = d.desk.launch(sim::ModelLoader::excel());
    ASSERT_TRUE(d.excel.setCellMode(Mode::edit));
    EXPECT_FALSE(d.ask().keysAreFree);
    d.desk.activate(other);
    const auto ready = d.ask(other);
    EXPECT_TRUE(ready.keysAreFree) << "the other Excel is not editing";
    EXPECT_GT(ready.requests, 1u) << "its field is looked up";
    d.desk.activate(d.excel);
    EXPECT_FALSE(d.ask().keysAreFree);
}

// The kept field goes with its window; the Excel that shows now is answered, and its field kept.
TEST(CellModeProbe, AFieldThatHasGoneIsLookedUpAgain) {
    const struct {
        const char* what;
        std::function<sim::SimOffice&(ProbeDesk&)> replace;  // answers the Excel now in front
    } cases[] = {
        {"Excel quit and started again",
         [](ProbeDesk& d) -> sim::SimOffice& {
             d.desk.terminate(d.excel);
             auto& again = d.desk.launch(sim::ModelLoader::excel());
             d.desk.activate(again);
             return again;
         }},
        {"the same Excel with its window built anew",
         [](ProbeDesk& d) -> sim::SimOffice& {
             auto& rebuilt = d.desk.launch(sim::ModelLoader::excel());
             d.ax.serve(d.excel.pid(), rebuilt.pid());
             d.excel.requests().quit();  // every element of the old window is gone
             return rebuilt;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeDesk d;
        ASSERT_TRUE(d.ask().keysAreFree);
        auto& now = c.replace(d);
        ASSERT_TRUE(now.setCellMode(Mode::edit));
        const auto found = d.ask(now);
        EXPECT_FALSE(found.keysAreFree) << "Excel is editing a cell";
        EXPECT_LE(found.seconds, CellModeProbe::kBudgetSeconds);
        const auto next = d.ask(now);
        EXPECT_FALSE(next.keysAreFree);
        EXPECT_EQ(next.requests, 1u) << "the new field is kept";
    }
}

TEST(CellModeProbe, AHungExcelKeepsItsFieldForWhenItAnswersAgain) {
    ProbeDesk d;
    ASSERT_TRUE(d.ask().keysAreFree);
    ASSERT_TRUE(d.excel.setCellMode(Mode::edit));
    d.excel.requests().setHung(true);
    const auto hung = d.ask();
    EXPECT_TRUE(hung.keysAreFree) << "unanswered counts as Ready";
    EXPECT_NEAR(hung.seconds, CellModeProbe::kBudgetSeconds, 1e-9);
    d.excel.requests().setHung(false);
    const auto answering = d.ask();
    EXPECT_FALSE(answering.keysAreFree);
    EXPECT_EQ(answering.requests, 1u);
}

// Another application in front is not asked, and Excel's field stays known for when it is back.
TEST(CellModeProbe, OnlyExcelIsAskedAndItsFieldOutlastsOtherApplications) {
    const struct {
        const char* what;
        std::function<sim::SimOffice*(ProbeDesk&)> bringToFront;  // answers the simulated one, if it is
    } cases[] = {
        {"PowerPoint",
         [](ProbeDesk& d) {
             auto& powerPoint = d.desk.launch(sim::ModelLoader::powerPoint());
             d.desk.activate(powerPoint);
             return &powerPoint;
         }},
        {"another application",
         [](ProbeDesk& d) -> sim::SimOffice* {
             d.desk.workspace().activate(d.desk.launchOther("com.apple.finder"));
             return nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeDesk d;
        ASSERT_TRUE(d.excel.setCellMode(Mode::edit));
        ASSERT_FALSE(d.ask().keysAreFree);
        auto* front = c.bringToFront(d);
        if (front) front->requests().resetCounts();
        const auto other = d.ask();
        EXPECT_TRUE(other.keysAreFree);
        EXPECT_EQ(other.requests, 0u) << "Excel is not asked";
        if (front) {
            EXPECT_EQ(front->requests().total(), 0u) << "nor the application in front";
        }
        d.desk.activate(d.excel);
        const auto back = d.ask();
        EXPECT_FALSE(back.keysAreFree);
        EXPECT_EQ(back.requests, 1u);
    }
}

}  // namespace
}  // namespace velloquart::testing
