#include "VelloquartSim/Office/TreeBuilder.h"

#include <algorithm>

namespace velloquart::sim {
namespace g = geometry;
namespace {

std::string joined(const std::string& path, const std::string& label) {
    return path.empty() ? label : label.empty() ? path : path + " > " + label;
}

// A rough width for text in the system font, enough for plausible frames.
double textWidth(const std::string& text) { return 7.0 * static_cast<double>(text.size()); }

double height(const ElementModel& model) {
    if (model.frame) return (*model.frame)[3];
    if (model.children.empty()) return g::kRowHeight;
    double total = 0;
    for (const auto& child : model.children) total += height(child);
    return total;
}

double stackedHeight(const std::vector<ElementModel>& models) {
    double total = 0;
    for (const auto& model : models) total += height(model);
    return total;
}

double ribbonControlWidth(const ElementModel& model) {
    if (model.large) return 56;
    if (model.role == "AXComboBox" || model.role == "AXPopUpButton") {
        const auto* value = model.value ? std::get_if<std::string>(&*model.value) : nullptr;
        return 28 + textWidth(value ? *value : model.title.value_or(""));
    }
    return 30;
}

double tabWidth(const std::string& title) { return 16 + textWidth(title); }

SimNode::Ref textNode(const std::string& role, const std::string& attribute, const std::string& text) {
    auto node = std::make_shared<SimNode>(role);
    node->attributes[attribute] = text;
    return node;
}

}  // namespace

std::optional<Rect> TreeBuilder::frameOf(const SimNode& node) {
    const auto position = node.attributes.find("AXPosition");
    const auto size = node.attributes.find("AXSize");
    if (position == node.attributes.end() || size == node.attributes.end()) return std::nullopt;
    const auto* p = std::get_if<AXPoint>(&position->second);
    const auto* s = std::get_if<AXSize>(&size->second);
    if (!p || !s) return std::nullopt;
    return Rect{*p, *s};
}

void TreeBuilder::setFrame(SimNode& node, const Rect& frame) {
    node.attributes["AXPosition"] = frame.origin;
    node.attributes["AXSize"] = frame.size;
}

SimNode::Ref TreeBuilder::element(const ElementModel& model, const std::string& parentPath,
                                  std::optional<Rect> frame) const {
    auto node = std::make_shared<SimNode>(model.role);
    auto& attributes = node->attributes;
    const std::pair<const char*, const std::optional<std::string>*> texts[] = {
        {"AXSubrole", &model.subrole},
        {"AXTitle", &model.title},
        {"AXDescription", &model.description},
        {"AXHelp", &model.help},
        {"AXIdentifier", &model.identifier},
    };
    for (const auto& [name, text] : texts) {
        if (*text) attributes[name] = **text;
    }
    if (model.value) attributes["AXValue"] = *model.value;
    node->actions = model.actions;
    node->settable = model.settable;
    if (std::ranges::find(model.settable, "AXFocused") != model.settable.end()) attributes["AXFocused"] = false;
    if (std::ranges::find(model.settable, "AXSelectedTextRange") != model.settable.end()) {
        attributes["AXSelectedTextRange"] = AXRange{};
    }
    const bool addressable = !model.actions.empty() || !model.settable.empty();
    node->path = addressable ? joined(parentPath, node->label()) : parentPath;
    if (const auto overridden = overrides_.find(node->path); addressable && overridden != overrides_.end()) {
        attributes["AXEnabled"] = overridden->second;
    } else if (model.enabled) {
        attributes["AXEnabled"] = *model.enabled;
    }

    auto& behaviour = node->behaviour;
    if (model.performsCommand) behaviour.command = model.command.empty() ? node->path : model.command;
    behaviour.popup = model.popup;
    behaviour.opensPopupWith = model.opensPopupWith;
    behaviour.blocksWhileOpen = model.blocksWhileOpen;
    behaviour.valueLag = model.valueLag;
    behaviour.tab = model.selectsTab;
    behaviour.dialog = model.dialog;
    behaviour.closesDialog = model.closesDialog;
    behaviour.isDefault = model.isDefault;

    if (model.frame) frame = Rect{{(*model.frame)[0], (*model.frame)[1]}, {(*model.frame)[2], (*model.frame)[3]}};
    if (frame) setFrame(*node, *frame);
    for (const auto& [name, value] : model.attributes) {
        if (value) {
            attributes[name] = *value;
        } else {
            attributes.erase(name);
        }
    }
    stack(*node,
          model.children,
          node->path,
          frame ? std::optional(frame->origin) : std::nullopt,
          frame ? frame->size.width : 0);
    if (model.listButton) node->append(listButton(*node, frame));
    if (!model.menuItems.empty()) {
        auto menu = std::make_shared<SimNode>("AXMenu");
        stack(*menu, model.menuItems, node->path, std::nullopt, 0);
        node->append(std::move(menu));
    }
    return node;
}

SimNode::Ref TreeBuilder::listButton(const SimNode& owner, std::optional<Rect> ownerFrame) {
    // NOTE: Office's Number Format combo box opens its list only through this arrow button; the list
    // then hangs below the combo box itself, as its AXMenu child.
    auto button = std::make_shared<SimNode>("AXButton");
    button->actions = {"AXPress"};
    button->attributes["AXEnabled"] = true;
    button->path = owner.path;
    button->behaviour.popup = owner.behaviour.popup;
    button->behaviour.opensPopupWith = {"AXPress"};
    button->behaviour.popupOnParent = true;
    if (ownerFrame) {
        const double side = ownerFrame->size.height;
        setFrame(*button, {{ownerFrame->maxX() - side, ownerFrame->origin.y}, {side, side}});
    }
    return button;
}

void TreeBuilder::stack(SimNode& parent, const std::vector<ElementModel>& models, const std::string& parentPath,
                        std::optional<AXPoint> origin, double width) const {
    double y = origin ? origin->y : 0;
    for (const auto& model : models) {
        const double h = height(model);
        std::optional<Rect> frame;
        if (origin) frame = Rect{{origin->x, y}, {width, h}};
        parent.append(element(model, parentPath, frame));
        y += h;
    }
}

TreeBuilder::Application TreeBuilder::application() const {
    Application result;
    result.application = textNode("AXApplication", "AXTitle", model_.name);

    const Rect window = windowFrame();
    result.mainWindow = textNode("AXWindow", "AXTitle", model_.window.title);
    result.mainWindow->attributes["AXSubrole"] = std::string("AXStandardWindow");
    setFrame(*result.mainWindow, window);
    addWindowButtons(*result.mainWindow);
    if (!model_.quickAccessToolbar.empty()) result.mainWindow->append(quickAccessToolbar());

    result.ribbon = std::make_shared<SimNode>("AXTabGroup");
    if (!model_.ribbon.description.empty()) result.ribbon->attributes["AXDescription"] = model_.ribbon.description;
    result.ribbon->actions = {"AXPress"};
    result.ribbon->behaviour.expandsRibbon = true;
    const double ribbonTop = window.origin.y + g::kTitleBarHeight;
    setFrame(*result.ribbon, {{window.origin.x, ribbonTop}, {window.size.width, g::kTabRowHeight}});
    for (auto& tab : tabRow()) result.ribbon->append(std::move(tab));
    SimNode::Ref ribbonParent = result.mainWindow;
    for (int level = 0; level < model_.ribbon.nesting; ++level) {
        auto group = std::make_shared<SimNode>("AXGroup");
        ribbonParent->append(group);
        ribbonParent = group;
    }
    ribbonParent->append(result.ribbon);
    if (model_.statusBar) result.mainWindow->append(statusBar(result.modeText));
    const double belowRibbon = ribbonTop + g::kTabRowHeight + g::kRibbonContentHeight + 4;
    stack(*result.mainWindow,
          model_.window.children,
          "",
          AXPoint{window.origin.x + 8, belowRibbon},
          window.size.width - 16);

    result.menuBar = menuBar();
    result.application->append(result.mainWindow);
    result.application->append(result.menuBar);
    return result;
}

std::vector<SimNode::Ref> TreeBuilder::tabRow() const {
    std::vector<SimNode::Ref> row;
    const Rect window = windowFrame();
    const double top = window.origin.y + g::kTitleBarHeight + 4;
    double x = window.origin.x + 12;
    const std::size_t shown = tabsThatFit();
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& title = model_.ribbon.tabs[i].title;
        auto tab = textNode("AXRadioButton", "AXTitle", title);
        tab->attributes["AXValue"] = 0.0;
        tab->attributes["AXEnabled"] = true;
        tab->actions = {"AXPress"};
        tab->behaviour.tab = i;
        tab->path = title;
        const double width = tabWidth(title);
        setFrame(*tab, {{x, top}, {width, g::kRowHeight}});
        x += width + 4;
        row.push_back(std::move(tab));
    }
    if (shown < model_.ribbon.tabs.size()) {
        row.push_back(element(tabOverflow(shown), "", Rect{{x, top}, {kOverflowWidth, g::kRowHeight}}));
    }
    return row;
}

