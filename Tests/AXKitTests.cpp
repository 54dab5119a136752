// The accessibility layer: element reads and their neutral values, labels, tree searches, identity,
// polls on the virtual clock, label normalisation, control matching and snapshots.
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptedElement.h"
#include "SimTesting.h"
#include "VelloquartCore/AXKit/AXNode.h"
#include "VelloquartCore/AXKit/AXPermission.h"
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/AXKit/Normalize.h"
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartSim/Office/ModelLoader.h"

namespace velloquart {
namespace {

using namespace velloquart::testing;
using sim::SimRequest;

// Every control of Tests/Fixtures/Sim/ax-elements.json carries an identifier to find it by.
class ElementsTest : public ::testing::Test {
protected:
    sim::SimDesktop desk;
    sim::SimOffice& office = desk.launch(sim::ModelLoader::load(fixturePath("ax-elements.json")));
    AXNode app{desk.accessibility().createApplication(office.pid())};

    AXNode content() {
        const auto main = app.element("AXMainWindow");
        const auto isArea = [](const AXNode& n) { return n.role() == "AXScrollArea"; };
        const auto area = main ? main->first(2, isArea) : std::nullopt;
        if (!area) ADD_FAILURE() << "no content area";
        return area.value_or(AXNode(nullptr));
    }
    AXNode byId(const std::string& id) {
        const auto found = content().first(8, [&](const AXNode& n) { return n.identifier() == id; });
        if (!found) ADD_FAILURE() << "no element " << id;
        return found.value_or(AXNode(nullptr));
    }
    // The snapshot entry of the element with that identifier.
    std::optional<AXSnap> snapOf(const std::string& id) {
        const AXNode node = byId(id);
        for (const auto& snap : snapshot(content(), 8, structuralRoles())) {
            if (snap.node.isSameElement(node)) return snap;
        }
        return std::nullopt;
    }
};

// "AXButton 'Bold'" for each snapshot entry, to compare walks at a glance.
std::vector<std::string> described(const std::vector<AXSnap>& snaps) {
    std::vector<std::string> out;
    for (const auto& snap : snaps) out.push_back(snap.role + " '" + snap.name() + "'");
    return out;
}

// --- Reads

TEST_F(ElementsTest, NameIsTheTitleElseTheDescriptionLessOneColonElseTheHelp) {
    const std::map<std::string, std::string> cases = {
        {"titled", "Bold"},             // title wins over description and help
        {"colon", "Font Size"},         // one trailing colon dropped
        {"twoColons", ":"},             // only one
        {"colonSpace", "Font Size: "},  // the colon is not last
        {"helpOnly", "Bold"},
        {"unlabelled", ""},
        {"space", " "},                  // nothing is trimmed: one space is a title
        {"colonOnly", "Shown in help"},  // ":" less its colon is empty
        {"mistyped", ""},                // labels that are not text read as missing
    };
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(byId(id).name(), name);
        const auto snap = snapOf(id);
        ASSERT_TRUE(snap);
        EXPECT_EQ(snap->name(), name) << "a snapshot names an element as a live read does";
    }
    EXPECT_EQ(byId("titled").description(), "AXButton 'Bold'");
    EXPECT_EQ(byId("colon").description(), "AXComboBox 'Font Size'");
}

TEST_F(ElementsTest, ValuesReadAsTheirKindAndAnythingElseAsNeutral) {
    struct Case {
        std::string id;
        std::optional<std::int64_t> intValue;
        std::optional<std::string> stringValue;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"checked", 1, std::nullopt, true},
        {"negative", -3, std::nullopt, true},
        {"fraction", std::nullopt, std::nullopt, true},  // not a whole number
        {"flag", 1, std::nullopt, true},                 // a boolean reads as 0 or 1
        {"off", 0, std::nullopt, true},
        {"textValue", std::nullopt, "12", true},
        {"unlabelled", std::nullopt, std::nullopt, true},
        {"mistyped", std::nullopt, std::nullopt, true},  // "AXEnabled" is text here
        {"disabled", std::nullopt, std::nullopt, false},
        {"inert", std::nullopt, std::nullopt, true},  // no "AXEnabled" at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const AXNode node = byId(c.id);
        EXPECT_EQ(node.intValue(), c.intValue);
        EXPECT_EQ(node.stringValue(), c.stringValue);
        EXPECT_EQ(node.enabled(), c.enabled);
    }
    EXPECT_FALSE(byId("inert").attr("AXEnabled")) << "the case above must be an element without the attribute";
    const AXNode mistyped = byId("mistyped");
    EXPECT_TRUE(mistyped.attr("AXTitle")) << "the title is there, but not as text";
    EXPECT_EQ(mistyped.title(), "");
    EXPECT_EQ(mistyped.desc(), "");
    EXPECT_EQ(mistyped.help(), "");
}

