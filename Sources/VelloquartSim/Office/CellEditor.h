#pragma once
// Excel's entry into the active cell: typing begins "Enter" mode, F2 "Edit" mode on the cell's
// content, Return or Tab stores the text and moves on, Escape drops it. Not locked (SimOffice locks).
#include <map>
#include <optional>
#include <string>

#include "VelloquartSim/Office/CellMode.h"

namespace velloquart::sim {

class CellEditor {
public:
    using Mode = CellMode;
    enum class Move { down, right };

    // The status bar's words for the modes.
    static const char* modeText(Mode mode);

    Mode mode() const { return mode_; }
    bool editing() const { return mode_ != Mode::ready; }
    void type(char16_t unit);
    void beginEdit();
    // "Enter" mode with nothing typed yet, as a tool sets it.
    void beginEntry();
    // Stores the text in the active cell and moves; returns the command-log line ("Cell A1 = 12").
    std::string commit(Move move);
    void cancel();

    std::string activeCell() const { return address(column_, row_); }
    std::string text(const std::string& cell) const;

private:
    static std::string address(int column, int row);

    Mode mode_ = Mode::ready;
    std::u16string buffer_;
    int column_ = 0;
    int row_ = 0;
    std::map<std::string, std::u16string> cells_;
};

}  // namespace velloquart::sim