std::size_t TreeBuilder::tabsThatFit() const {
    const auto& tabs = model_.ribbon.tabs;
    const double right = windowFrame().maxX();
    double x = windowFrame().origin.x + 12;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        x += tabWidth(tabs[i].title) + 4;
        // The last tab needs no room for the overflow button beside it.
        const double room = i + 1 == tabs.size() ? 0 : kOverflowWidth;
        if (x + room > right) return i;
    }
    return tabs.size();
}

ElementModel TreeBuilder::tabOverflow(std::size_t firstHidden) const {
    auto popup = std::make_shared<PopupModel>();
    popup->kind = PopupModel::Kind::menu;
    const auto& tabs = model_.ribbon.tabs;
    for (std::size_t i = firstHidden; i < tabs.size(); ++i) {
        ElementModel item;
        item.role = "AXMenuItem";
        item.title = tabs[i].title;
        item.actions = {"AXPress"};
        item.enabled = true;
        item.selectsTab = i;
        popup->items.push_back(std::move(item));
    }
    ElementModel button;
    button.role = "AXMenuButton";
    // NOTE: the overflow button's label is not known; scripts reach it as the tab group's menu button.
    button.description = "More Tabs";
    button.actions = {"AXPress", "AXShowMenu"};
    button.enabled = true;
    button.popup = std::move(popup);
    button.opensPopupWith = {"AXShowMenu", "AXPress"};
    button.blocksWhileOpen = true;  // a ribbon pop-up menu like the others
    return button;
}

