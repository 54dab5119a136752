#pragma once
// The shortcut window's model: every sequence of the supported applications' keymaps, filtered by
// what the user types and by the application picked. The macOS window ("CheatSheetView" in
// "CheatSheetWindowController") and `velloquart search` both show it.
// Threading: the window's, i.e. the main thread's; the rows never change once built.
#include "VelloquartApp/Shell/CheatRow.h"
#include "VelloquartCore/Keymap/Keymap.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velloquart {

// An application's name as the user sees it, with its keymap.
using CheatSheetKeymap = std::pair<std::string, Keymap::Ptr>;

// The window's fixed look, shared by the macOS window and the terminal table.
namespace cheatsheet {

inline constexpr std::string_view kTitle = "Velloquart — Shortcut search";
inline constexpr double kContentWidth = 640;
inline constexpr double kContentHeight = 560;
inline constexpr std::string_view kSearchPrompt = "Search commands or type keys (e.g. autofit, HOI)";
inline constexpr double kPickerWidth = 140;
// The picker's first choice, which shows every application.
inline constexpr std::string_view kAllApps = "All";
// Shown before the keys in the Keys column: the Option key's symbol and a space.
inline constexpr std::string_view kKeysPrefix = "\u2325 ";

struct Column {
    std::string_view title;
    std::optional<double> minWidth;  // none: the column takes what the others leave
    std::optional<double> idealWidth;
};
inline constexpr Column kKeysColumn{"Keys", 110, 130};
inline constexpr Column kCommandColumn{"Command", std::nullopt, std::nullopt};
inline constexpr Column kTabColumn{"Tab", 80, 110};
inline constexpr Column kAppColumn{"App", 70, 80};
inline constexpr std::array<Column, 4> kColumns{kKeysColumn, kCommandColumn, kTabColumn, kAppColumn};

// The Keys column's text for a row's keys: "⌥ H O I".
std::string shownKeys(std::string_view keys);

}  // namespace cheatsheet

class CheatSheet {
public:
    // One row per leaf of each keymap, keymaps in the order given and leaves depth first in child
    // order. Chords are not sequences and are not listed.
    static std::vector<CheatRow> makeRows(const std::vector<CheatSheetKeymap>& keymaps);

    // Each supported application's keymap, loaded as the application loads it, in the table's order;
    // an application whose keymap cannot be loaded is left out. The per-application switches do not
    // matter here: the window lists what Velloquart knows, on or off.
    // `load` gives the application's keymap of that name ("excel"), or null.
    static std::vector<CheatSheetKeymap> loadKeymaps(const std::function<Keymap::Ptr(const std::string& name)>& load);

    explicit CheatSheet(std::vector<CheatRow> rows);

    const std::vector<CheatRow>& rows() const { return rows_; }

    // What the user typed in the search field, as typed.
    std::string query;
    // The picker's choice: kAllApps or one application's name.
    std::string app{cheatsheet::kAllApps};

    // The picker's choices: kAllApps, then every application that has a row, in byte order.
    std::vector<std::string> apps() const;
    // The rows to show, in their order.
    std::vector<CheatRow> filtered() const;
    // "3 of 120 shortcuts · Press Option …"
    std::string footer() const;

private:
    // The rows' texts as the search compares them, worked out once rather than on every keystroke.
    struct SearchText {
        std::string label;
        std::string group;
        std::string keys;  // lower case, without spaces
    };

    std::vector<CheatRow> rows_;
    std::vector<SearchText> searchText_;
};

}  // namespace velloquart
