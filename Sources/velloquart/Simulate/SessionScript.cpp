#include "SessionScript.h"

#include "Screenshots.h"
#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/Escaping.h"
#include "VelloquartCore/Text/Join.h"
#include "VelloquartCore/Text/Lines.h"
#include "VelloquartCore/Text/Whitespace.h"
#include "velloquart/Command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace velloquart::cli::simulate {
namespace {

// Virtual time; an hour is more than any session needs and keeps the clock's arithmetic small.
constexpr std::int64_t kMaxMs = 3'600'000;
constexpr std::int64_t kDefaultTapMs = 100;
// A slow application's time per request: ten seconds is already slower than any answer worth
// measuring; an application that never answers is `fault hung`.
constexpr std::int64_t kMostMsPerRequest = 10'000;
// Screens: more than any desk holds, and sizes and positions well inside what the drawing handles.
constexpr std::size_t kMostScreens = 8;
constexpr int kMostPoints = 16384;
// The primary screen is the one pictured, at four bytes a point: the largest displays made are about
// 6K (6016 × 3384 points).
constexpr int kMostPicturedPoints = 8192;
// A shot's name is a file name in the pictures' folder.
constexpr std::size_t kLongestShotName = 64;
// XKB layout names and variants are file and section names in the XKB data; the longest there is 27.
constexpr std::size_t kLongestLayoutWord = 32;
// How much of a word a message quotes: a mistyped word is short, and a pasted page need not be
// printed back whole.
constexpr std::size_t kLongestEcho = 64;

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        const auto end = line.find_first_of(" \t", start);
        out.emplace_back(line.substr(start, end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return out;
}

// Problems are reported with the line's number by the caller.
struct LineError {
    std::string message;
};

// A word of the script quoted in a message, cut when it is long.
std::string shown(std::string_view word) { return "'" + text::echoedForTerminal(word, kLongestEcho) + "'"; }

// Whether the word has at most `longest` characters, each an ASCII letter or digit or one of `others`.
bool plainWord(std::string_view word, std::size_t longest, std::string_view others) {
    return word.size() <= longest && std::all_of(word.begin(), word.end(), [&](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || others.find(c) != std::string_view::npos;
           });
}

// What the lines so far have done that decides whether a later line makes sense.
struct ScriptState {
    int line = 0;
    App front = App::finder;  // the desktop starts with Finder in front
    bool launched = false;
    std::map<std::string, int> shots;  // lower-cased name → its line
};

class LineParser {
public:
    LineParser(const std::vector<std::string>& words, const ScriptContext& context, ScriptState& state)
        : words_(words),
          layoutExists_(context.layoutExists),
          settingKeys_(context.settingKeys),
          appNames_(context.appNames),
          state_(state) {}

    Action parse() {
        const std::string& verb = words_[0];
        if (verb == "front") return front();
        if (verb == "down" || verb == "up") return keyEvent(verb == "down");
        if (verb == "tap" || verb == "hold") return hold(verb == "tap");
        if (verb == "press") {
            arguments(1, 2, "press KEY [MODS]");
            return action::Press{key(1), mods(2)};
        }
        if (verb == "type" || verb == "burst") return type(verb == "burst");
        if (verb == "click") {
            arguments(0, 0, "click");
            return action::Click{};
        }
        if (verb == "wait") {
            arguments(1, 1, "wait MS");
            return action::Wait{ms(1)};
        }
        if (verb == "layout") return layout();
        if (verb == "cellmode") return cellMode();
        if (verb == "fault") return fault();
        if (verb == "screens") return screens();
        if (verb == "appearance") return appearance();
        if (verb == "shot") return shot();
        if (verb == "launch") return launch();
        if (verb == "permission") return permission();
        if (verb == "set") return set();
        if (verb == "alert") return action::AlertAnswer{rest("alert BUTTON")};
        if (verb == "menu") {
            arguments(0, 0, "menu");
            return action::Menu{};
        }
        if (verb == "choose") return action::Choose{rest("choose TITLE")};
        if (verb == "login-service") {
            if (words_.size() != 2 || words_[1] != "refuses") throw LineError{"expected login-service refuses"};
            return action::LoginRefuses{};
        }
        if (verb == "search") return search();
        if (verb == "say") return action::Say{rest("say TEXT")};
        throw LineError{"unknown action " + shown(verb) +
                        " (front, down, up, tap, hold, press, type, burst, click, wait, layout, cellmode, fault, "
                        "screens, appearance, shot, launch, permission, set, alert, menu, choose, login-service, "
                        "search, say)"};
    }

private:
    void arguments(std::size_t least, std::size_t most, const std::string& usage) const {
        const std::size_t count = words_.size() - 1;
        if (count < least || count > most) throw LineError{"expected " + usage};
    }

    Key key(std::size_t index) const {
        if (const auto found = keyNamed(words_[index])) return *found;
        throw LineError{"unknown key " + shown(words_[index]) + " (" + keyNamesHint() + ")"};
    }

    // The one argument, which is one of two words: true for the first.
    bool either(const std::string& what, const std::string& first, const std::string& second) const {
        if (words_[1] == first) return true;
        if (words_[1] == second) return false;
        throw LineError{"unknown " + what + " " + shown(words_[1]) + " (" + first + ", " + second + ")"};
    }

    std::uint64_t mods(std::size_t index) const {
        if (index >= words_.size()) return 0;
        if (const auto flags = modifiersNamed(words_[index])) return *flags;
        throw LineError{"unknown modifiers " + shown(words_[index]) + " (opt, shift, ctrl, cmd, fn joined with +)"};
    }

    std::int64_t ms(std::size_t index, std::int64_t least = 0, std::int64_t most = kMaxMs) const {
        const std::string& word = words_[index];
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < least || value > most) {
            throw LineError{"expected milliseconds from " + std::to_string(least) + " to " + std::to_string(most) +
                            ", not " + shown(word)};
        }
        return value;
    }

    Action front() {
        arguments(1, 1, "front excel|powerpoint|finder");
        const std::string& name = words_[1];
        if (name == "excel")
            state_.front = App::excel;
        else if (name == "powerpoint")
            state_.front = App::powerpoint;
        else if (name == "finder")
            state_.front = App::finder;
        else
            throw LineError{"unknown application " + shown(name) + " (excel, powerpoint, finder)"};
        return action::Front{state_.front};
    }

    Action keyEvent(bool down) const {
        arguments(1, 2, words_[0] + " KEY [MODS]");
        return action::KeyEvent{key(1), down, mods(2)};
    }

    Action hold(bool tap) const {
        if (tap) {
            arguments(1, 2, "tap KEY [MS]");
            return action::Hold{key(1), words_.size() > 2 ? ms(2) : kDefaultTapMs};
        }
        arguments(2, 2, "hold KEY MS");
        return action::Hold{key(1), ms(2)};
    }

    Action type(bool burst) const {
        if (words_.size() < 2) throw LineError{"expected " + words_[0] + " KEY…"};
        action::Type typed{{}, burst};
        for (std::size_t i = 1; i < words_.size(); ++i) typed.keys.push_back(key(i));
        return typed;
    }

    Action layout() const {
        arguments(1, 2, "layout NAME [VARIANT] or layout none");
        if (words_[1] == "none") {
            if (words_.size() > 2) throw LineError{"layout none takes no variant, not " + shown(words_[2])};
            return action::Layout{"", "", true};
        }
        // The words become paths in the XKB data, so they may not lead anywhere else.
        for (std::size_t i = 1; i < words_.size(); ++i) {
            if (!plainWord(words_[i], kLongestLayoutWord, "_-")) {
                throw LineError{"a layout's name and variant are up to " + std::to_string(kLongestLayoutWord) +
                                " letters, digits, '_' and '-', not " + shown(words_[i])};
            }
        }
        action::Layout layout{words_[1], words_.size() > 2 ? words_[2] : "", false};
        if (!layoutExists_(layout.name, layout.variant)) {
            throw LineError{"no keyboard layout " +
                            shown(layout.name + (layout.variant.empty() ? "" : " ") + layout.variant)};
        }
        return layout;
    }

    Action cellMode() const {
        arguments(1, 1, "cellmode Ready|Enter|Edit");
        using Mode = sim::CellEditor::Mode;
        std::optional<Mode> mode;
        for (const Mode candidate : {Mode::ready, Mode::enter, Mode::edit}) {
            if (words_[1] == sim::CellEditor::modeText(candidate)) mode = candidate;
        }
        if (!mode) throw LineError{"unknown cell mode " + shown(words_[1]) + " (Ready, Enter, Edit)"};
        if (state_.front != App::excel) throw LineError{"cellmode needs Excel in front"};
        return action::CellMode{*mode};
    }

    Action fault() const {
        if (words_.size() < 2) throw LineError{"expected fault hung|slow MS|ok"};
        using Kind = action::Fault::Kind;
        const std::string& name = words_[1];
        action::Fault fault;
        if (name == "slow") {
            arguments(2, 2, "fault slow MS");
            fault = {Kind::slow, ms(2, 1, kMostMsPerRequest)};
        } else if (name == "hung" || name == "ok") {
            arguments(1, 1, "fault " + name);
            fault.kind = name == "hung" ? Kind::hung : Kind::ok;
        } else {
            throw LineError{"unknown fault " + shown(name) + " (hung, slow, ok)"};
        }
        if (state_.front == App::finder) throw LineError{"fault needs Excel or PowerPoint in front"};
        return fault;
    }

    // WxH for the primary screen, WxH@X,Y for the others.
    Action screens() const {
        if (words_.size() < 2 || words_.size() > kMostScreens + 1) {
            throw LineError{"expected screens WxH [WxH@X,Y]… (at most " + std::to_string(kMostScreens) + " screens)"};
        }
        action::Screens screens;
        for (std::size_t i = 1; i < words_.size(); ++i) {
            const std::string& word = words_[i];
            const auto at = word.find('@');
            if ((i == 1) != (at == std::string::npos)) {
                throw LineError{"expected WxH for the primary screen and WxH@X,Y for the others, not " + shown(word)};
            }
            const auto size = pair(word.substr(0, at), 'x', 1, kMostPoints);
            const auto origin =
                i == 1 ? std::pair<double, double>{0, 0} : pair(word.substr(at + 1), ',', -kMostPoints, kMostPoints);
            if (!size || !origin) throw LineError{"expected WxH or WxH@X,Y in points, not " + shown(word)};
            if (i == 1 && (size->first > kMostPicturedPoints || size->second > kMostPicturedPoints)) {
                throw LineError{"the primary screen is at most " + std::to_string(kMostPicturedPoints) + "x" +
                                std::to_string(kMostPicturedPoints) + " points, not " + shown(word)};
            }
            screens.frames.push_back({origin->first, origin->second, size->first, size->second});
        }
        return screens;
    }

    Action appearance() const {
        arguments(1, 1, "appearance dark|light");
        return action::Appearance{either("appearance", "dark", "light")};
    }

    // The name becomes a file name in the pictures' folder, so it may not lead anywhere else, nor
    // replace another picture of the run: not a step picture's ("007-type-h"), not an earlier shot's
    // in another case (the Mac's disks ignore case).
    Action shot() const {
        arguments(1, 1, "shot NAME");
        const std::string& name = words_[1];
        if (!plainWord(name, kLongestShotName, "-_.") || !std::isalnum(static_cast<unsigned char>(name[0]))) {
            throw LineError{"a shot's name is up to " + std::to_string(kLongestShotName) +
                            " letters, digits, '-', '_' and '.', starting with a letter or digit, not " + shown(name)};
        }
        if (name.find_first_not_of("0123456789") == kStepDigits && name[kStepDigits] == '-') {
            throw LineError{"a shot's name may not start like a step picture's (" + std::to_string(kStepDigits) +
                            " digits and '-'), not " + shown(name)};
        }
        const auto [earlier, added] = state_.shots.try_emplace(text::lowercased(name), state_.line);
        if (!added) {
            throw LineError{"the shot " + shown(name) + " would replace the picture of line " +
                            std::to_string(earlier->second) + " (shot names are compared without case)"};
        }
        return action::Shot{name};
    }

    Action launch() {
        arguments(0, 0, "launch");
        if (state_.launched) throw LineError{"the application is launched once"};
        state_.launched = true;
        return action::Launch{};
    }

    Action permission() const {
        arguments(1, 1, "permission granted|missing");
        return action::Permission{either("permission", "granted", "missing")};
    }

    Action set() const {
        arguments(2, 2, "set KEY true|false");
        if (!settingKeys_.contains(words_[1])) throw LineError{"unknown setting " + shown(words_[1])};
        if (words_[2] != "true" && words_[2] != "false") throw LineError{"expected set KEY true|false"};
        if (state_.launched) throw LineError{"set goes before launch"};
        return action::Set{words_[1], words_[2] == "true"};
    }

    // The words after the verb as one text, for titles and buttons that have spaces.
    std::string rest(const std::string& usage) const {
        if (words_.size() < 2) throw LineError{"expected " + usage};
        std::string text = words_[1];
        for (std::size_t i = 2; i < words_.size(); ++i) text += " " + words_[i];
        return text;
    }

    // The last word picks the application when it names one of the picker's choices.
    // Every word is the query's, so that an application's name can be searched for too; the
    // application to show is named with --app.
    Action search() const {
        action::Search search{"", "All"};
        std::vector<std::string> query;
        for (std::size_t i = 1; i < words_.size(); ++i) {
            if (words_[i] != "--app") {
                query.push_back(words_[i]);
                continue;
            }
            if (i + 1 == words_.size() || (words_[i + 1] != "All" && !appNames_.contains(words_[i + 1]))) {
                throw LineError{"search --app takes All or an application's name (" + text::join(appNames_, ", ") +
                                "), not " + (i + 1 == words_.size() ? std::string("nothing") : shown(words_[i + 1]))};
            }
            search.app = words_[++i];
        }
        search.query = text::join(query, " ");
        return search;
    }

    // Two whole numbers joined by `separator`, each within the bounds.
    static std::optional<std::pair<double, double>> pair(std::string_view text, char separator, int least, int most) {
        const auto split = text.find(separator);
        if (split == std::string_view::npos) return std::nullopt;
        const auto first = whole(text.substr(0, split), least, most);
        const auto second = whole(text.substr(split + 1), least, most);
        if (!first || !second) return std::nullopt;
        return std::pair<double, double>{*first, *second};
    }

    static std::optional<double> whole(std::string_view text, int least, int most) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
            return std::nullopt;
        }
        return value;
    }

    const std::vector<std::string>& words_;
    const LayoutCheck& layoutExists_;
    const std::set<std::string>& settingKeys_;
    const std::set<std::string>& appNames_;
    ScriptState& state_;
};