void TreeBuilder::addWindowButtons(SimNode& window) const {
    const Rect frame = windowFrame();
    const std::pair<const char*, const char*> buttons[] = {{"AXCloseButton", "close button"},
                                                           {"AXMinimizeButton", "minimize button"},
                                                           {"AXFullScreenButton", "full screen button"}};
    double x = frame.origin.x + 8;
    for (const auto& [subrole, description] : buttons) {
        auto button = textNode("AXButton", "AXSubrole", subrole);
        button->attributes["AXDescription"] = std::string(description);
        button->attributes["AXEnabled"] = true;
        button->actions = {"AXPress"};
        setFrame(*button, {{x, frame.origin.y + 7}, {14, 14}});
        x += 20;
        window.append(std::move(button));
    }
}

SimNode::Ref TreeBuilder::quickAccessToolbar() const {
    const Rect window = windowFrame();
    auto toolbar = textNode("AXToolbar", "AXDescription", "Quick Access Toolbar");
    const AXPoint origin{window.origin.x + 80, window.origin.y + 2};
    const double step = 28;
    setFrame(*toolbar, {origin, {step * static_cast<double>(model_.quickAccessToolbar.size()), 24}});
    toolbar->path = "Quick Access Toolbar";
    double x = origin.x;
    for (const auto& model : model_.quickAccessToolbar) {
        toolbar->append(element(model, toolbar->path, Rect{{x, origin.y}, {24, 24}}));
        x += step;
    }
    return toolbar;
}

SimNode::Ref TreeBuilder::statusBar(SimNode::Ref& modeText) const {
    const Rect window = windowFrame();
    const auto& model = *model_.statusBar;
    auto bar = textNode("AXGroup", "AXDescription", model.description);
    bar->path = model.description;
    setFrame(*bar, {{window.origin.x, window.maxY() - g::kStatusBarHeight}, {window.size.width, g::kStatusBarHeight}});
    double x = window.origin.x + 8;
    for (const auto& text : model.texts) {
        auto node = textNode("AXStaticText", "AXTitle", text);
        node->attributes["AXValue"] = text;
        setFrame(*node, {{x, window.maxY() - g::kStatusBarHeight + 4}, {160, 16}});
        x += 170;
        if (model.cellMode && !modeText) modeText = node;
        bar->append(std::move(node));
    }
    const double top = window.maxY() - g::kStatusBarHeight + 2;
    for (const auto& control : model.controls) {
        const double width = control.children.empty() ? 90 : 24 * static_cast<double>(control.children.size());
        auto node = element(control, bar->path, Rect{{x, top}, {width, g::kStatusBarHeight - 4}});
        // Radio buttons of a group of views stand side by side, not stacked.
        double childX = x;
        for (const auto& child : node->children()) {
            setFrame(*child, {{childX, top}, {24, g::kStatusBarHeight - 4}});
            childX += 24;
        }
        x += width + 8;
        bar->append(std::move(node));
    }
    return bar;
}

