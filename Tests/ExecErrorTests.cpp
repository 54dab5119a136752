// The messages users see for each way a step can fail.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VelloquartCore/OfficeHost/ExecError.h"

namespace velloquart {
namespace {

TEST(ExecErrorTest, EachCaseCarriesItsTextsAndReadsAsItsMessage) {
    struct Case {
        ExecError error;
        ExecError::Kind kind;
        std::vector<std::string> payload;
        std::string message;
    };
    using K = ExecError::Kind;
    const std::vector<Case> cases = {
        {ExecError::tabNotFound("Review"), K::tabNotFound, {"Review"}, "Ribbon tab 'Review' not found."},
        {ExecError::controlNotFound("Borders", "Home"),
         K::controlNotFound,
         {"Borders", "Home"},
         "'Borders' not found on the Home tab."},
        {ExecError::disabled("Merge & Center"),
         K::disabled,
         {"Merge & Center"},
         "'Merge & Center' is unavailable right now."},
        {ExecError::popupDidNotOpen("Format"), K::popupDidNotOpen, {"Format"}, "'Format' didn't open."},
        {ExecError::itemNotFound("Quick Access position 9", "Quick Access Toolbar"),
         K::itemNotFound,
         {"Quick Access position 9", "Quick Access Toolbar"},
         "'Quick Access position 9' not found in Quick Access Toolbar."},
        {ExecError::menuNotFound({"Format", "Cells"}),
         K::menuNotFound,
         {"Format", "Cells"},
         "Menu Format > Cells not found."},
        {ExecError::menuNotFound({"Edit"}), K::menuNotFound, {"Edit"}, "Menu Edit not found."},
        // Joined with " > " whatever the titles are.
        {ExecError::menuNotFound({"", "Cells"}), K::menuNotFound, {"", "Cells"}, "Menu  > Cells not found."},
        {ExecError::menuNotFound({"Format", ""}), K::menuNotFound, {"Format", ""}, "Menu Format >  not found."},
        {ExecError::dialogNotFound("Format Cells"),
         K::dialogNotFound,
         {"Format Cells"},
         "Dialog 'Format Cells' didn't appear."},
        {ExecError::badKeys("Cmd+Shift+Q!"), K::badKeys, {"Cmd+Shift+Q!"}, "Can't parse shortcut 'Cmd+Shift+Q!'."},
        {ExecError::script("syntax error"), K::script, {"syntax error"}, "Script failed: syntax error"},
        {ExecError::unsafe("Themes"),
         K::unsafe,
         {"Themes"},
         "'Themes' is skipped: opening it through Accessibility crashes this Office version."},
        {ExecError::noRibbon(), K::noRibbon, {}, "The ribbon isn't visible."},
        {ExecError::notResponding(), K::notResponding, {}, "The application isn't responding."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.kind(), c.kind) << c.message;
        EXPECT_EQ(c.error.payload(), c.payload) << c.message;
        EXPECT_EQ(c.error.description(), c.message);
        EXPECT_STREQ(c.error.what(), c.message.c_str());
    }
}

}  // namespace
}  // namespace velloquart
