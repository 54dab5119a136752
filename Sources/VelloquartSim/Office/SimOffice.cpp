#include "VelloquartSim/Office/SimOffice.h"

#include <algorithm>
#include <type_traits>

#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartCore/Text/Utf8.h"
#include "VelloquartSim/Office/SimElement.h"

namespace velloquart::sim {
namespace {

// As the command log shows a combination: "ctrl+opt+shift+cmd+key", "key57" for a code without a name.
std::string comboText(std::uint16_t keyCode, std::uint64_t flags) {
    return velloquart::comboText(keyCode, flags).value_or(canonicalCombo(flags, "key" + std::to_string(keyCode)));
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

bool isEnabled(const SimNode& node) {
    const auto found = node.attributes.find("AXEnabled");
    const bool* enabled = found == node.attributes.end() ? nullptr : std::get_if<bool>(&found->second);
    return !enabled || *enabled;
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

SimOffice::SimOffice(OfficeModel model, std::int32_t pid, VirtualClock& clock)
    : model_(std::move(model)),
      pid_(pid),
      clock_(clock),
      gate_(clock),
      timing_(model_.timing),
      tree_(builder().application()),
      surfaces_(tree_.application, tree_.mainWindow) {
    const auto& tabs = model_.ribbon.tabs;
    const auto selected =
        std::ranges::find_if(tabs, [&](const TabModel& t) { return t.title == model_.ribbon.selectedTab; });
    selectedTab_ = static_cast<std::size_t>(selected - tabs.begin());
    if (model_.ribbon.collapsed) {
        markSelected();
        collapsed_ = true;
        showRibbonValue("");
    } else {
        showTab(selectedTab_);
    }
    showCellMode();
}

void SimOffice::inspect(const std::function<void(const SimNode& application)>& look) const {
    std::lock_guard lock(mutex_);
    look(*tree_.application);
}

// --- Requests

template <class Result, class Body>
Result SimOffice::serve(SimRequest kind, const SimNode& node, double timeout, Body body) {
    const auto refuse = [](AXStatus status) {
        if constexpr (std::is_same_v<Result, AXStatus>) {
            return status;
        } else {
            Result result;
            result.status = status;
            return result;
        }
    };
    if (const auto refused = gate_.admit(kind, timeout)) return refuse(*refused);
    std::lock_guard lock(mutex_);
    if (!node.alive()) return refuse(AXStatus::invalidUIElement);
    return body();
}

AXElementRef SimOffice::handle(const SimNode::Ref& node, SimTimeoutScope scope) {
    return std::make_shared<SimElement>(shared_from_this(), node, std::move(scope));
}

AXElementRef SimOffice::applicationElement() {
    return handle(tree_.application, std::make_shared<std::atomic<double>>(0));
}

AXElementRef SimOffice::element(std::string_view path, std::string_view role) {
    std::lock_guard lock(mutex_);
    const auto found = tree_.application->find([&](const SimNode& node) {
        return node.path == path && (role.empty() || node.role() == role) &&
               (!node.actions.empty() || !node.settable.empty());
    });
    return found ? handle(found, std::make_shared<std::atomic<double>>(0)) : nullptr;
}

AXAttributeResult SimOffice::read(const SimNode& node, std::string_view attribute, const SimTimeoutScope& scope) {
    const auto answer = [](AXValue value) { return AXAttributeResult{AXStatus::success, std::move(value)}; };
    const auto handles = [&](auto&& nodes) {
        std::vector<AXElementRef> list;
        for (const auto& child : nodes) list.push_back(handle(child, scope));
        return list;
    };
    if (attribute == "AXRole") return answer(node.role());
    if (attribute == "AXChildren") return answer(handles(node.children()));
    if (attribute == "AXParent" && node.parent()) return answer(handle(node.parent()->shared_from_this(), scope));
    if (&node == tree_.application.get()) {
        if (attribute == "AXWindows") {
            std::vector<SimNode::Ref> windows;
            std::ranges::copy_if(node.children(), std::back_inserter(windows), [](const SimNode::Ref& child) {
                return child->role() == "AXWindow";
            });
            return answer(handles(windows));
        }
        if (attribute == "AXMainWindow" && model_.window.mainWindowAttribute)
            return answer(handle(tree_.mainWindow, scope));
        if (attribute == "AXFocusedWindow") {
            const auto dialog = surfaces_.frontDialogWindow();
            return answer(handle(dialog ? dialog : tree_.mainWindow, scope));
        }
        if (attribute == "AXMenuBar") return answer(handle(tree_.menuBar, scope));
    }
    const auto found = node.attributes.find(attribute);
    if (found == node.attributes.end()) return {AXStatus::attributeUnsupported, std::nullopt};
    return answer(found->second);
}

AXAttributeResult SimOffice::copyAttribute(const SimNode::Ref& node, std::string_view attribute,
                                           const SimCaller& caller) {
    return serve<AXAttributeResult>(
        SimRequest::copyAttribute, *node, caller.timeout, [&] { return read(*node, attribute, caller.scope); });
}

AXMultipleResult SimOffice::copyMultiple(const SimNode::Ref& node, std::span<const std::string> attributes,
                                         const SimCaller& caller) {
    return serve<AXMultipleResult>(SimRequest::copyMultiple, *node, caller.timeout, [&] {
        AXMultipleResult result{AXStatus::success, {}};
        for (const auto& attribute : attributes) result.entries.push_back(read(*node, attribute, caller.scope));
        return result;
    });
}

AXActionNamesResult SimOffice::actionNames(const SimNode::Ref& node, const SimCaller& caller) {
    return serve<AXActionNamesResult>(SimRequest::actionNames, *node, caller.timeout, [&] {
        return AXActionNamesResult{AXStatus::success, node->actions};
    });
}

AXStatus SimOffice::perform(const SimNode::Ref& node, std::string_view action, const SimCaller& caller) {
    bool blocks = false;
    const AXStatus status = serve<AXStatus>(SimRequest::performAction, *node, caller.timeout, [&] {
        if (!contains(node->actions, action)) return AXStatus::actionUnsupported;
        if (!isEnabled(*node)) return AXStatus::failure;
        const auto& behaviour = node->behaviour;
        if (behaviour.tab) {
            pressTab(*behaviour.tab);
        } else if (behaviour.popup && contains(behaviour.opensPopupWith, action)) {
            const SimNode::Ref anchor =
                behaviour.popupOnParent && node->parent() ? node->parent()->shared_from_this() : node;
            later(behaviour.popup->openDelay.value_or(timing_.popupOpen),
                  [anchor](SimOffice& office) { office.openPopup(anchor); });
            blocks = behaviour.blocksWhileOpen;
        } else if (behaviour.expandsRibbon) {
            if (collapsed_) later(timing_.tabSwitch, [](SimOffice& office) { office.showTab(office.selectedTab_); });
        } else if (action == "AXIncrement" || action == "AXDecrement") {
            step(*node, action == "AXIncrement" ? 1 : -1);
        } else if (action == "AXPress") {
            press(node);
        }
        return AXStatus::success;
    });
    if (!blocks) return status;
    // NOTE: Office's pop-up buttons answer the action only when their menu closes; the caller gives
    // up after its messaging time-out while the menu is open. The wait runs unlocked so that the
    // menu can open meanwhile.
    clock_.sleep(caller.timeout);
    return AXStatus::cannotComplete;
}

AXStatus SimOffice::setAttribute(const SimNode::Ref& node, std::string_view attribute, const AXValue& value,
                                 const SimCaller& caller) {
    return serve<AXStatus>(SimRequest::setAttribute, *node, caller.timeout, [&] {
        const auto found = node->attributes.find(attribute);
        if (found == node->attributes.end()) return AXStatus::attributeUnsupported;
        if (!contains(node->settable, attribute)) return AXStatus::failure;
        if (value.index() != found->second.index()) return AXStatus::illegalArgument;
        // The model may have given these attributes a value of another kind; the kind must still fit the name.
        if (attribute == "AXFocused") {
            const auto* focused = std::get_if<bool>(&value);
            if (!focused) return AXStatus::illegalArgument;
            if (*focused) {
                focus(node);
            } else if (focusedField_ == node) {
                focus(nullptr);
            }
            return AXStatus::success;
        }
        if (attribute == "AXSelectedTextRange") {
            const auto* range = std::get_if<AXRange>(&value);
            if (!range) return AXStatus::illegalArgument;
            const auto length = static_cast<std::int64_t>(text::utf16Length(node->text("AXValue").value_or("")));
            if (range->location < 0 || range->length < 0 || range->location > length ||
                range->length > length - range->location) {
                return AXStatus::illegalArgument;
            }
        }
        found->second = value;
        return AXStatus::success;
    });
}

// --- Reactions

void SimOffice::later(double delay, std::function<void(SimOffice&)> reaction) {
    clock_.scheduleAfter(delay, [weak = weak_from_this(), reaction = std::move(reaction)] {
        const auto office = weak.lock();
        if (!office || office->gate_.hasQuit()) return;
        std::lock_guard lock(office->mutex_);
        reaction(*office);
    });
}

void SimOffice::log(std::string line) {
    log_.push_back(std::move(line));
    logTimes_.push_back(clock_.now());
}

void SimOffice::pressTab(std::size_t index) {
    // NOTE: pressing the tab that is already showing collapses the ribbon, as Office does.
    const bool collapse = index == selectedTab_ && !collapsed_;
    later(timing_.tabSwitch, [index, collapse](SimOffice& office) {
        if (collapse) {
            office.collapseRibbon();
            return;
        }
        office.showTab(index);
        if (office.relayoutDelay_) office.later(*office.relayoutDelay_, [](SimOffice& o) { o.relayOut(); });
    });
}

void SimOffice::markSelected() {
    const auto& tabs = tree_.ribbon->children();
    for (const auto& tab : tabs) {
        if (tab->behaviour.tab) tab->attributes["AXValue"] = *tab->behaviour.tab == selectedTab_ ? 1.0 : 0.0;
    }
    showRibbonValue(model_.ribbon.tabs[selectedTab_].title);
}

void SimOffice::showRibbonValue(const std::string& tab) {
    // The tab group names the tab it shows, and nothing while the ribbon is collapsed.
    tree_.ribbon->attributes["AXValue"] = tab;
    tree_.ribbon->attributes["AXValueDescription"] = tab;
}

void SimOffice::showTab(std::size_t index) {
    collapseRibbon();
    selectedTab_ = index;
    collapsed_ = false;
    markSelected();
    content_ = builder().tabContent(index);
    tree_.ribbon->append(content_);
    auto frame = *TreeBuilder::frameOf(*tree_.ribbon);
    frame.size.height = TreeBuilder::frameOf(*content_)->maxY() - frame.origin.y;
    TreeBuilder::setFrame(*tree_.ribbon, frame);
}

void SimOffice::collapseRibbon() {
    surfaces_.closeAllPopups();
    if (content_) tree_.ribbon->remove(*content_);
    content_ = nullptr;
    collapsed_ = true;
    showRibbonValue("");
    auto frame = *TreeBuilder::frameOf(*tree_.ribbon);
    frame.size.height = geometry::kTabRowHeight;
    TreeBuilder::setFrame(*tree_.ribbon, frame);
}

void SimOffice::relayOut() {
    surfaces_.liftAttachedPopups();
    auto& ribbon = *tree_.ribbon;
    for (const auto& child : std::vector(ribbon.children())) ribbon.remove(*child);
    for (auto& tab : builder().tabRow()) ribbon.append(std::move(tab));
    markSelected();
    if (content_) {
        content_ = builder().tabContent(selectedTab_);
        ribbon.append(content_);
    }
    const auto replacement = [this](const SimNode& anchor) {
        return tree_.application->find(
            [&](const SimNode& node) { return node.path == anchor.path && node.role() == anchor.role(); });
    };
    surfaces_.reanchor(replacement,
                       [this](const SimNode& anchor) { return builder().popup(*anchor.behaviour.popup, anchor); });
}

void SimOffice::press(const SimNode::Ref& node) {
    auto& attributes = node->attributes;
    if (node->role() == "AXCheckBox") {
        const auto* value = std::get_if<double>(&attributes["AXValue"]);
        attributes["AXValue"] = value && *value != 0 ? 0.0 : 1.0;
    }
    const auto& behaviour = node->behaviour;
    if (behaviour.command) log(*behaviour.command);
    if (const auto list = surfaces_.anchorOf(*node); list && list->role() == "AXComboBox") {
        later(list->behaviour.valueLag,
              [list, value = node->label()](SimOffice&) { list->attributes["AXValue"] = value; });
    }
    if (behaviour.command || !behaviour.dialog.empty()) surfaces_.closeAllPopups();
    if (behaviour.closesDialog) {
        if (const auto dialog = surfaces_.dialogHolding(*node)) surfaces_.closeDialog(*dialog);
    }
    if (!behaviour.dialog.empty()) requestDialog(behaviour.dialog);
}

void SimOffice::step(SimNode& node, int direction) {
    log(node.path + (direction > 0 ? " increment" : " decrement"));
    const auto found = node.attributes.find("AXValue");
    if (found == node.attributes.end()) return;
    if (auto* number = std::get_if<double>(&found->second)) *number += direction;
}

void SimOffice::openPopup(const SimNode::Ref& anchor) {
    if (!anchor->alive() || surfaces_.isOpenFrom(*anchor)) return;
    surfaces_.closePopupsAbove(*anchor);
    surfaces_.openPopup(builder().popup(*anchor->behaviour.popup, *anchor), anchor);
}

void SimOffice::requestDialog(const std::string& id) {
    const auto& dialog = model_.dialogs.at(id);
    later(dialog.openDelay.value_or(timing_.dialogOpen), [id](SimOffice& office) { office.openDialog(id); });
}

void SimOffice::openDialog(const std::string& id) { surfaces_.openDialog(builder().dialog(model_.dialogs.at(id))); }

// --- Keys and typing

void SimOffice::receive(const KeyEvent& event) {
    if (gate_.hasQuit() || !event.keyDown) return;
    std::lock_guard lock(mutex_);
    const std::uint64_t modifiers = event.flags & kModifierFlags;
    const bool commandKey = modifiers & (kFlagCommand | kFlagControl);
    if (!event.unicodeString.empty() && !commandKey) {
        for (const char16_t unit : event.unicodeString) typeUnit(unit);
        return;
    }
    if (modifiers == 0 && handleKey(event.keyCode)) return;
    log("keys " + comboText(event.keyCode, modifiers));
    for (const auto& shortcut : model_.shortcuts) {
        if (shortcut.keyCode == event.keyCode && shortcut.flags == modifiers) requestDialog(shortcut.dialog);
    }
}

bool SimOffice::handleKey(std::uint16_t keyCode) {
    const bool cellModel = tree_.modeText != nullptr;
    if (keyCode == kKeyEscape) {
        if (surfaces_.closeFrontPopup() || surfaces_.closeFrontDialog()) return true;
        if (focusedField_) {
            focus(nullptr);
        } else if (cells_.editing()) {
            cells_.cancel();
            showCellMode();
        } else {
            return false;
        }
        return true;
    }
    if (keyCode == kKeyReturn || keyCode == kKeyKeypadEnter) {
        if (focusedField_) {
            log(focusedField_->path + " = " + focusedField_->text("AXValue").value_or(""));
            focus(nullptr);
            return true;
        }
        if (const auto dialog = surfaces_.frontDialog()) {
            if (auto button = dialog->find([](const SimNode& n) { return n.behaviour.isDefault; })) {
                press(button);
                return true;
            }
        }
    }
    if ((keyCode == kKeyReturn || keyCode == kKeyKeypadEnter || keyCode == kKeyTab) && cells_.editing()) {
        log(cells_.commit(keyCode == kKeyTab ? CellEditor::Move::right : CellEditor::Move::down));
        showCellMode();
        return true;
    }
    if (keyCode == kKeyF2 && cellModel && !cells_.editing()) {
        cells_.beginEdit();
        showCellMode();
        return true;
    }
    return false;
}

void SimOffice::typeUnit(char16_t unit) {
    // A character outside the BMP arrives as two events; keep the pair together.
    if (isHighSurrogate(unit)) {
        pendingHighSurrogate_ = unit;
        return;
    }
    std::u16string units;
    if (pendingHighSurrogate_) units += *std::exchange(pendingHighSurrogate_, std::nullopt);
    units += unit;
    if (focusedField_) {
        auto text = text::toUtf16(focusedField_->text("AXValue").value_or(""));
        // A field the model left without a range for its selection takes typing at its end.
        auto& attributes = focusedField_->attributes;
        const auto found = attributes.find("AXSelectedTextRange");
        auto* selection = found == attributes.end() ? nullptr : std::get_if<AXRange>(&found->second);
        const AXRange range = selection ? *selection : AXRange{static_cast<std::int64_t>(text.size()), 0};
        const auto location = std::min<std::size_t>(static_cast<std::size_t>(range.location), text.size());
        const auto length = std::min<std::size_t>(static_cast<std::size_t>(range.length), text.size() - location);
        text.replace(location, length, units);
        attributes["AXValue"] = text::fromUtf16(text);
        if (selection) *selection = AXRange{static_cast<std::int64_t>(location + units.size()), 0};
    } else if (tree_.modeText) {
        for (const char16_t u : units) cells_.type(u);
        showCellMode();
    } else {
        typed_ += units;
    }
}

void SimOffice::focus(const SimNode::Ref& field) {
    if (focusedField_) focusedField_->attributes["AXFocused"] = false;
    focusedField_ = field;
    if (field) field->attributes["AXFocused"] = true;
}

void SimOffice::showCellMode() {
    if (!tree_.modeText) return;
    const std::string text = CellEditor::modeText(cells_.mode());
    tree_.modeText->attributes["AXTitle"] = text;
    tree_.modeText->attributes["AXValue"] = text;
}

// --- Accessors and settings

std::vector<std::string> SimOffice::commandLog() const {
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<SimOffice::LoggedCommand> SimOffice::commandsFrom(std::size_t first) const {
    std::lock_guard lock(mutex_);
    std::vector<LoggedCommand> commands;
    for (std::size_t i = first; i < log_.size(); ++i) commands.push_back({log_[i], logTimes_[i]});
    return commands;
}

std::optional<std::string> SimOffice::selectedTab() const {
    std::lock_guard lock(mutex_);
    return model_.ribbon.tabs[selectedTab_].title;
}

bool SimOffice::ribbonCollapsed() const {
    std::lock_guard lock(mutex_);
    return collapsed_;
}

std::size_t SimOffice::openPopupCount() const {
    std::lock_guard lock(mutex_);
    return surfaces_.popupCount();
}

std::vector<std::string> SimOffice::openDialogs() const {
    std::lock_guard lock(mutex_);
    return surfaces_.dialogTitles();
}

std::string SimOffice::cellMode() const {
    std::lock_guard lock(mutex_);
    return tree_.modeText ? CellEditor::modeText(cells_.mode()) : "";
}

std::string SimOffice::activeCell() const {
    std::lock_guard lock(mutex_);
    return cells_.activeCell();
}

std::string SimOffice::cellText(const std::string& cell) const {
    std::lock_guard lock(mutex_);
    return cells_.text(cell);
}

std::string SimOffice::typedText() const {
    std::lock_guard lock(mutex_);
    return text::fromUtf16(typed_);
}

void SimOffice::setTabSwitchDelay(double seconds) {
    std::lock_guard lock(mutex_);
    timing_.tabSwitch = seconds;
}

void SimOffice::setPopupDelay(double seconds) {
    std::lock_guard lock(mutex_);
    timing_.popupOpen = seconds;
}

void SimOffice::setRelayoutAfterTabSwitch(std::optional<double> delay) {
    std::lock_guard lock(mutex_);
    relayoutDelay_ = delay;
}

void SimOffice::relayOutNow() {
    std::lock_guard lock(mutex_);
    relayOut();
}

void SimOffice::moveWindow(double dx, double dy) {
    std::lock_guard lock(mutex_);
    model_.window.position.x += dx;
    model_.window.position.y += dy;
    tree_.mainWindow->visit([dx, dy](SimNode& node) {
        const auto found = node.attributes.find("AXPosition");
        if (found == node.attributes.end()) return;
        if (auto* point = std::get_if<AXPoint>(&found->second)) *point = {point->x + dx, point->y + dy};
    });
}

void SimOffice::setDialogDelay(double seconds) {
    std::lock_guard lock(mutex_);
    timing_.dialogOpen = seconds;
}

void SimOffice::setEnabled(std::string_view path, bool enabled) {
    std::lock_guard lock(mutex_);
    enabledOverrides_[std::string(path)] = enabled;
    // Rebuilt parts pick the override up from the builder; live ones change now.
    tree_.application->visit([&](SimNode& node) {
        if (node.path == path && !node.actions.empty()) node.attributes["AXEnabled"] = enabled;
    });
}

bool SimOffice::setCellMode(CellEditor::Mode mode) {
    std::lock_guard lock(mutex_);
    if (!tree_.modeText) return false;
    cells_.cancel();
    if (mode == CellEditor::Mode::edit) cells_.beginEdit();
    if (mode == CellEditor::Mode::enter) cells_.beginEntry();
    showCellMode();
    return true;
}

}  // namespace velloquart::sim