SimNode::Ref TreeBuilder::menuBar() const {
    auto bar = std::make_shared<SimNode>("AXMenuBar");
    setFrame(*bar, {{0, 0}, {g::kPrimaryScreen.width, g::kMenuBarHeight}});
    double x = 46;  // after the Apple menu
    for (const auto& model : model_.menuBar) {
        const double width = 18 + textWidth(model.title.value_or(""));
        bar->append(element(model, "", Rect{{x, 0}, {width, g::kMenuBarHeight}}));
        x += width;
    }
    return bar;
}

SimNode::Ref TreeBuilder::tabContent(std::size_t tab) const {
    const auto& model = model_.ribbon.tabs.at(tab);
    const Rect window = windowFrame();
    const Rect area{{window.origin.x, window.origin.y + g::kTitleBarHeight + g::kTabRowHeight},
                    {window.size.width, g::kRibbonContentHeight}};
    auto content = textNode("AXScrollArea", "AXDescription", model.contentDescription);
    setFrame(*content, area);

    const double top = area.origin.y + 4;
    const double groupHeight = area.size.height - 8;
    double x = area.origin.x + 8;
    for (const auto& groupModel : model.groups) {
        auto group = textNode("AXGroup", "AXDescription", groupModel.name);
        const double groupX = x;
        // Small controls stand three to a column, a large one fills its column.
        std::size_t row = 0;
        double columnWidth = 0;
        for (const auto& control : groupModel.controls) {
            if (control.large || row == 3) {
                x += columnWidth + (columnWidth > 0 ? 4 : 0);
                columnWidth = 0;
                row = 0;
            }
            const double width = ribbonControlWidth(control);
            const Rect frame = control.large ? Rect{{x, top + 2}, {width, groupHeight - 20}}
                                             : Rect{{x, top + 2 + 28 * static_cast<double>(row)}, {width, 24}};
            group->append(element(control, model.title, frame));
            columnWidth = std::max(columnWidth, width);
            row = control.large ? 3 : row + 1;
        }
        x += columnWidth;
        setFrame(*group, {{groupX - 4, top}, {x - groupX + 8, groupHeight}});
        content->append(std::move(group));
        x += 14;
    }
    return content;
}

SimNode::Ref TreeBuilder::popup(const PopupModel& popup, const SimNode& anchor) const {
    const std::string role = popup.kind == PopupModel::Kind::window ? "AXWindow"
                             : popup.kind == PopupModel::Kind::menu ? "AXMenu"
                                                                    : "AXPopover";
    auto root = std::make_shared<SimNode>(role);
    if (popup.kind == PopupModel::Kind::window) {
        root->attributes["AXSubrole"] = popup.subrole;
        root->attributes["AXTitle"] = popup.title;
    } else if (!popup.title.empty()) {
        root->attributes["AXTitle"] = popup.title;
    }
    root->path = anchor.path;
    // A submenu opens beside its item, anything else below its control.
    const Rect at = frameOf(anchor).value_or(Rect{});
    const AXPoint origin =
        anchor.role() == "AXMenuItem" ? AXPoint{at.maxX(), at.origin.y} : AXPoint{at.origin.x, at.maxY() + 2};
    setFrame(*root, {origin, {g::kPopupWidth, stackedHeight(popup.items) + 8}});
    stack(*root, popup.items, root->path, AXPoint{origin.x + 4, origin.y + 4}, g::kPopupWidth - 8);
    return root;
}

SimNode::Ref TreeBuilder::dialog(const DialogModel& dialog) const {
    const bool sheet = dialog.kind == DialogModel::Kind::sheet;
    auto root = textNode(sheet ? "AXSheet" : "AXWindow", "AXTitle", dialog.title);
    if (!sheet) root->attributes["AXSubrole"] = dialog.subrole;
    root->path = dialog.title;
    const Rect window = windowFrame();
    const AXSize size{g::kDialogWidth, stackedHeight(dialog.children) + 56};
    const AXPoint origin{
        window.origin.x + (window.size.width - size.width) / 2,
        sheet ? window.origin.y + g::kTitleBarHeight : window.origin.y + (window.size.height - size.height) / 2};
    setFrame(*root, {origin, size});
    stack(*root, dialog.children, root->path, AXPoint{origin.x + 20, origin.y + 36}, size.width - 40);
    return root;
}

}  // namespace velloquart::sim