// Lines that set up the application's start: the settings and the permission it reads, the answer to
// the alert it may show. A sentence for the reader changes nothing.
bool preparesTheStart(const Action& action) {
    return std::holds_alternative<action::Set>(action) || std::holds_alternative<action::Permission>(action) ||
           std::holds_alternative<action::AlertAnswer>(action) || std::holds_alternative<action::Say>(action);
}

// A script without a `launch` starts the application once the lines that prepare its start have run,
// so a setting there counts from the start; a setting after that would come too late.
void insertTheImplicitLaunch(std::vector<ScriptLine>& lines) {
    const auto launch = std::ranges::find_if_not(lines, preparesTheStart, &ScriptLine::action);
    const auto lateSetting = std::find_if(
        launch, lines.end(), [](const ScriptLine& line) { return std::holds_alternative<action::Set>(line.action); });
    if (lateSetting != lines.end()) {
        throw UsageError("line " + std::to_string(lateSetting->number) +
                         ": set goes before launch (a script without a launch line launches before line " +
                         std::to_string(launch->number) + ")");
    }
    lines.insert(launch, {0, "launch", action::Launch{}});
}

}  // namespace

std::vector<ScriptLine> parseScript(const std::string& text, const ScriptContext& context) {
    std::vector<ScriptLine> lines;
    ScriptState state;
    for (const std::string_view raw : text::splitLines(text, text::CrLf::oneBreak)) {
        ++state.line;
        // No key, layout or action name has a '#', so a comment may follow an action too.
        const std::string content = text::trimmed(raw.substr(0, raw.find('#')));
        if (content.empty()) continue;
        const auto split = words(content);
        try {
            lines.push_back({state.line, content, LineParser(split, context, state).parse()});
        } catch (const LineError& error) {
            throw UsageError("line " + std::to_string(state.line) + ": " + error.message);
        }
    }
    if (!state.launched) insertTheImplicitLaunch(lines);
    return lines;
}

}  // namespace velloquart::cli::simulate
