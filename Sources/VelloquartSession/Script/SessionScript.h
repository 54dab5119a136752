#pragma once
// The scripts of `velloquart simulate`: one action per line, `#` starting a comment. Parsing checks
// every line before anything runs, so a bad line stops the command before the desktop starts.
#include "VelloquartApp/Platform/Geometry.h"
#include "VelloquartSession/Script/KeyNames.h"
#include "VelloquartSim/Office/CellMode.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velloquart::session {

enum class App { excel, powerpoint, finder };

namespace action {
struct Front {
    App app;
};
// One key-down or key-up; for a modifier key, its flag change.
struct KeyEvent {
    Key key;
    bool down = true;
    std::uint64_t mods = 0;
};
// Down, `ms` of virtual time, up: `tap` and `hold`.
struct Hold {
    Key key;
    std::int64_t ms = 0;
};
struct Press {
    Key key;
    std::uint64_t mods = 0;
};
// Keys pressed one after another; `burst`: all of them before the work queue runs.
struct Type {
    std::vector<Key> keys;
    bool burst = false;
};
struct Click {};
struct Wait {
    std::int64_t ms = 0;
};
// An XKB layout and variant; `none` for an input source without layout data.
struct Layout {
    std::string name;
    std::string variant;
    bool none = false;
};
struct CellMode {
    sim::CellMode mode;
};
// A fault of the application in front: `hung` (every request waits out the caller's time-out and
// fails), `slow` (every request takes `msPerRequest` of virtual time) or `ok` (both end).
struct Fault {
    enum class Kind { hung, slow, ok };
    Kind kind = Kind::ok;
    std::int64_t msPerRequest = 0;
};
// The displays, in global screen coordinates (origin at the bottom-left of the primary one, y up),
// the primary first.
struct Screens {
    std::vector<Rect> frames;
};
struct Appearance {
    bool dark = true;
};
// A picture of the screen under this name, when the run writes pictures.
struct Shot {
    std::string name;
};
// The process entry and the application's start-up.
struct Launch {};
struct Permission {
    bool granted = true;
};
// A setting stored in the user defaults before launch.
struct Set {
    std::string key;
    bool value = true;
};
// The button the user will choose in the next alert.
struct AlertAnswer {
    std::string button;
};
// Opening the status menu.
struct Menu {};
// Choosing a status menu item by its title.
struct Choose {
    std::string title;
};
// The login item service refuses to change from now on.
struct LoginRefuses {};
// A sentence for the reader, shown between the transcript's lines.
struct Say {
    std::string text;
};
// Typing into the shortcut window's search field and picking an application.
struct Search {
    std::string query;
    std::string app;
};
}  // namespace action

using Action =
    std::variant<action::Front, action::KeyEvent, action::Hold, action::Press, action::Type, action::Click,
                 action::Wait, action::Layout, action::CellMode, action::Fault, action::Screens, action::Appearance,
                 action::Shot, action::Launch, action::Permission, action::Set, action::AlertAnswer, action::Menu,
                 action::Choose, action::LoginRefuses, action::Search, action::Say>;

struct ScriptLine {
    int number = 0;    // in the file, from 1
    std::string text;  // the line without its comment and surrounding blanks
    Action action;
};

// Whether the keyboard layouts know a layout and variant.
using LayoutCheck = std::function<bool(const std::string& name, const std::string& variant)>;

// What a script's lines are checked against.
struct ScriptContext {
    LayoutCheck layoutExists;
    std::set<std::string> settingKeys;  // what `set` may name
    std::set<std::string> appNames;     // the shortcut window's applications
};

// The forms of each action as the help shows them, one text per verb, in the order it lists them:
// "fault hung | fault slow MS | fault ok". A word in capitals stands for any word, words joined by
// `|` for one of them; what is in brackets may be left out, and what ends in `…` may come again.
std::vector<std::string_view> scriptForms();

// Throws SessionError "line N: …" for the first line that is bad on its own, then for a `set` that
// comes too late. A script that does not launch the application gets a `launch` (line number 0)
// after its leading `set`, `permission`, `alert` and `say` lines, which prepare the start; a `set`
// after that launch is refused.
std::vector<ScriptLine> parseScript(const std::string& text, const ScriptContext& context);

}  // namespace velloquart::session
