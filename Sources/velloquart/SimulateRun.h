#pragma once
// Running a session script on the simulated desktop, for `velloquart simulate` and the demo's tour.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace velloquart::cli {

struct SimulateOptions {
    std::string script;
    std::optional<std::string> keymapDir;  // in place of the built-in keymaps
    std::optional<std::string> userDir;    // none: no user keymaps are read
    std::vector<std::string> models;       // NAME=FILE
    std::optional<std::string> pictures;   // the pictures' folder; none: nothing is drawn
    bool everyStep = true;                 // a picture after every step that changed the screen
    bool times = false;                    // each transcript line after its virtual time
};

// Writes the transcript to `out`, and to `err` which keymap files were skipped; throws UsageError for
// a bad file or argument, session::SessionError for a bad script or a line or picture that fails.
int runSimulation(const SimulateOptions& options, std::ostream& out, std::ostream& err);

}  // namespace velloquart::cli
