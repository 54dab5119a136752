// Reading application models: defaults and options a test model relies on, and errors that name
// the file and the place.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "SimTesting.h"
#include "VelloquartSim/Office/ModelError.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/Office/ModelParser.h"
#include "VelloquartSim/Office/ModelReader.h"

namespace velloquart::sim {
namespace {

using namespace velloquart::testing;

// A minimal model with the given text spliced into its ribbon's first control and top level.
std::string model(const std::string& control, const std::string& topLevel = "") {
    return R"({"name": "T", "bundleIdentifier": "com.example.T",)" + topLevel +
           R"( "ribbon": {"tabs": [{"title": "Home", "groups": [{"name": "G", "controls": [)" + control + "]}]}]}}";
}

// A model that must be refused, and where and why.
struct Refusal {
    const char* what;
    std::string text;
    std::string place;
    std::string problem;
};

void expectRefused(const std::vector<Refusal>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            ModelParser::parse(c.text, "test-model.json");
            ADD_FAILURE() << "accepted";
        } catch (const ModelError& error) {
            EXPECT_EQ(error.file(), "test-model.json");
            EXPECT_EQ(error.place(), c.place);
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
            EXPECT_EQ(std::string(error.what()).rfind("test-model.json: ", 0), 0u) << error.what();
        }
    }
}

TEST(SimModel, ErrorsNameTheFileAndThePlace) {
    const std::string control = "/ribbon/tabs/0/groups/0/controls/0";
    const std::vector<Refusal> cases = {
        {"syntax", "{\"name\": \"T\",\n  \"ribbon\": }", "line 2, column 13", "not valid JSON"},
        {"missing name",
         R"({"bundleIdentifier": "x", "ribbon": {"tabs": [{"title": "Home"}]}})",
         "",
         "missing \"name\""},
        {"misspelt name", model(R"({"titel": "Bold"})"), control + "/titel", "unknown name \"titel\""},
        {"wrong kind", model(R"({"title": 7})"), control + "/title", "expected a string"},
        {"unknown popup kind",
         model(R"({"popup": {"kind": "drawer"}})"),
         control + "/popup/kind",
         "expected one of \"window\", \"menu\", \"popover\""},
        {"unknown shared popup",
         model(R"({"popup": "colors"})"),
         control + "/popup",
         "no popup \"colors\" under /popups"},
        {"unknown dialog",
         model(R"({"title": "A", "children": [{"dialog": "nope"}]})"),
         control + "/children/0/dialog",
         "no dialog \"nope\" under /dialogs"},
        {"bad frame", model(R"({"frame": [1, 2, 3]})"), control + "/frame", "expected 4 numbers"},
        {"bad shortcut",
         model("", R"( "shortcuts": [{"keys": "cmd+nothing", "dialog": "d"}],)"),
         "/shortcuts/0/keys",
         "not a key combination"},
        {"unknown selected tab",
         R"({"name": "T", "bundleIdentifier": "t", "ribbon": {"selectedTab": "Data", "tabs": [{"title": "Home"}]}})",
         "/ribbon/selectedTab",
         "no tab is titled \"Data\""},
        {"list button without a popup",
         model(R"({"listButton": true})"),
         control + "/listButton",
         "the element has no popup"},
        {"blocking without a popup",
         model(R"({"blocksWhileOpen": true})"),
         control + "/blocksWhileOpen",
         "the element has no popup"},
        {"popup that contains itself",
         model(R"({"popup": "a"})", R"( "popups": {"a": {"items": [{"popup": "a"}]}},)"),
         "/popups/a/items/0/popup",
         "popup \"a\" contains itself"},
    };
    expectRefused(cases);
}

// Text that is `levels` elements deep: level n opens with open(n), the deepest level is `leaf`.
template <class Open>
std::string nested(std::size_t levels, const Open& open, const std::string& leaf, const std::string& close) {
    std::string text;
    for (std::size_t level = 1; level < levels; ++level) text += open(level);
    text += leaf;
    for (std::size_t level = 1; level < levels; ++level) text += close;
    return text;
}

std::string nested(std::size_t levels, const std::string& open, const std::string& leaf, const std::string& close) {
    return nested(
        levels, [&](std::size_t) { return open; }, leaf, close);
}