TEST_F(ElementsTest, FrameNeedsBothPositionAndSize) {
    EXPECT_EQ(byId("framed").frame(), (AXRect{10, 20, 30, 40}));
    const AXNode noSize = byId("noSize");
    EXPECT_TRUE(noSize.attr("AXPosition"));
    EXPECT_EQ(noSize.frame(), std::nullopt);
    for (const auto* id : {"framed", "noSize", "titled", "colon", "mistyped", "disabled"}) {
        SCOPED_TRACE(id);
        const auto snap = snapOf(id);
        ASSERT_TRUE(snap);
        EXPECT_EQ(snap->frame, byId(id).frame()) << "a snapshot frames an element as a live read does";
    }
    EXPECT_EQ(snapOf("framed")->frame, (AXRect{10, 20, 30, 40}));
}

TEST_F(ElementsTest, ActionsReportWhetherThePlatformSucceeded) {
    const AXNode bold = byId("titled");
    EXPECT_EQ(bold.actions(), std::vector<std::string>{"AXPress"});
    EXPECT_TRUE(bold.press());
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"Home > Bold"});
    EXPECT_FALSE(bold.showMenu()) << "not one of its actions";
    EXPECT_FALSE(byId("disabled").press());
    EXPECT_TRUE(byId("inert").actions().empty());
    EXPECT_EQ(office.commandLog().size(), 1u);
}

// An element that is gone, an application that does not answer and one that quit all read alike.
TEST(AXNodeFailures, ReadNeutralValuesAndActionsFail) {
    enum class Fault { stale, hung, quit };
    for (const Fault fault : {Fault::stale, Fault::hung, Fault::quit}) {
        SCOPED_TRACE(static_cast<int>(fault));
        sim::SimDesktop desk;
        auto& office = desk.launch(sim::ModelLoader::load(fixturePath("ax-elements.json")));
        const AXNode app(desk.accessibility().createApplication(office.pid()));
        const AXNode node(office.element("Home > Wrap"));
        ASSERT_EQ(node.role(), "AXCheckBox");
        switch (fault) {
            case Fault::stale:
                // Pressing the showing tab collapses the ribbon and takes its content away.
                office.element("Home", "AXRadioButton")->performAction("AXPress");
                desk.clock().sleep(1);
                break;
            case Fault::hung: office.requests().setHung(true); break;
            case Fault::quit: desk.terminate(office); break;
        }
        EXPECT_EQ(node.role(), "");
        EXPECT_EQ(node.name(), "");
        EXPECT_EQ(node.intValue(), std::nullopt);
        EXPECT_TRUE(node.enabled());
        EXPECT_TRUE(node.children().empty());
        EXPECT_EQ(node.parent(), std::nullopt);
        EXPECT_EQ(node.frame(), std::nullopt);
        EXPECT_TRUE(node.actions().empty());
        EXPECT_FALSE(node.press());
        EXPECT_EQ(node.first(3, [](const AXNode&) { return false; }), std::nullopt);
        EXPECT_EQ(snapshot(node, 3, {}).size(), 0u);
    }
}

// --- Tree searches

