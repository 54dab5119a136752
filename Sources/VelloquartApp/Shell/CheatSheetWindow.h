#pragma once
// The shortcut window, made once by the platform around its model: a search field and a picker
// that set the model's query and app, the table of its filtered rows and the footer. Main thread only.
#include <functional>
#include <memory>

#include "VelloquartApp/Shell/CheatSheet.h"

namespace velloquart {

class CheatSheetWindow {
public:
    // Makes the platform's window for the model; the window keeps it.
    using Factory = std::function<std::unique_ptr<CheatSheetWindow>(CheatSheet model)>;

    virtual ~CheatSheetWindow() = default;

    // Shows the window and makes it the key window, in front.
    virtual void show() = 0;
};

}  // namespace velloquart