std::string repeated(const std::string& part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

// `levels` popups under /popups, p0 to the last, each with one item that opens the next.
std::string popupChain(std::size_t levels) {
    std::string text = R"( "popups": {)";
    for (std::size_t i = 0; i + 1 < levels; ++i) {
        text += "\"p" + std::to_string(i) + R"(": {"items": [{"title": "L", "popup": "p)" + std::to_string(i + 1) +
                "\"}]}, ";
    }
    return text + "\"p" + std::to_string(levels - 1) + R"(": {"items": [{"title": "L"}]}},)";
}

const std::string kChildren = R"({"role": "AXGroup", "children": [)";
const std::string kInlinePopup = R"({"title": "L", "popup": {"kind": "menu", "items": [)";
const std::string kMenuItems = R"({"title": "L", "items": [)";

TEST(SimModel, OutOfBoundValuesAreRefusedWithThePlace) {
    const std::string control = "/ribbon/tabs/0/groups/0/controls/0";
    const auto ribbonNesting = [](const std::string& value) {
        return R"({"name": "T", "bundleIdentifier": "t", "ribbon": {"nesting": )" + value +
               R"(, "tabs": [{"title": "Home"}]}})";
    };
    const auto range = [](const std::string& location, const std::string& length) {
        return model(R"({"role": "AXTextField", "attributes": {"AXSelectedTextRange": {"location": )" + location +
                     R"(, "length": )" + length + "}}}");
    };
    const std::string wholeNesting = "expected a whole number from 0 to 16";
    const std::string wholeRange = "expected a whole number from -9223372036854775808 to 9223372036854775807";
    const std::string time = "expected a time from 0 to 3600000 ms";
    const std::string rangeAt = control + "/attributes/AXSelectedTextRange";
    const std::vector<Refusal> cases = {
        {"nesting past the limit", ribbonNesting("17"), "/ribbon/nesting", wholeNesting},
        {"nesting of two thousand million", ribbonNesting("2000000000"), "/ribbon/nesting", wholeNesting},
        {"nesting beyond any integer", ribbonNesting("1e300"), "/ribbon/nesting", wholeNesting},
        {"range past the largest integer", range("9223372036854775808", "0"), rangeAt + "/location", wholeRange},
        {"range far past any integer", range("0", "-1e30"), rangeAt + "/length", wholeRange},
        {"range not whole", range("1.5", "0"), rangeAt + "/location", wholeRange},
        {"tab switch of 1e16 ms", model("{}", R"( "timing": {"tabSwitchMs": 1e16},)"), "/timing/tabSwitchMs", time},
        {"popup delay past an hour",
         model(R"({"popup": {"openDelayMs": 3600001, "items": []}})"),
         control + "/popup/openDelayMs",
         time},
        {"dialog delay of 1e16 ms",
         model("{}", R"( "dialogs": {"d": {"title": "D", "openDelayMs": 1e16}},)"),
         "/dialogs/d/openDelayMs",
         time},
        {"number too large for JSON", R"({"name": 1e400})", "line 1, column 14", "number out of range"},
        {"name that needs escaping in a pointer", model("{}", R"( "a/b~c": 1,)"), "/a~1b~0c", "unknown name"},
    };
    expectRefused(cases);
}

// Twenty thousand levels would overflow the stack of a reader that recursed without a bound.
TEST(SimModel, NestingPastTheLimitIsRefusedWhereItGoesTooDeep) {
    const std::size_t deep = 20000;
    const std::string tooDeep = "nested deeper than 64 levels";
    const std::string control = "/ribbon/tabs/0/groups/0/controls/0";
    const std::vector<Refusal> cases = {
        {"children", model(nested(deep, kChildren, "{}", "]}")), control + repeated("/children/0", 64), tooDeep},
        {"inline popups",
         model(nested(deep, kInlinePopup, "{}", "]}}")),
         control + repeated("/popup/items/0", 64),
         tooDeep},
        {"menu-bar submenus",
         model("{}", R"( "menuBar": [)" + nested(deep, kMenuItems, "{}", "]}") + "],"),
         "/menuBar/0" + repeated("/items/0", 64),
         tooDeep},
        {"dialog children",
         model("{}",
               R"( "dialogs": {"d": {"title": "D", "children": [)" + nested(deep, kChildren, "{}", "]}") + "]}},"),
         "/dialogs/d/children/0" + repeated("/children/0", 64),
         tooDeep},
        {"popups that use one another", model(R"({"popup": "p0"})", popupChain(deep)), "/popups/p64/items/0", tooDeep},
        {"a shared popup as deep as the limit used below the top",
         model(R"({"popup": "deep"})",
               R"( "popups": {"deep": {"items": [)" + nested(64, kInlinePopup, "{}", "]}}") + "]}},"),
         control + "/popup",
         tooDeep},
    };
    expectRefused(cases);
}

// Every level of a model as deep as allowed is in reach: built, opened, pressed and torn down.
TEST(SimModel, NestingUpToTheLimitLoadsAndBehaves) {
    // Titles numbered by level: P1, P2 …
    const auto titled = [](const std::string& prefix, const std::string& rest) {
        return [prefix, rest](std::size_t level) { return R"({"title": ")" + prefix + std::to_string(level) + rest; };
    };
    const std::string menus =
        nested(64, titled("P", R"(", "popup": {"kind": "menu", "items": [)"), R"({"title": "P64"})", "]}}");
    const std::string groups = nested(64, kChildren, R"({"title": "Deep"})", "]}");
    const std::string submenus = nested(64, titled("M", R"(", "items": [)"), R"({"title": "M64"})", "]}");
    const std::string shared = R"( "popups": {"s": {"items": [)" + nested(63, kInlinePopup, "{}", "]}}") + "]}},";
    SimDesktop desk;
    auto& office = desk.launch(ModelParser::parse(
        R"({"name": "T", "bundleIdentifier": "t",)" + shared + R"( "menuBar": [)" + submenus +
            R"(], "ribbon": {"nesting": 16, "tabs": [{"title": "Home", "groups": [{"name": "G", "controls": [)" +
            menus + ", " + groups + R"(, {"title": "Shared", "popup": "s"}]}]}]}})",
        "limit.json"));

    std::string path = "Home";
    for (int level = 1; level < 64; ++level) {
        path += " > P" + std::to_string(level);
        const auto opener = office.element(path);
        ASSERT_TRUE(opener) << path;
        ASSERT_EQ(opener->performAction("AXPress"), AXStatus::success);
        desk.clock().sleep(1);
    }
    EXPECT_EQ(office.openPopupCount(), 63u);
    const std::string deepest = path + " > P64";
    ASSERT_TRUE(office.element(deepest));
    office.element(deepest)->performAction("AXPress");
    EXPECT_EQ(office.openPopupCount(), 0u);

    ASSERT_TRUE(office.element("Home > Deep"));
    office.element("Home > Deep")->performAction("AXPress");
    std::string menuPath = "M1";
    for (int level = 2; level <= 64; ++level) menuPath += " > M" + std::to_string(level);
    ASSERT_TRUE(office.element(menuPath));
    office.element(menuPath)->performAction("AXPress");
    EXPECT_EQ(office.commandLog(), (std::vector<std::string>{deepest, "Home > Deep", menuPath}));
}

// A model with exactly as many elements as allowed: the Home tab, an empty group, then 198 full groups
// whose controls are `{}` but for the very last, titled "Last": 1 + 199 + 198 × 100. The extras go
// where their names say.
struct ModelAtTheLimit {
    std::string firstGroup;  // the empty group's controls
    std::string lastControl = R"({"title": "Last"})";
    std::string moreGroups;  // after the last group, each with a leading comma
    std::string moreTabs;    // after Home, each with a leading comma
    std::string topLevel;    // members before the ribbon, each with a trailing comma

    std::string text() const {
        const std::string full = repeated("{}, ", 99);
        std::string groups = R"({"name": "First", "controls": [)" + firstGroup + "]}";
        for (int i = 0; i < 197; ++i) groups += R"(, {"name": "G", "controls": [)" + full + "{}]}";
        groups += R"(, {"name": "G", "controls": [)" + full + lastControl + "]}" + moreGroups;
        return R"({"name": "T", "bundleIdentifier": "t",)" + topLevel +
               R"( "ribbon": {"tabs": [{"title": "Home", "groups": [)" + groups + "]}" + moreTabs + "]}}";
    }
};

// The model at the limit with one of its parts replaced.
std::string pastTheLimit(std::string ModelAtTheLimit::*part, std::string text) {
    ModelAtTheLimit model;
    model.*part = std::move(text);
    return model.text();
}

TEST(SimModel, AModelAsLargeAsAllowedLoadsAndBehaves) {
    ASSERT_EQ(ModelReader::kMaxControlsPerGroup, 100u) << "the model below fills its groups";
    ASSERT_EQ(ModelReader::kMaxElements, 20'000u) << "the model below has exactly this many elements";
    SimDesktop desk;
    auto& office = desk.launch(ModelParser::parse(ModelAtTheLimit{}.text(), "limit.json"));
    const auto last = office.element("Home > Last");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->performAction("AXPress"), AXStatus::success);
    EXPECT_EQ(office.commandLog(), std::vector<std::string>{"Home > Last"});
}

// One element more than the model above, of each kind, is refused where the count passes the limit.
TEST(SimModel, OneElementPastTheLimitIsRefusedWhereTheCountPassesIt) {
    const std::string tooMany = "more than 20000 elements in the model";
    const std::string lastControl = "/ribbon/tabs/0/groups/198/controls/99";
    const std::vector<Refusal> cases = {
        {"a tab", pastTheLimit(&ModelAtTheLimit::moreTabs, R"(, {"title": "More"})"), "/ribbon/tabs/1", tooMany},
        {"a group",
         pastTheLimit(&ModelAtTheLimit::moreGroups, R"(, {"name": "More"})"),
         "/ribbon/tabs/0/groups/199",
         tooMany},
        {"a child",
         pastTheLimit(&ModelAtTheLimit::lastControl, R"({"title": "Last", "children": [{}]})"),
         lastControl + "/children/0",
         tooMany},
        {"an item of an inline popup",
         pastTheLimit(&ModelAtTheLimit::lastControl, R"({"title": "Last", "popup": {"items": [{}]}})"),
         lastControl + "/popup/items/0",
         tooMany},
        {"a menu-bar item",
         pastTheLimit(&ModelAtTheLimit::topLevel, R"( "menuBar": [{"title": "File"}],)"),
         "/menuBar/0",
         tooMany},
        {"a status-bar text",
         pastTheLimit(&ModelAtTheLimit::topLevel, R"( "statusBar": {"texts": ["Ready"]},)"),
         "/statusBar/texts/0",
         tooMany},
        // Read before the last control, which is then the one too many.
        {"a control in the first group", pastTheLimit(&ModelAtTheLimit::firstGroup, "{}"), lastControl, tooMany},
        {"an item of a popup used by name",
         pastTheLimit(&ModelAtTheLimit::topLevel, R"( "popups": {"p": {"items": [{}]}},)"),
         lastControl,
         tooMany},
        {"a dialog's child",
         pastTheLimit(&ModelAtTheLimit::topLevel, R"( "dialogs": {"d": {"title": "D", "children": [{}]}},)"),
         lastControl,
         tooMany},
        {"a control past the limit of a group",
         model(repeated("{}, ", 100) + "{}"),
         "/ribbon/tabs/0/groups/0/controls/100",
         "more than 100 controls in a group"},
    };
    expectRefused(cases);
}

TEST(SimModel, FileThatCannotBeReadIsRefusedWithTheReason) {
    std::string made = (std::filesystem::temp_directory_path() / "velloquart-models-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(made.data()));
    const std::filesystem::path folder = made;
    ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero.json");
    std::ofstream(folder / "large.json") << std::string(4 * 1024 * 1024 + 1, ' ');
    std::ofstream(folder / "latin1.json") << "{\"name\": \"caf\xE9\"}";
    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {fixturePath("no-such-model.json"), "no such file"},
        {fixturePath(""), "is a folder"},
        {folder / "fifo.json", "not a regular file"},
        {folder / "zero.json", "not a regular file"},
        {folder / "large.json", "larger than 4194304 bytes"},
        {folder / "latin1.json", "not UTF-8 text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            ModelLoader::load(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const ModelError& error) {
            EXPECT_EQ(error.file(), c.path.string());
            EXPECT_EQ(error.place(), "");
            EXPECT_EQ(error.what(), c.path.string() + ": cannot be read: " + c.reason);
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(SimModel, DefaultsFollowTheRoleAndWhetherThereIsAPopup) {
    const auto read = ModelParser::parse(model(R"({"title": "Plain"},
        {"role": "AXMenuButton", "title": "Split", "command": true, "popup": {"items": [{"title": "Item"}]}},
        {"role": "AXMenuButton", "title": "Menu", "popup": {"items": []}},
        {"role": "AXComboBox", "description": "Font:"},
        {"role": "AXStaticText", "title": "Label"},
        {"role": "AXComboBox", "description": "Number Format", "listButton": true, "popup": {"items": []}},
        {"role": "AXIncrementor", "description": "Duration:"})"),
                                         "t");
    const auto& controls = read.ribbon.tabs[0].groups[0].controls;
    struct Expected {
        std::vector<std::string> actions, opensPopupWith, settable;
        bool performsCommand;
        std::optional<bool> enabled;
    };
    const std::vector<Expected> expected = {
        {{"AXPress"}, {}, {}, true, true},
        {{"AXPress", "AXShowMenu"}, {"AXShowMenu"}, {}, true, true},
        {{"AXPress", "AXShowMenu"}, {"AXShowMenu", "AXPress"}, {}, false, true},
        {{}, {}, {"AXFocused", "AXSelectedTextRange", "AXValue"}, false, std::nullopt},
        {{}, {}, {}, false, std::nullopt},
        // Its list opens only through the button child the builder gives it.
        {{}, {}, {"AXFocused", "AXSelectedTextRange", "AXValue"}, false, std::nullopt},
        {{"AXIncrement", "AXDecrement"}, {}, {"AXFocused", "AXSelectedTextRange", "AXValue"}, false, true},
    };
    ASSERT_EQ(controls.size(), expected.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(controls[i].actions, expected[i].actions);
        EXPECT_EQ(controls[i].opensPopupWith, expected[i].opensPopupWith);
        EXPECT_EQ(controls[i].settable, expected[i].settable);
        EXPECT_EQ(controls[i].performsCommand, expected[i].performsCommand);
        EXPECT_EQ(controls[i].enabled, expected[i].enabled);
    }
    EXPECT_EQ(controls[1].popup->items[0].role, "AXMenuItem");
}

// Options that let a test model reproduce what the host must cope with.
TEST(SimModel, TreeOptionsShapeTheApplication) {
    SimDesktop desk;
    auto& office = desk.launch(ModelParser::parse(
        R"({"name": "T", "bundleIdentifier": "com.example.T",
            "window": {"title": "Doc", "mainWindowAttribute": false},
            "ribbon": {"description": "Menüband", "nesting": 2, "selectedTab": "Data", "tabs": [
              {"title": "Home"},
              {"title": "Data", "contentDescription": "", "groups": [{"name": "G", "controls": [
                {"title": "Narrow", "frame": [5, 6, 1, 20],
                 "attributes": {"AXSize": null, "AXIdentifier": "n1"}}]}]}]}})",
        "options.json"));
    const auto app = desk.accessibility().createApplication(office.pid());

    EXPECT_EQ(app->copyAttributeValue("AXMainWindow").status, AXStatus::attributeUnsupported);
    const auto window = elements(app, "AXWindows").at(0);
    EXPECT_EQ(text(window, "AXSubrole"), "AXStandardWindow");
    const auto ribbon = child(child(child(window, "AXGroup"), "AXGroup"), "AXTabGroup");
    ASSERT_TRUE(ribbon) << "the tab group sits three levels below the window";
    EXPECT_EQ(text(ribbon, "AXDescription"), "Menüband");
    EXPECT_EQ(number(children(ribbon).at(1), "AXValue"), 1.0);
    EXPECT_EQ(text(child(ribbon, "AXScrollArea"), "AXDescription"), "");

    const auto narrow = office.element("Data > Narrow");
    EXPECT_EQ(attribute(narrow, "AXPosition"), AXValue(AXPoint{5, 6}));
    EXPECT_EQ(narrow->copyAttributeValue("AXSize").status, AXStatus::attributeUnsupported);
    EXPECT_EQ(text(narrow, "AXIdentifier"), "n1");
}

TEST(SimModel, CollapsedRibbonStartsWithoutContent) {
    SimDesktop desk;
    auto& office = desk.launch(ModelParser::parse(
        R"({"name": "T", "bundleIdentifier": "t", "ribbon": {"collapsed": true, "tabs": [{"title": "Home"}]}})", "c"));
    EXPECT_TRUE(office.ribbonCollapsed());
    const auto app = desk.accessibility().createApplication(office.pid());
    const auto ribbon = child(elementAttribute(app, "AXMainWindow"), "AXTabGroup");
    EXPECT_EQ(children(ribbon).size(), 1u);
    EXPECT_EQ(number(children(ribbon).at(0), "AXValue"), 1.0);
}

}  // namespace
}  // namespace velloquart::sim
