#pragma once
// Running a session script on the simulated desktop, for `velloquart simulate` and the demo's tour.
#include "SessionScript.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace velloquart::sim {
class SimKeyboardLayout;
}

namespace velloquart::cli::simulate {

struct RunOptions {
    std::string script;
    std::optional<std::string> keymapDir;  // in place of the built-in keymaps
    std::optional<std::string> userDir;    // none: no user keymaps are read
    std::vector<std::string> models;       // NAME=FILE
    std::optional<std::string> pictures;   // the pictures' folder; none: nothing is drawn
    bool everyStep = true;                 // a picture after every step that changed the screen
    bool times = false;                    // each transcript line after its virtual time
};

// What a script may name: the layouts `layouts` can select, the application's settings and the
// shortcut window's applications.
ScriptContext scriptContext(sim::SimKeyboardLayout& layouts);

// Writes the transcript to `out`, and to `err` which keymap files were skipped; throws UsageError for
// a bad script, file or argument.
int runScript(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace velloquart::cli::simulate