TEST_F(ElementsTest, FirstTestsTheBudgetedLevelsAndReadsChildrenOncePerExpandedElement) {
    struct Case {
        int maxDepth;
        int tested;            // elements the predicate saw: the area, 3 groups, then 28 controls
        std::size_t requests;  // one children read per element that still had budget
    };
    const AXNode area = content();
    for (const Case c : {Case{0, 1, 0}, Case{1, 4, 1}, Case{2, 32, 4}, Case{-1, 1, 0}}) {
        SCOPED_TRACE(c.maxDepth);
        office.requests().resetCounts();
        int tested = 0;
        EXPECT_EQ(area.first(c.maxDepth, [&](const AXNode&) { return ++tested, false; }), std::nullopt);
        EXPECT_EQ(tested, c.tested);
        EXPECT_EQ(office.requests().total(), c.requests);
    }
}

TEST_F(ElementsTest, FirstIsPreOrderAndAllListsNestedMatchesAfterTheirAncestors) {
    const AXNode area = content();
    const auto nested = [](const AXNode& n) { return n.identifier() == "inner" || n.identifier() == "outer"; };
    EXPECT_EQ(area.first(8, nested)->identifier(), "outer");
    EXPECT_EQ(area.first(1, nested), std::nullopt) << "outer is two levels below the area";
    EXPECT_EQ(area.first(2, nested)->identifier(), "outer");

    const auto groups = [&](int maxDepth) {
        std::vector<std::string> out;
        const auto isGroup = [](const AXNode& n) { return n.role() == "AXGroup"; };
        for (const auto& group : area.all(maxDepth, isGroup)) out.push_back(group.desc());
        return out;
    };
    EXPECT_EQ(groups(8), (std::vector<std::string>{"Labels", "Values", "Borders", "Outer", "Inner"}));
    EXPECT_EQ(groups(2), (std::vector<std::string>{"Labels", "Values", "Borders", "Outer"}));
    EXPECT_EQ(groups(0), std::vector<std::string>{}) << "the area itself is not a group";
    EXPECT_EQ(area.all(0, [](const AXNode&) { return true; }).size(), 1u);
}

TEST_F(ElementsTest, SeparatelyFetchedHandlesDenoteTheSameElement) {
    const AXNode a = byId("titled");
    const AXNode b(office.element("Home > Bold"));
    ASSERT_NE(a.el(), b.el()) << "two handles";
    EXPECT_TRUE(a.isSameElement(b));
    EXPECT_TRUE(b.isSameElement(a));
    EXPECT_FALSE(a.isSameElement(byId("helpOnly")));
    EXPECT_TRUE(byId("inner").parent()->isSameElement(byId("outer")));
}

TEST(AXPermissionTest, IsReadAfreshAndThePromptsAnswerIsDiscarded) {
    sim::SimDesktop desk;
    auto& ax = desk.accessibility();
    ax.setTrusted(false);
    EXPECT_FALSE(AXPermission::isTrusted(ax));
    AXPermission::prompt(ax);
    EXPECT_EQ(ax.promptCount(), 1);
    ax.setTrusted(true);
    EXPECT_TRUE(AXPermission::isTrusted(ax));
}

// --- Timing

TEST(Poll, EvaluatesUntilAValueAndOnceMoreAfterTheSleepThatCrossesTheDeadline) {
    struct Case {
        std::uint32_t timeoutMs, intervalMs;
        int yieldsOn;  // the evaluation that first yields a value; 0: never
        int evaluations;
        std::int64_t elapsedMs;
        bool found;
    };
    const Case cases[] = {
        {800, 20, 1, 1, 0, true},  // a value at once: no sleep at all
        {0, 20, 0, 2, 20, false},  // at least twice, one sleep between
        {0, 20, 2, 2, 20, true},
        {100, 20, 0, 6, 100, false},  // 0, 20, 40, 60, 80, then the last one at 100
        {90, 20, 0, 6, 100, false},   // the last regular try begins before the deadline
        {100, 20, 3, 3, 40, true},
        {100, 20, 6, 6, 100, true},  // the final evaluation's value counts
        {100, 30, 0, 5, 120, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.timeoutMs << "/" << c.intervalMs << " yields on " << c.yieldsOn);
        sim::VirtualClock clock(5);
        int evaluations = 0;
        const auto result = poll(clock, c.timeoutMs, c.intervalMs, [&]() -> std::optional<int> {
            ++evaluations;
            if (evaluations == c.yieldsOn) return evaluations;
            return std::nullopt;
        });
        EXPECT_EQ(result.has_value(), c.found);
        EXPECT_EQ(evaluations, c.evaluations);
        EXPECT_EQ(std::llround((clock.now() - 5) * 1000), c.elapsedMs);
    }
}

