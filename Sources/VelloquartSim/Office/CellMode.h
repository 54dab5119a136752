#pragma once
// What Excel's status bar says of the active cell's entry (CellEditor): on its own, so that a tool
// can set a mode through SimOffice without the editor.
namespace velloquart::sim {

enum class CellMode { ready, enter, edit };

}  // namespace velloquart::sim
