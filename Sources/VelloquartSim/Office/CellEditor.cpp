#include "VelloquartSim/Office/CellEditor.h"

#include "VelloquartCore/Text/Utf8.h"

namespace velloquart::sim {

const char* CellEditor::modeText(Mode mode) {
    switch (mode) {
        case Mode::ready: return "Ready";
        case Mode::enter: return "Enter";
        case Mode::edit: return "Edit";
    }
    return "Ready";
}

void CellEditor::type(char16_t unit) {
    if (mode_ == Mode::ready) {
        mode_ = Mode::enter;
        buffer_.clear();
    }
    buffer_ += unit;
}

void CellEditor::beginEdit() {
    if (mode_ != Mode::ready) return;
    mode_ = Mode::edit;
    const auto found = cells_.find(activeCell());
    buffer_ = found == cells_.end() ? u"" : found->second;
}

void CellEditor::beginEntry() {
    mode_ = Mode::enter;
    buffer_.clear();
}

std::string CellEditor::commit(Move move) {
    const std::string cell = activeCell();
    cells_[cell] = buffer_;
    std::string line = "Cell " + cell + " = " + text::fromUtf16(buffer_);
    cancel();
    (move == Move::down ? row_ : column_) += 1;
    return line;
}

void CellEditor::cancel() {
    mode_ = Mode::ready;
    buffer_.clear();
}

std::string CellEditor::text(const std::string& cell) const {
    const auto found = cells_.find(cell);
    return found == cells_.end() ? "" : text::fromUtf16(found->second);
}

std::string CellEditor::address(int column, int row) {
    std::string letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}

}  // namespace velloquart::sim