TEST(Poll, SleepMsAdvancesTheClockByThatManyMilliseconds) {
    sim::VirtualClock clock;
    bool fired = false;
    clock.schedule(0.25, [&] { fired = true; });
    clock.sleepMs(249);
    EXPECT_FALSE(fired);
    clock.sleepMs(1);
    EXPECT_TRUE(fired);
    EXPECT_DOUBLE_EQ(clock.now(), 0.25);
}

// --- Normalisation and matching

TEST(NormalizeTest, LowerCasesDropsEllipsesMapsSpecialSpacesAndTrims) {
    const std::pair<std::string, std::string> cases[] = {
        {"Column Width…", "column width"},
        {"Save As...", "save as"},
        {"....", "."},  // no overlap: four stops leave one
        {".…..", ""},   // the ellipsis goes first, then the three stops it leaves
        {"Non\u2011Breaking", "non-breaking"},
        {"Page\u00A0Layout", "page layout"},
        {" \tBold\u3000", "bold"},
        {"\nBold\n", "\nbold\n"},      // line breaks are not trimmed
        {"Wrap  Text", "wrap  text"},  // inner runs stay
        {"İ", "i\u0307"},              // full lower-case mapping, no locale
        {"STRASSE", "strasse"},
        {"Cafe\u0301", "caf\u00E9"},  // canonically composed
        {"", ""},
    };
    for (const auto& [label, normalized] : cases) EXPECT_EQ(normalize(label), normalized) << label;
}

TEST_F(ElementsTest, LiveAndSnapshotMatchingAgreeOnEveryRule) {
    struct Case {
        std::string id;
        ControlRef ref;
        bool matches;
    };
    const auto named = [](std::string name, bool prefix = false) {
        return ControlRef{std::move(name), std::nullopt, 1, prefix};
    };
    const auto withRole = [](std::string name, std::string role) {
        return ControlRef{std::move(name), std::move(role), 1, false};
    };
    const std::vector<Case> cases = {
        {"painter", named("Format"), false},
        {"painter", named("Format", true), true},
        {"painter", named("format painter"), true},
        {"bordersMenu", withRole("Borders", "AXButton"), false},
        {"bordersMenu", withRole("Borders", "AXMenuButton"), true},
        {"bordersMenu", withRole("Borders", "axmenubutton"), false},  // roles compare exactly
        {"colon", named("Font Size"), true},
        {"colon", named("Font Size:"), false},
        {"colonSpace", named("Font Size"), false},  // the colon is not last, so it stays
        {"colonSpace", named("font size:"), true},
        {"titleAndHelp", named("Bold"), true},  // the title does not fit, the help does
        {"titleAndHelp", named("strong"), true},
        {"titled", named("Strong"), true},  // every label counts, not only the name
        {"columnWidth", named("column width"), true},
        {"columnWidth", named("Column Width..."), true},
        {"saveAs", named("save as"), true},
        {"cafe", named("CAF\u00C9"), true},   // canonical equivalence
        {"marked", named("a", true), false},  // a prefix ends between characters, not inside one
        {"marked", named("a\u0332", true), true},
        {"twoColons", named(":"), true},
        {"mistyped", named("5"), false},
        // A name that normalises to nothing: with prefix any non-empty label fits ...
        {"titled", named("...", true), true},
        {"colonOnly", named("...", true), true},
        {"unlabelled", named("...", true), false},
        // ... without prefix only a label that normalises to nothing.
        {"ellipsisOnly", named("..."), true},
        {"space", named("..."), true},
        {"titled", named("..."), false},
        {"colonOnly", named("..."), false},  // ":" less its colon is skipped, not an empty label
        {"unlabelled", named("..."), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id + " ~ " + c.ref.description());
        const auto snap = snapOf(c.id);
        ASSERT_TRUE(snap);
        EXPECT_EQ(snap->matches(c.ref), c.matches);
        EXPECT_EQ(byId(c.id).matches(c.ref), c.matches);
    }
}

