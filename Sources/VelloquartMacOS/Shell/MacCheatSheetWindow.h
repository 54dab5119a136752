#pragma once
// The shortcut window on AppKit: a search field and an application picker above a table of the
// model's filtered rows, with the footer below. Typing or picking sets the model's query or app and
// reloads the table and the footer. Main thread only.
#include "VelloquartApp/Shell/CheatSheetWindow.h"

#include <string_view>

@class NSSearchField;
@class NSWindow;
@class VQCheatSheetController;

namespace velloquart::macos {

class MacCheatSheetWindow final : public CheatSheetWindow {
public:
    // The views' identifiers, by which tests find them.
    static constexpr std::string_view kSearchFieldID = "search";
    static constexpr std::string_view kPickerID = "app";
    static constexpr std::string_view kTableID = "rows";
    static constexpr std::string_view kFooterID = "footer";

    explicit MacCheatSheetWindow(CheatSheet model);
    MacCheatSheetWindow(const MacCheatSheetWindow&) = delete;
    MacCheatSheetWindow& operator=(const MacCheatSheetWindow&) = delete;
    // Closes the window.
    ~MacCheatSheetWindow() override;

    void show() override;

    NSWindow* window() const { return window_; }

private:
    // The table's data source and delegate and the controls' target, holding the model; AppKit
    // holds it only weakly.
    VQCheatSheetController* controller_;
    NSWindow* window_;
    NSSearchField* searchField_;
};

}  // namespace velloquart::macos
