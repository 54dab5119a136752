#pragma once
// The keys posted to a simulated application. Typing goes to the focused field, else to the active
// cell (Excel's cell modes, shown in the status bar), else it is kept aside. Escape closes the popup
// or dialog in front, takes the focus from a field or drops a cell entry; Return commits a field,
// presses a dialog's default button or stores a cell entry, as Tab does; F2 edits the active cell.
// Any other key-down is logged as "keys COMBO", and opens the dialog of a shortcut of the model.
// Not locked (SimOffice locks).
#include <cstdint>
#include <optional>
#include <string>

#include "VelloquartCore/Platform/KeyEventPoster.h"
#include "VelloquartSim/Office/CellEditor.h"
#include "VelloquartSim/Office/CommandLog.h"
#include "VelloquartSim/Office/OfficeBehaviour.h"
#include "VelloquartSim/Office/SimNode.h"

namespace velloquart::sim {

class OfficeKeyboard {
public:
    OfficeKeyboard(OfficeBehaviour& application, CommandLog& log);

    void receive(const KeyEvent& event);
    // The field takes the focus, or gives it up if it has it.
    void setFocused(const SimNode::Ref& field, bool focused);

    // Leaves the active cell in that mode, as if the user had begun an entry (with nothing typed yet),
    // pressed F2, or ended the entry (its text dropped). False when the status bar shows no cell mode.
    bool setCellMode(CellEditor::Mode mode);
    std::string cellMode() const;  // "Ready", "Enter", "Edit"; empty when the status bar shows none
    std::string activeCell() const { return cells_.activeCell(); }
    std::string cellText(const std::string& cell) const { return cells_.text(cell); }
    std::string typedText() const;  // typed while no field or cell takes it

private:
    bool handleKey(std::uint16_t keyCode);
    void typeUnit(char16_t unit);
    void focus(const SimNode::Ref& field);
    void showCellMode();

    OfficeBehaviour& application_;
    CommandLog& log_;
    SimNode::Ref focusedField_;
    CellEditor cells_;
    std::u16string typed_;
    std::optional<char16_t> pendingHighSurrogate_;
};

}  // namespace velloquart::sim
