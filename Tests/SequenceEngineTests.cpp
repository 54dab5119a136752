#include "VelloquartCore/SequenceEngine/SequenceEngine.h"

#include "VelloquartCore/Text/CaseMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velloquart {

void PrintTo(const SequenceEngine::Outcome& outcome, std::ostream* os) { *os << outcome.description(); }

namespace {

using Outcome = SequenceEngine::Outcome;

// "H O I" -> {"H", "O", "I"}; "" -> {}.
std::vector<std::string> keys(std::string_view spaced) {
    std::vector<std::string> out;
    while (!spaced.empty()) {
        const auto space = spaced.find(' ');
        out.emplace_back(spaced.substr(0, space));
        spaced = space == std::string_view::npos ? std::string_view{} : spaced.substr(space + 1);
    }
    return out;
}

// A keymap whose trie holds every given path, creating the groups on the way; `sticky` paths are marked sticky.
Keymap::Ptr keymapWith(std::initializer_list<std::string_view> paths,
                       std::initializer_list<std::string_view> sticky = {}) {
    auto keymap = std::make_shared<Keymap>("excel");
    for (const auto path : paths) {
        KeyNode::Ptr node = keymap->root();
        for (const auto& key : keys(path)) {
            auto next = node->child(key);
            if (!next) {
                next = KeyNode::make(key, key);
                node->add(next);
            }
            node = next;
        }
    }
    for (const auto path : sticky) keymap->node(keys(path))->sticky = true;
    return keymap;
}

class SequenceEngineTest : public ::testing::Test {
protected:
    // Under H: a group O, the two-letter keys FF and FC but no F, and a leaf W.
    // Under N: both F and FF. M S is sticky with two leaves and a group. P is a sticky leaf, and so
    // is H R: repeatable entries.
    Keymap::Ptr keymap = keymapWith(
        {"H O I", "H O A", "H FF", "H FC", "H W", "H R", "N F", "N FF", "M S A", "M S B", "M S G X", "P", "Ä"},
        {"M S", "P", "H R"});
    SequenceEngine engine{keymap};

    struct Stroke {
        std::string key;
        Outcome outcome;
        std::string current;  // path of `current` afterwards
        std::string typed;    // `typed` afterwards
    };

    void play(const std::vector<Stroke>& strokes) {
        for (const auto& stroke : strokes) {
            SCOPED_TRACE("key '" + stroke.key + "'");
            EXPECT_EQ(engine.input(stroke.key), stroke.outcome);
            EXPECT_EQ(engine.current()->path(), keys(stroke.current));
            EXPECT_EQ(engine.typed(), keys(stroke.typed));
        }
    }

