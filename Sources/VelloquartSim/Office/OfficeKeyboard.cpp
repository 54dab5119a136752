#include "VelloquartSim/Office/OfficeKeyboard.h"

#include <algorithm>
#include <utility>

#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartCore/Text/Utf8.h"

namespace velloquart::sim {
namespace {

// As the command log shows a combination: "ctrl+opt+shift+cmd+key", "key57" for a code without a name.
std::string comboText(std::uint16_t keyCode, std::uint64_t flags) {
    return velloquart::comboText(keyCode, flags).value_or(canonicalCombo(flags, "key" + std::to_string(keyCode)));
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

OfficeKeyboard::OfficeKeyboard(OfficeBehaviour& application, CommandLog& log) : application_(application), log_(log) {
    showCellMode();
}

void OfficeKeyboard::receive(const KeyEvent& event) {
    if (!event.keyDown) return;
    const std::uint64_t modifiers = event.flags & kModifierFlags;
    const bool commandKey = modifiers & (kFlagCommand | kFlagControl);
    if (!event.unicodeString.empty() && !commandKey) {
        for (const char16_t unit : event.unicodeString) typeUnit(unit);
        return;
    }
    if (modifiers == 0 && handleKey(event.keyCode)) return;
    log_.add("keys " + comboText(event.keyCode, modifiers));
    for (const auto& shortcut : application_.model().shortcuts) {
        if (shortcut.keyCode == event.keyCode && shortcut.flags == modifiers)
            application_.requestDialog(shortcut.dialog);
    }
}

void OfficeKeyboard::setFocused(const SimNode::Ref& field, bool focused) {
    if (focused) {
        focus(field);
    } else if (focusedField_ == field) {
        focus(nullptr);
    }
}

bool OfficeKeyboard::handleKey(std::uint16_t keyCode) {
    const bool cellModel = application_.tree().modeText != nullptr;
    if (keyCode == kKeyEscape) {
        if (application_.closeFront()) return true;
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
            log_.add(focusedField_->path + " = " + focusedField_->text("AXValue").value_or(""));
            focus(nullptr);
            return true;
        }
        if (application_.pressDefaultButton()) return true;
    }
    if ((keyCode == kKeyReturn || keyCode == kKeyKeypadEnter || keyCode == kKeyTab) && cells_.editing()) {
        log_.add(cells_.commit(keyCode == kKeyTab ? CellEditor::Move::right : CellEditor::Move::down));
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

void OfficeKeyboard::typeUnit(char16_t unit) {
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
    } else if (application_.tree().modeText) {
        for (const char16_t u : units) cells_.type(u);
        showCellMode();
    } else {
        typed_ += units;
    }
}

void OfficeKeyboard::focus(const SimNode::Ref& field) {
    if (focusedField_) focusedField_->attributes["AXFocused"] = false;
    focusedField_ = field;
    if (field) field->attributes["AXFocused"] = true;
}

bool OfficeKeyboard::setCellMode(CellEditor::Mode mode) {
    if (!application_.tree().modeText) return false;
    cells_.cancel();
    if (mode == CellEditor::Mode::edit) cells_.beginEdit();
    if (mode == CellEditor::Mode::enter) cells_.beginEntry();
    showCellMode();
    return true;
}

std::string OfficeKeyboard::cellMode() const {
    return application_.tree().modeText ? CellEditor::modeText(cells_.mode()) : "";
}

std::string OfficeKeyboard::typedText() const { return text::fromUtf16(typed_); }

void OfficeKeyboard::showCellMode() {
    const auto& modeText = application_.tree().modeText;
    if (!modeText) return;
    const std::string text = CellEditor::modeText(cells_.mode());
    modeText->attributes["AXTitle"] = text;
    modeText->attributes["AXValue"] = text;
}

}  // namespace velloquart::sim
