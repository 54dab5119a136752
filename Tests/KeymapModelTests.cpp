#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Keymap/UnsafeControl.h"

#include <gtest/gtest.h>

namespace velloquart {
namespace {

TEST(ControlRef, ParsesFromTheEndsInwards) {
    struct Case {
        std::string text;
        ControlRef expected;
    };
    const Case cases[] = {
        {"Bold", {"Bold", std::nullopt, 1, false}},
        {"  ~Bold  ", {"Bold", std::nullopt, 1, true}},
        {"~ Bold", {" Bold", std::nullopt, 1, true}},  // nothing after the marker is trimmed
        {"~Fill Color#2[menubutton]", {"Fill Color", "AXMenuButton", 2, true}},
        {"Align[Radio]", {"Align", "AXRadioButton", 1, false}},
        {"Align[radio]", {"Align", "AXRadioButton", 1, false}},
        {"Slider [AXSlider]", {"Slider", "AXSlider", 1, false}},  // no alias: kept as written
        {"A[b]c", {"A[b]c", std::nullopt, 1, false}},
        {"x[a][b]", {"x[a]", "b", 1, false}},
        {"Size #", {"Size #", std::nullopt, 1, false}},
        {"Top 10#x", {"Top 10#x", std::nullopt, 1, false}},
        {"Item #-1", {"Item", std::nullopt, -1, false}},
        {"Item#+3", {"Item", std::nullopt, 3, false}},
        {"Item#99999999999999999999", {"Item#99999999999999999999", std::nullopt, 1, false}},
        {"Borders # 2", {"Borders # 2", std::nullopt, 1, false}},
        {"", {"", std::nullopt, 1, false}},
        {"[button]", {"", "AXButton", 1, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(ControlRef::parse(c.text), c.expected) << c.text;
}

TEST(ControlRef, DescriptionIsTheNotationAndReadsBack) {
    const ControlRef plain{"Bold", std::nullopt, 1, false};
    EXPECT_EQ(plain.description(), "Bold");
    const ControlRef full{"Borders", "AXButton", 2, true};
    EXPECT_EQ(full.description(), "~Borders#2[AXButton]");
    EXPECT_EQ(ControlRef::parse(full.description()), full);
}

TEST(UnsafeControl, ParsesTheTabAndTheControlsLabelAsWritten) {
    struct Case {
        std::string text;
        std::string tab;
        std::string control;
    };
    const Case cases[] = {
        {"Insert > Chart\u2026", "Insert", "Chart\u2026"},
        {"Home > ~Cond[button]#2", "Home", "~Cond[button]#2"},  // no reference notation: a label
        {"Data  >  Get Data", "Data ", " Get Data"},
        {"Home > Format > AutoFit", "Home", "Format > AutoFit"},
        {" > X", "", "X"},
        {"Chart", "Chart", ""},
        {"Home>Chart", "Home", "Chart"},
        {"Home >Chart\u2026 ", "Home", "Chart\u2026"},
    };
    for (const auto& c : cases) {
        const auto unsafe = UnsafeControl::parse(c.text);
        EXPECT_EQ(unsafe.tab, c.tab) << c.text;
        EXPECT_EQ(unsafe.control, (ControlRef{c.control, std::nullopt, 1, false})) << c.text;
    }
}

TEST(Step, DescriptionsUseTheKeymapNotation) {
    const std::string longScript(100, 's');
    struct Case {
        Step step;
        std::string description;
    };
    const Case cases[] = {
        {Step::Ribbon{{ControlRef::parse("Home"), ControlRef::parse("~Format[button]")}},
         "ribbon Home > ~Format[AXButton]"},
        {Step::Menu{{"Format", "Sheet", "Rename"}}, "menu Format > Sheet > Rename"},
        {Step::Keys{"cmd+shift+v"}, "keys cmd+shift+v"},
        {Step::Choose{ControlRef::parse("Values#2")}, "choose Values#2"},
        {Step::Press{"OK"}, "press OK"},
        {Step::WaitFor{"Format Cells", 1500}, "wait Format Cells 1500"},
        {Step::Script{longScript}, "script " + longScript.substr(0, 40)},
        {Step::Qat{3}, "qat 3"},
        {Step::Open{{ControlRef::parse("Home"), ControlRef::parse("Borders")}}, "open Home > Borders"},
        {Step::Focus{{ControlRef::parse("Home"), ControlRef::parse("Font Size")}}, "focus Home > Font Size"},
        {Step::Cycle{"align"}, "cycle align"},
        {Step::Type{" a"}, "type  a"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.step.description(), c.description);
    EXPECT_NE(Step(Step::Open{{ControlRef::parse("A")}}), Step(Step::Focus{{ControlRef::parse("A")}}));
    EXPECT_EQ(Step(Step::WaitFor{"A", 1}), Step(Step::WaitFor{"A", 1}));
}

TEST(KeymapIssue, DescribesLineAndMessage) {
    EXPECT_EQ((KeymapIssue{12, "excel.keys: oops"}).description(), "line 12: excel.keys: oops");
    EXPECT_EQ((KeymapIssue{0, "m"}).description(), "line 0: m");
}

// A trie built by hand: root > H > O > (I, A), plus F.
struct SmallTrie : ::testing::Test {
    KeyNode::Ptr root = KeyNode::make("", "Root");
    KeyNode::Ptr h = KeyNode::make("H", "Home");
    KeyNode::Ptr o = KeyNode::make("O", "Format");
    KeyNode::Ptr i = KeyNode::make("I", "AutoFit");
    KeyNode::Ptr a = KeyNode::make("A", "Row height");
    KeyNode::Ptr f = KeyNode::make("F", "File");
    void SetUp() override {
        root->add(h);
        h->add(o);
        o->add(i);
        o->add(a);
        root->add(f);
    }
    static std::vector<std::string> keys(const std::vector<KeyNode::Ptr>& nodes) {
        std::vector<std::string> out;
        for (const auto& n : nodes) out.push_back(n->key());
        return out;
    }
};

TEST_F(SmallTrie, PathsAndLookups) {
    EXPECT_TRUE(root->path().empty());
    EXPECT_EQ(i->path(), (std::vector<std::string>{"H", "O", "I"}));
    EXPECT_EQ(h->child("o"), o);
    EXPECT_EQ(h->child("X"), nullptr);
    EXPECT_EQ(o->parent(), h);
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(SmallTrie, TraversalOrders) {
    EXPECT_EQ(keys(root->allNodes()), (std::vector<std::string>{"", "H", "O", "I", "A", "F"}));
    EXPECT_EQ(keys(root->leaves()), (std::vector<std::string>{"I", "A", "F"}));
    EXPECT_EQ(keys(i->leaves()), (std::vector<std::string>{"I"}));
    EXPECT_TRUE(KeyNode::make("", "Root")->leaves().empty());
}

TEST_F(SmallTrie, ReplacingAChildKeepsItsPlace) {
    auto lower = KeyNode::make("h", "Home again");
    root->add(lower);
    EXPECT_EQ(root->childOrder(), (std::vector<std::string>{"H", "F"}));
    EXPECT_EQ(root->child("H"), lower);
    EXPECT_EQ(keys(root->orderedChildren()), (std::vector<std::string>{"h", "F"}));
}

TEST(KeyNode, ParentLinkDoesNotKeepTheParentAlive) {
    auto child = KeyNode::make("X", "x");
    std::weak_ptr<KeyNode> weakParent;
    {
        auto parent = KeyNode::make("P", "p");
        parent->add(child);
        weakParent = parent;
    }
    EXPECT_TRUE(weakParent.expired());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->path(), (std::vector<std::string>{"X"}));
}

TEST(KeyNode, DeepTriesAreWalkedAndFreedWithoutRecursion) {
    // A chain deeper than any stack allows frames for; each level once cost a frame to walk and to free.
    const std::size_t depth = 200'000;
    auto root = KeyNode::make("", "Root");
    KeyNode::Ptr tip = root;
    for (std::size_t i = 0; i < depth; ++i) {
        auto child = KeyNode::make("K", "K");
        tip->add(child);
        tip = std::move(child);
    }
    EXPECT_EQ(root->allNodes().size(), depth + 1);
    ASSERT_EQ(root->leaves().size(), 1u);
    EXPECT_EQ(root->leaves().front(), tip);
    const std::weak_ptr<KeyNode> weakTip = tip;
    tip.reset();
    root.reset();
    EXPECT_TRUE(weakTip.expired());
}

TEST(KeyNode, FreeingATreeLeavesSubtreesOthersStillHold) {
    auto root = KeyNode::make("", "Root");
    auto h = KeyNode::make("H", "Home");
    auto o = KeyNode::make("O", "Format");
    root->add(h);
    h->add(o);
    o->add(KeyNode::make("I", "AutoFit"));
    const auto held = h;
    h.reset();
    o.reset();
    root.reset();
    ASSERT_TRUE(held->child("O"));
    EXPECT_TRUE(held->child("O")->child("I"));
    EXPECT_EQ(held->parent(), nullptr);
}

}  // namespace
}  // namespace velloquart