    void type(std::string_view spaced) {
        for (const auto& key : keys(spaced)) engine.input(key);
    }
};

TEST(SequenceEngineOutcome, DescribesCaseAndPayload) {
    EXPECT_EQ(Outcome::descended({"H"}).description(), "descended H");
    EXPECT_EQ(Outcome::execute({"H", "O", "I"}).description(), "execute H O I");
    EXPECT_EQ(Outcome::execute({"H", "FF"}).description(), "execute H FF");
    EXPECT_EQ(Outcome::pending("F").description(), "pending F");
    EXPECT_EQ(Outcome::invalid("FX").description(), "invalid FX");
    EXPECT_EQ(Outcome::pending("").description(), "pending");
    EXPECT_EQ(Outcome::invalid("").description(), "invalid");
}

TEST(SequenceEngineOutcome, EqualOnlyWithSameCaseAndPayload) {
    EXPECT_EQ(Outcome::execute({"H", "O"}), Outcome::execute({"H", "O"}));
    EXPECT_NE(Outcome::execute({"H", "O"}), Outcome::descended({"H", "O"}));
    EXPECT_NE(Outcome::execute({"H", "O"}), Outcome::execute({"H", "O", "I"}));
    EXPECT_NE(Outcome::execute({"HO"}), Outcome::execute({"H", "O"}));
    EXPECT_NE(Outcome::pending("F"), Outcome::invalid("F"));
    EXPECT_NE(Outcome::pending("F"), Outcome::pending("FF"));
}

TEST_F(SequenceEngineTest, StartsAtTheRootWithNothingTyped) {
    EXPECT_EQ(engine.current(), keymap->root());
    EXPECT_EQ(engine.buffer(), "");
    EXPECT_TRUE(engine.typed().empty());
    EXPECT_EQ(engine.keymap(), keymap);
}

TEST_F(SequenceEngineTest, DescendsIntoGroupsAndExecutesALeafInAnyCase) {
    play({
        {"h", Outcome::descended({"H"}), "H", "H"},
        {"O", Outcome::descended({"H", "O"}), "H O", "H O"},
        {"i", Outcome::execute({"H", "O", "I"}), "H O I", "H O I"},
    });
}

TEST_F(SequenceEngineTest, BuffersTheFirstLettersOfAMultiLetterKey) {
    play({
        {"h", Outcome::descended({"H"}), "H", "H"},
        {"f", Outcome::pending("F"), "H", "H F"},
        {"f", Outcome::execute({"H", "FF"}), "H FF", "H FF"},
    });
}

TEST_F(SequenceEngineTest, AMismatchAfterBufferedLettersReportsThemAllAndKeepsThePlace) {
    play({
        {"h", Outcome::descended({"H"}), "H", "H"},
        {"f", Outcome::pending("F"), "H", "H F"},
        {"x", Outcome::invalid("FX"), "H", "H"},
        {"f", Outcome::pending("F"), "H", "H F"},  // the buffer was cleared: F starts afresh
        {"c", Outcome::execute({"H", "FC"}), "H FC", "H FC"},
    });
}

TEST_F(SequenceEngineTest, AnExactKeyWinsOverALongerOneWithTheSameStart) {
    play({
        {"n", Outcome::descended({"N"}), "N", "N"},
        {"f", Outcome::execute({"N", "F"}), "N F", "N F"},
    });
}

TEST_F(SequenceEngineTest, AnUnknownKeyKeepsThePosition) {
    play({
        {"z", Outcome::invalid("Z"), "", ""},
        {"h", Outcome::descended({"H"}), "H", "H"},
        {"w", Outcome::execute({"H", "W"}), "H W", "H W"},
        {"w", Outcome::invalid("W"), "H W", "H W"},  // a leaf has nothing below it
    });
}

TEST_F(SequenceEngineTest, AnEmptyKeyIsPendingWhereThereAreChildrenAndInvalidOnALeaf) {
    play({
        {"", Outcome::pending(""), "", ""},
        {"h", Outcome::descended({"H"}), "H", "H"},
        {"w", Outcome::execute({"H", "W"}), "H W", "H W"},
        {"", Outcome::invalid(""), "H W", "H W"},
    });
}

TEST_F(SequenceEngineTest, AStickyGroupKeepsTheEngineOnItselfAfterALeaf) {
    play({
        {"m", Outcome::descended({"M"}), "M", "M"},
        {"s", Outcome::descended({"M", "S"}), "M S", "M S"},
        {"a", Outcome::execute({"M", "S", "A"}), "M S", "M S"},
        {"b", Outcome::execute({"M", "S", "B"}), "M S", "M S"},
        {"g", Outcome::descended({"M", "S", "G"}), "M S G", "M S G"},  // stickiness does not hold a group back
        {"x", Outcome::execute({"M", "S", "G", "X"}), "M S G X", "M S G X"},
    });
}

TEST_F(SequenceEngineTest, UpperCasesWithUnicodeMappings) {
    play({{"ä", Outcome::execute({"Ä"}), "Ä", "Ä"}});
    engine.reset();
    play({{"a\u0308", Outcome::execute({"Ä"}), "Ä", "Ä"}});  // the same key, decomposed
    engine.reset();
    play({
        {"h", Outcome::descended({"H"}), "H", "H"},
        {"ff", Outcome::execute({"H", "FF"}), "H FF", "H FF"},  // several letters in one input form one candidate
    });
}

TEST_F(SequenceEngineTest, SessionEndsAfterExecuteUnlessTheNodeOrItsLeafIsSticky) {
    struct Case {
        std::string typed;
        bool ends;
    };
    const Case cases[] = {
        {"H O I", true},    // non-sticky parent: the engine moved onto the leaf
        {"M S A", false},   // sticky parent: the engine stayed on it
        {"M S G X", true},  // below a sticky group, but the parent G is not sticky
        {"P", false},       // the leaf itself is sticky: the engine stays on its parent
        {"H R", false},     // the same below a parent that is not sticky
    };
    for (const auto& c : cases) {
        SequenceEngine fresh(keymap);
        Outcome last = Outcome::invalid("");
        for (const auto& key : keys(c.typed)) last = fresh.input(key);
        EXPECT_EQ(last, Outcome::execute(keys(c.typed))) << c.typed;
        EXPECT_EQ(fresh.shouldEndAfterExecute(), c.ends) << c.typed;
    }
}

TEST_F(SequenceEngineTest, BackClearsTheBufferFirstThenClimbs) {
    type("H F");
    EXPECT_TRUE(engine.back());
    EXPECT_EQ(engine.current()->path(), keys("H"));
    EXPECT_EQ(engine.buffer(), "");
    EXPECT_TRUE(engine.back());
    EXPECT_EQ(engine.current(), keymap->root());
    EXPECT_FALSE(engine.back());
    EXPECT_EQ(engine.current(), keymap->root());
    EXPECT_TRUE(engine.typed().empty());
}

TEST_F(SequenceEngineTest, BackAfterExecuteReturnsToTheParentOfWhereTheEngineStands) {
    struct Case {
        std::string typed;
        std::string afterBack;
    };
    const Case cases[] = {
        {"H O I", "H O"},  // the engine stood on the leaf
        {"M S A", "M"},    // the engine stayed on the sticky group
    };
    for (const auto& c : cases) {
        SequenceEngine fresh(keymap);
        for (const auto& key : keys(c.typed)) fresh.input(key);
        EXPECT_TRUE(fresh.back()) << c.typed;
        EXPECT_EQ(fresh.current()->path(), keys(c.afterBack)) << c.typed;
    }
}

TEST_F(SequenceEngineTest, ResetReturnsToTheRootFromAnywhere) {
    for (const auto* typed : {"H F", "H O I", "M S A", "Z", "M S G"}) {
        type(typed);
        engine.reset();
        EXPECT_EQ(engine.current(), keymap->root()) << typed;
        EXPECT_EQ(engine.buffer(), "") << typed;
        EXPECT_TRUE(engine.typed().empty()) << typed;
        EXPECT_EQ(engine.input("h"), Outcome::descended({"H"})) << typed;
        engine.reset();
    }
}

TEST_F(SequenceEngineTest, NodeFindsWhatAnExecuteNamed) {
    type("H O");
    const auto outcome = engine.input("i");
    const auto node = engine.node(outcome.path());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node, keymap->root()->child("H")->child("O")->child("I"));
    EXPECT_EQ(engine.node({}), keymap->root());
    EXPECT_EQ(engine.node(keys("H X")), nullptr);
    EXPECT_EQ(engine.node(keys("H O I A")), nullptr);
}