// --- Snapshots

using SnapshotTest = MiniOfficeTest;

TEST_F(SnapshotTest, CostsOneRequestPerElementAndLeavesContainersOut) {
    const AXNode area(content());
    office.requests().resetCounts();
    const auto snaps = snapshot(area, 8, structuralRoles());
    EXPECT_EQ(described(snaps),
              (std::vector<std::string>{"AXMenuButton 'Format'",
                                        "AXMenuButton 'Paste'",
                                        "AXMenuButton 'Fill Color'",
                                        "AXMenuButton 'Insert'",
                                        "AXComboBox 'Font Size'",
                                        "AXCheckBox 'Bold'"}));
    // The area, its two groups and six controls: one batched request each, nothing else.
    EXPECT_EQ(office.requests().count(SimRequest::copyMultiple), 9u);
    EXPECT_EQ(office.requests().total(), 9u);
    EXPECT_EQ(snaps[4].desc, "Font Size:") << "the description as read";
    EXPECT_TRUE(snaps[0].node.isSameElement(AXNode(control("Home > Format", "AXMenuButton"))));

    EXPECT_EQ(structuralRoles(),
              (std::set<std::string, std::less<>>{"AXGroup",
                                                  "AXScrollArea",
                                                  "AXWindow",
                                                  "AXStaticText",
                                                  "AXImage",
                                                  "AXScrollBar",
                                                  "AXSplitter",
                                                  "AXLayoutArea"}));
}

TEST_F(SnapshotTest, RecordsElementsAtTheDepthLimitWithoutVisitingTheirChildren) {
    struct Case {
        int maxDepth;
        bool skipStructural;
        std::vector<std::string> snaps;
        std::size_t requests;
    };
    const std::vector<Case> cases = {
        {0, true, {}, 1},
        {0, false, {"AXScrollArea 'Home tab'"}, 1},
        {1, false, {"AXScrollArea 'Home tab'", "AXGroup 'Cells'", "AXGroup 'Font'"}, 3},
        {1, true, {}, 3},
        {2,
         true,
         {"AXMenuButton 'Format'",
          "AXMenuButton 'Paste'",
          "AXMenuButton 'Fill Color'",
          "AXMenuButton 'Insert'",
          "AXComboBox 'Font Size'",
          "AXCheckBox 'Bold'"},
         9},
    };
    const AXNode area(content());
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.maxDepth << (c.skipStructural ? " skipping" : ""));
        office.requests().resetCounts();
        const std::set<std::string, std::less<>> none;
        const auto snaps = snapshot(area, c.maxDepth, c.skipStructural ? structuralRoles() : none);
        EXPECT_EQ(described(snaps), c.snaps);
        EXPECT_EQ(office.requests().total(), c.requests);
    }
}

TEST_F(ElementsTest, SnapshotFieldsOfAnotherKindReadAsMissing) {
    const auto mistyped = snapOf("mistyped");
    ASSERT_TRUE(mistyped);
    EXPECT_EQ(mistyped->title, "");
    EXPECT_EQ(mistyped->desc, "");
    EXPECT_EQ(mistyped->help, "");
    EXPECT_TRUE(mistyped->enabled);
    EXPECT_FALSE(snapOf("disabled")->enabled);
    EXPECT_TRUE(snapOf("inert")->enabled);
}

