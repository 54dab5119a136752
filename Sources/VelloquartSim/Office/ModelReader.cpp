#include "VelloquartSim/Office/ModelReader.h"

#include <algorithm>
#include <limits>
#include <set>

#include "VelloquartCore/Keys/KeyCombo.h"

namespace velloquart::sim {
namespace {

const std::set<std::string, std::less<>> kPressableRoles = {
    "AXButton",
    "AXMenuButton",
    "AXCheckBox",
    "AXRadioButton",
    "AXMenuItem",
    "AXMenuBarItem",
    "AXPopUpButton",
};
const std::set<std::string, std::less<>> kEditableRoles = {"AXTextField", "AXComboBox", "AXIncrementor"};
// Controls that step their value, as an incrementor's arrows and a slider do.
const std::set<std::string, std::less<>> kSteppingRoles = {"AXIncrementor", "AXSlider"};

using Limits = std::numeric_limits<std::int64_t>;

double milliseconds(const JsonCursor& at, std::string_view key, double fallbackSeconds) {
    const auto ms = at.optionalNumber(key);
    if (!ms) return fallbackSeconds;
    if (!(*ms >= 0 && *ms <= static_cast<double>(ModelReader::kMaxDelayMs))) {
        at[key].fail("expected a time from 0 to " + std::to_string(ModelReader::kMaxDelayMs) + " ms");
    }
    return *ms / 1000;
}

std::optional<double> optionalMilliseconds(const JsonCursor& at, std::string_view key) {
    if (!at.has(key)) return std::nullopt;
    return milliseconds(at, key, 0);
}

std::vector<double> numbers(const JsonCursor& at, std::size_t count) {
    const auto items = at.elements();
    if (items.size() != count) at.fail("expected " + std::to_string(count) + " numbers");
    std::vector<double> result;
    for (const auto& item : items) result.push_back(item.number());
    return result;
}

AXValue plainValue(const JsonCursor& at) {
    const auto& json = at.json();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    at.fail("expected a string, a number, true or false");
}

// Besides plain values: a point, size or range as an object, a list of strings, or null to remove.
std::optional<AXValue> attributeValue(const JsonCursor& at) {
    const auto& json = at.json();
    if (json.is_null()) return std::nullopt;
    if (json.is_array()) {
        std::vector<std::string> list;
        for (const auto& item : at.elements()) list.push_back(item.string());
        return list;
    }
    if (!json.is_object()) return plainValue(at);
    if (at.has("x")) {
        at.allowOnly({"x", "y"});
        return AXPoint{at["x"].number(), at["y"].number()};
    }
    if (at.has("width")) {
        at.allowOnly({"width", "height"});
        return AXSize{at["width"].number(), at["height"].number()};
    }
    at.allowOnly({"location", "length"});
    return AXRange{at["location"].integer(Limits::min(), Limits::max()),
                   at["length"].integer(Limits::min(), Limits::max())};
}

std::string deeperThanTheLimit() {
    return "nested deeper than " + std::to_string(ModelReader::kMaxNesting) + " levels";
}

// One more level of elements for as long as it lives.
class Deeper {
public:
    Deeper(int& depth, int& deepest) : depth_(depth) { deepest = std::max(deepest, ++depth); }
    ~Deeper() { --depth_; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;

private:
    int& depth_;
};

template <class Kind>
Kind choice(const JsonCursor& at, std::string_view key, Kind fallback,
            std::initializer_list<std::pair<std::string_view, Kind>> names) {
    if (!at.has(key)) return fallback;
    const auto text = at[key].string();
    for (const auto& [name, kind] : names) {
        if (name == text) return kind;
    }
    std::string known;
    for (const auto& [name, kind] : names) known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    at[key].fail("expected one of " + known);
}

}  // namespace

OfficeModel ModelReader::read(const nlohmann::json& document, const std::string& file) {
    ModelReader reader(file);
    return reader.model(JsonCursor(document, "", file));
}

OfficeModel ModelReader::model(const JsonCursor& root) {
    root.allowOnly({"name",
                    "bundleIdentifier",
                    "note",
                    "timing",
                    "window",
                    "ribbon",
                    "quickAccessToolbar",
                    "menuBar",
                    "popups",
                    "dialogs",
                    "statusBar",
                    "shortcuts"});
    OfficeModel model;
    model.name = root["name"].string();
    model.bundleIdentifier = root["bundleIdentifier"].string();

    if (root.has("timing")) {
        const auto timing = root["timing"];
        timing.allowOnly({"tabSwitchMs", "popupOpenMs", "dialogOpenMs", "note"});
        model.timing.tabSwitch = milliseconds(timing, "tabSwitchMs", model.timing.tabSwitch);
        model.timing.popupOpen = milliseconds(timing, "popupOpenMs", model.timing.popupOpen);
        model.timing.dialogOpen = milliseconds(timing, "dialogOpenMs", model.timing.dialogOpen);
    }
    if (root.has("window")) {
        const auto window = root["window"];
        window.allowOnly({"title", "frame", "mainWindowAttribute", "children", "note"});
        model.window.title = window.string("title", "");
        if (window.has("frame")) {
            const auto frame = numbers(window["frame"], 4);
            model.window.position = {frame[0], frame[1]};
            model.window.size = {frame[2], frame[3]};
        }
        model.window.mainWindowAttribute = window.boolean("mainWindowAttribute", true);
    }
    if (root.has("popups")) {
        popupsAt_ = root["popups"];
        for (const auto& [id, at] : popupsAt_->members()) sharedPopup(at, id);
    }
    if (root.has("dialogs")) {
        for (const auto& [id, at] : root["dialogs"].members()) model.dialogs[id] = dialog(at);
    }
    model.ribbon = ribbon(root["ribbon"]);
    if (root.has("window")) model.window.children = elements(root["window"], "children", "AXButton", false);
    model.quickAccessToolbar = elements(root, "quickAccessToolbar", "AXButton", false);
    model.menuBar = elements(root, "menuBar", "AXMenuBarItem", false);
    if (root.has("statusBar")) {
        const auto bar = root["statusBar"];
        bar.allowOnly({"description", "texts", "controls", "cellMode", "note"});
        OfficeModel::StatusBar statusBar;
        statusBar.description = bar.string("description", statusBar.description);
        for (const auto& textAt : bar.elements("texts")) count(textAt);
        statusBar.texts = bar.strings("texts");
        statusBar.controls = elements(bar, "controls", "AXButton", false);
        statusBar.cellMode = bar.boolean("cellMode", false);
        if (statusBar.cellMode && statusBar.texts.empty()) bar.fail("a status bar with cell mode needs a text");
        model.statusBar = std::move(statusBar);
    }
    for (const auto& at : root.elements("shortcuts")) {
        at.allowOnly({"keys", "dialog", "note"});
        ShortcutModel shortcut;
        shortcut.keys = at["keys"].string();
        const auto parsed = KeyCombo::parse(shortcut.keys);
        if (!parsed) at["keys"].fail("not a key combination");
        shortcut.keyCode = parsed->keyCode;
        shortcut.flags = parsed->flags;
        shortcut.dialog = at["dialog"].string();
        dialogReferences_.emplace_back(at["dialog"], shortcut.dialog);
        model.shortcuts.push_back(std::move(shortcut));
    }
    checkDialogReferences(model);
    return model;
}

OfficeModel::Ribbon ModelReader::ribbon(const JsonCursor& at) {
    at.allowOnly({"description", "nesting", "selectedTab", "collapsed", "tabs", "note"});
    OfficeModel::Ribbon ribbon;
    ribbon.description = at.string("description", ribbon.description);
    if (at.has("nesting")) ribbon.nesting = static_cast<int>(at["nesting"].integer(0, kMaxRibbonNesting));
    ribbon.collapsed = at.boolean("collapsed", false);
    for (const auto& tabAt : at.elements("tabs")) ribbon.tabs.push_back(tab(tabAt));
    if (ribbon.tabs.empty()) at.fail("a ribbon needs at least one tab");
    ribbon.selectedTab = at.string("selectedTab", ribbon.tabs.front().title);
    const bool known = std::any_of(
        ribbon.tabs.begin(), ribbon.tabs.end(), [&](const TabModel& tab) { return tab.title == ribbon.selectedTab; });
    if (!known) at["selectedTab"].fail("no tab is titled \"" + ribbon.selectedTab + "\"");
    return ribbon;
}

TabModel ModelReader::tab(const JsonCursor& at) {
    at.allowOnly({"title", "contentDescription", "groups", "note"});
    count(at);
    TabModel tab;
    tab.title = at["title"].string();
    tab.contentDescription = at.string("contentDescription", tab.title + " tab");
    inRibbon_ = true;
    for (const auto& groupAt : at.elements("groups")) {
        groupAt.allowOnly({"name", "controls", "note"});
        count(groupAt);
        if (const auto controls = groupAt.elements("controls"); controls.size() > kMaxControlsPerGroup) {
            controls[kMaxControlsPerGroup].fail("more than " + std::to_string(kMaxControlsPerGroup) +
                                                " controls in a group");
        }
        tab.groups.push_back(GroupModel{groupAt["name"].string(), elements(groupAt, "controls", "AXButton", false)});
    }
    inRibbon_ = false;
    return tab;
}

std::vector<ElementModel> ModelReader::elements(const JsonCursor& at, std::string_view key,
                                                const std::string& defaultRole, bool inDialog) {
    std::vector<ElementModel> result;
    for (const auto& item : at.elements(key)) result.push_back(element(item, defaultRole, inDialog));
    return result;
}

ElementModel ModelReader::element(const JsonCursor& at, const std::string& defaultRole, bool inDialog) {
    at.allowOnly({"role",       "subrole",        "title",        "description",     "help",
                  "identifier", "value",          "enabled",      "actions",         "command",
                  "popup",      "opensPopupWith", "listButton",   "blocksWhileOpen", "valueLagMs",
                  "dialog",     "children",       "items",        "large",           "frame",
                  "attributes", "settable",       "closesDialog", "default",         "note"});
    if (depth_ >= kMaxNesting) at.fail(deeperThanTheLimit());
    count(at);
    const Deeper level(depth_, deepest_);
    ElementModel e;
    e.role = at.string("role", defaultRole);
    e.subrole = at.optionalString("subrole");
    e.title = at.optionalString("title");
    e.description = at.optionalString("description");
    e.help = at.optionalString("help");
    e.identifier = at.optionalString("identifier");
    if (at.has("value")) e.value = plainValue(at["value"]);
    if (at.has("popup")) {
        const auto popupAt = at["popup"];
        if (popupAt.json().is_string()) {
            e.popup = sharedPopup(popupAt, popupAt.string());
        } else {
            e.popup = popup(popupAt);
        }
    }
    e.children = elements(at, "children", defaultRole, inDialog);
    e.menuItems = elements(at, "items", "AXMenuItem", inDialog);

    e.listButton = at.boolean("listButton", false);
    if (e.listButton && !e.popup) at["listButton"].fail("the element has no popup");
    const bool pressable = kPressableRoles.contains(e.role);
    if (at.has("actions")) {
        e.actions = at.strings("actions");
    } else {
        if (pressable) e.actions.push_back("AXPress");
        if (kSteppingRoles.contains(e.role)) e.actions.insert(e.actions.end(), {"AXIncrement", "AXDecrement"});
        if (e.popup && !e.listButton) e.actions.push_back("AXShowMenu");
    }
    const bool opensSomething = e.popup || !e.menuItems.empty();
    if (at.has("command") && at["command"].json().is_string()) {
        e.performsCommand = true;
        e.command = at["command"].string();
    } else {
        e.performsCommand = at.boolean("command", pressable && !opensSomething);
    }
    if (e.popup) {
        e.opensPopupWith = at.has("opensPopupWith") ? at.strings("opensPopupWith")
                           : e.listButton           ? std::vector<std::string>{}
                           : e.performsCommand      ? std::vector<std::string>{"AXShowMenu"}
                                                    : std::vector<std::string>{"AXShowMenu", "AXPress"};
        // NOTE: Office shows the menus of its ribbon's menu and pop-up buttons as pop-up menus, and the
        // action that opens one answers only when the menu closes; galleries in popovers do not block.
        const bool ribbonMenu = inRibbon_ && (e.role == "AXMenuButton" || e.role == "AXPopUpButton") &&
                                e.popup->kind != PopupModel::Kind::popover;
        e.blocksWhileOpen = at.boolean("blocksWhileOpen", ribbonMenu);
    } else {
        for (const std::string_view key : {"opensPopupWith", "blocksWhileOpen"}) {
            if (at.has(key)) at[key].fail("the element has no popup");
        }
    }
    e.valueLag = milliseconds(at, "valueLagMs", 0);
    if (at.has("dialog")) {
        e.dialog = at["dialog"].string();
        dialogReferences_.emplace_back(at["dialog"], e.dialog);
    }
    e.enabled = at.has("enabled")   ? std::optional<bool>(at["enabled"].boolean())
                : e.actions.empty() ? std::nullopt
                                    : std::optional<bool>(true);
    e.large = at.boolean("large", false);
    if (at.has("frame")) e.frame = numbers(at["frame"], 4);
    if (at.has("attributes")) {
        for (const auto& [name, valueAt] : at["attributes"].members()) e.attributes[name] = attributeValue(valueAt);
    }
    e.settable = at.has("settable") ? at.strings("settable")
                 : kEditableRoles.contains(e.role)
                     ? std::vector<std::string>{"AXFocused", "AXSelectedTextRange", "AXValue"}
                     : std::vector<std::string>{};
    e.closesDialog = at.boolean("closesDialog", inDialog && e.role == "AXButton" && !e.popup);
    e.isDefault = at.boolean("default", false);
    return e;
}

std::shared_ptr<const PopupModel> ModelReader::popup(const JsonCursor& at) {
    at.allowOnly({"kind", "title", "subrole", "openDelayMs", "itemRole", "items", "note"});
    const bool inRibbon = std::exchange(inRibbon_, false);
    auto popup = std::make_shared<PopupModel>();
    popup->kind = choice(at,
                         "kind",
                         PopupModel::Kind::window,
                         {{"window", PopupModel::Kind::window},
                          {"menu", PopupModel::Kind::menu},
                          {"popover", PopupModel::Kind::popover}});
    popup->title = at.string("title", "");
    popup->subrole = at.string("subrole", "AXUnknown");
    popup->openDelay = optionalMilliseconds(at, "openDelayMs");
    popup->itemRole = at.string("itemRole", "AXMenuItem");
    popup->items = elements(at, "items", popup->itemRole, false);
    inRibbon_ = inRibbon;
    return popup;
}

// Popups under /popups may use one another by name, in any order.
std::shared_ptr<const PopupModel> ModelReader::sharedPopup(const JsonCursor& reference, const std::string& id) {
    if (const auto found = sharedPopups_.find(id); found != sharedPopups_.end()) {
        // Read once, perhaps from a shallower place; here too its items must stay within the limit.
        const int deepest = depth_ + found->second.height;
        if (deepest > kMaxNesting) reference.fail(deeperThanTheLimit());
        deepest_ = std::max(deepest_, deepest);
        return found->second.popup;
    }
    if (!popupsAt_ || !popupsAt_->has(id)) reference.fail("no popup \"" + id + "\" under /popups");
    if (!readingPopups_.insert(id).second) reference.fail("popup \"" + id + "\" contains itself");
    const int deepestBefore = std::exchange(deepest_, depth_);
    auto read = popup((*popupsAt_)[id]);
    const int height = deepest_ - depth_;
    deepest_ = std::max(deepestBefore, deepest_);
    readingPopups_.erase(id);
    return (sharedPopups_[id] = SharedPopup{std::move(read), height}).popup;
}

DialogModel ModelReader::dialog(const JsonCursor& at) {
    at.allowOnly({"kind", "title", "subrole", "openDelayMs", "children", "note"});
    DialogModel dialog;
    dialog.kind = choice(at,
                         "kind",
                         DialogModel::Kind::window,
                         {{"window", DialogModel::Kind::window}, {"sheet", DialogModel::Kind::sheet}});
    dialog.title = at["title"].string();
    dialog.subrole = at.string("subrole", "AXDialog");
    dialog.openDelay = optionalMilliseconds(at, "openDelayMs");
    dialog.children = elements(at, "children", "AXButton", true);
    return dialog;
}

void ModelReader::count(const JsonCursor& at) {
    if (++elements_ > kMaxElements) {
        at.fail("more than " + std::to_string(kMaxElements) + " elements in the model");
    }
}

void ModelReader::checkDialogReferences(const OfficeModel& model) const {
    for (const auto& [at, id] : dialogReferences_) {
        if (!model.dialogs.contains(id)) at.fail("no dialog \"" + id + "\" under /dialogs");
    }
}

}  // namespace velloquart::sim