// Every short mix of keys and Back, checked against the rules each outcome promises.
TEST_F(SequenceEngineTest, EveryOutcomeAgreesWithTheStateItLeaves) {
    const std::vector<std::string> alphabet = {"h", "f", "c", "x", "m", "s", "a", "g", "", "<"};
    const auto isProperPrefixOfAChildKey = [](const KeyNode& node, const std::string& letters) {
        const auto& order = node.childOrder();
        return std::any_of(order.begin(), order.end(), [&](const std::string& k) {
            return k.size() > letters.size() && k.starts_with(letters);
        });
    };
    std::vector<std::string> script;
    std::function<void(std::size_t)> explore = [&](std::size_t depth) {
        if (HasFailure()) return;  // one failing script is enough to read
        SequenceEngine fresh(keymap);
        for (const auto& key : script) {
            const auto before = fresh.current();
            const auto buffered = fresh.buffer();
            if (key == "<") {
                const bool moved = fresh.back();
                EXPECT_EQ(moved, !buffered.empty() || before != keymap->root());
                continue;
            }
            const auto outcome = fresh.input(key);
            const auto candidate = buffered + text::uppercased(key);
            switch (outcome.kind()) {
                case Outcome::Kind::descended:
                    EXPECT_EQ(fresh.current()->path(), outcome.path());
                    EXPECT_FALSE(fresh.current()->isLeaf());
                    EXPECT_EQ(fresh.current()->parent(), before);
                    break;
                case Outcome::Kind::execute: {
                    const auto leaf = fresh.node(outcome.path());
                    EXPECT_NE(leaf, nullptr);
                    if (!leaf) break;
                    EXPECT_TRUE(leaf->isLeaf());
                    EXPECT_EQ(leaf->parent(), before);
                    EXPECT_EQ(fresh.current(), before->sticky || leaf->sticky ? before : leaf);
                    break;
                }
                case Outcome::Kind::pending:
                    EXPECT_EQ(outcome.letters(), candidate);
                    EXPECT_EQ(fresh.buffer(), candidate);
                    EXPECT_EQ(fresh.current(), before);
                    break;
                case Outcome::Kind::invalid:
                    EXPECT_EQ(outcome.letters(), candidate);
                    EXPECT_EQ(fresh.current(), before);
                    EXPECT_EQ(before->child(candidate), nullptr);
                    EXPECT_FALSE(isProperPrefixOfAChildKey(*before, candidate));
                    break;
            }
            if (outcome.kind() != Outcome::Kind::pending) {
                EXPECT_EQ(fresh.buffer(), "");
            }
            EXPECT_TRUE(fresh.buffer().empty() || isProperPrefixOfAChildKey(*fresh.current(), fresh.buffer()));
        }
        if (HasFailure()) {
            std::string trace;
            for (const auto& k : script) trace += "[" + k + "]";
            ADD_FAILURE() << "first failing script: " << trace;
            return;
        }
        if (depth == 0) return;
        for (const auto& key : alphabet) {
            script.push_back(key);
            explore(depth - 1);
            script.pop_back();
        }
    };
    explore(4);
}

}  // namespace
}  // namespace velloquart