TEST_F(ElementsTest, FindCountsMatchesInPreOrderWithoutTheContainers) {
    // The group described "Borders" comes first in pre-order but is never a candidate.
    const auto snaps = snapshot(content(), 8, structuralRoles());
    const auto found = [&](const ControlRef& ref) -> std::string {
        const auto snap = find(snaps, ref);
        return snap ? snap->node.identifier() : "none";
    };
    EXPECT_EQ(found({"Borders", std::nullopt, 1, false}), "bordersMenu");
    EXPECT_EQ(found({"Borders", std::nullopt, 2, false}), "bordersButton");
    EXPECT_EQ(found({"Borders", std::nullopt, 3, false}), "none");
    EXPECT_EQ(found({"Borders", std::nullopt, 0, false}), "none");
    EXPECT_EQ(found({"Borders", "AXButton", 1, false}), "bordersButton");
    EXPECT_EQ(found({"Labels", std::nullopt, 1, false}), "none");
    EXPECT_EQ(found({"Inner", std::nullopt, 1, false}), "none");
}

TEST(SnapshotReads, AnUnreadableElementIsLeftOutWithItsSubtreeAndTheWalkGoesOn) {
    struct Case {
        const char* what;
        std::function<void(ScriptedElement&)> spoil;
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases = {
        {"answers", [](ScriptedElement&) {}, {"Root", "A", "B", "B1", "C"}},
        {"request fails", [](ScriptedElement& b) { b.batchedStatus = AXStatus::cannotComplete; }, {"Root", "A", "C"}},
        {"an entry short", [](ScriptedElement& b) { b.batchedEntries = snapAttrs().size() - 1; }, {"Root", "A", "C"}},
        {"an entry too many",
         [](ScriptedElement& b) { b.batchedEntries = snapAttrs().size() + 1; },
         {"Root", "A", "C"}},
        {"children not a list",
         [](ScriptedElement& b) { b.attributes["AXChildren"] = std::string("B1"); },
         {"Root", "A", "B", "C"}},
        {"no role", [](ScriptedElement& b) { b.attributes.erase("AXRole"); }, {"Root", "A", "B", "B1", "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = scripted("AXButton", "B", {scripted("AXButton", "B1")});
        c.spoil(*b);
        const auto root = scripted("AXList", "Root", {scripted("AXButton", "A"), b, scripted("AXButton", "C")});
        std::vector<std::string> titles;
        for (const auto& snap : snapshot(AXNode(root), 8, structuralRoles())) titles.push_back(snap.title);
        EXPECT_EQ(titles, c.titles);
    }
}

TEST(SnapshotReads, AFrameNeedsAPointAndASizeAsInALiveRead) {
    struct Case {
        const char* what;
        std::optional<AXValue> position;
        std::optional<AXValue> size;
        std::optional<AXRect> frame;
    };
    const std::vector<Case> cases = {
        {"both", AXPoint{5, 6}, AXSize{70, 22}, AXRect{5, 6, 70, 22}},
        {"zero size", AXPoint{-40, 0}, AXSize{0, 0}, AXRect{-40, 0, 0, 0}},  // kept: the caller decides
        {"no size", AXPoint{5, 6}, std::nullopt, std::nullopt},
        {"no position", std::nullopt, AXSize{70, 22}, std::nullopt},
        {"position as text", std::string("5, 6"), AXSize{70, 22}, std::nullopt},
        {"size as a point", AXPoint{5, 6}, AXPoint{70, 22}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto button = scripted("AXButton", "B");
        if (c.position) button->attributes["AXPosition"] = *c.position;
        if (c.size) button->attributes["AXSize"] = *c.size;
        const auto snaps = snapshot(AXNode(scripted("AXList", "Root", {button})), 1, {});
        ASSERT_EQ(snaps.size(), 2u);
        EXPECT_EQ(snaps[1].frame, c.frame);
        EXPECT_EQ(AXNode(button).frame(), c.frame) << "a live read frames it alike";
    }
}

}  // namespace
}  // namespace velloquart
