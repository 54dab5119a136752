#include "VelloquartSession/Script/SessionScript.h"

#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/Escaping.h"
#include "VelloquartCore/Text/Join.h"
#include "VelloquartCore/Text/Lines.h"
#include "VelloquartCore/Text/Whitespace.h"
#include "VelloquartSession/Picture/Screenshots.h"
#include "VelloquartSession/SessionError.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace velloquart::session {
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

// The forms of an action are written one after another with " | " between them; this takes the
// first off `usage` and returns it.
constexpr std::string_view nextForm(std::string_view& usage) {
    constexpr std::string_view kBetween = " | ";
    const auto end = usage.find(kBetween);
    const std::string_view form = usage.substr(0, end);
    usage.remove_prefix(end == std::string_view::npos ? usage.size() : end + kBetween.size());
    return form;
}

constexpr std::size_t kNoEnd = std::numeric_limits<std::size_t>::max();

// A form of an action as the usage writes it: the verb, then its arguments, each a word in capitals
// standing for any word (`KEY`) or words joined by `|` for one of them (`dark|light`); brackets
// around what may be left out (`[MODS]`, `[--app APP]`) and `…` in what may come again (`KEY…`). The
// first argument may be a word that is written as it is, which names the form (`slow` in
// `fault slow MS`).
struct Form {
    std::string_view text;
    std::vector<std::string> arguments;
    std::string name;       // the first argument when it is written as it is, else nothing
    std::size_t least = 0;  // how many words may follow the verb
    std::size_t most = 0;   // kNoEnd when the last may come again
};

Form readForm(std::string_view text) {
    Form form;
    form.text = text;
    form.arguments = words(text);
    form.arguments.erase(form.arguments.begin());
    bool optional = false;
    for (const std::string& argument : form.arguments) {
        optional = optional || argument.starts_with('[');
        if (!optional) ++form.least;
        const bool again = argument.find("\u2026") != std::string::npos;
        form.most = again || form.most == kNoEnd ? kNoEnd : form.most + 1;
        if (argument.find(']') != std::string::npos) optional = false;
    }
    if (!form.arguments.empty() && std::ranges::all_of(form.arguments[0], [](char c) {
            return std::islower(static_cast<unsigned char>(c)) || c == '-';
        })) {
        form.name = form.arguments[0];
    }
    return form;
}

// What an argument of a form may be: its words joined by `|`, or any word.
std::vector<std::string_view> alternatives(std::string_view argument) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0;;) {
        const auto bar = argument.find('|', at);
        out.push_back(argument.substr(at, bar - at));
        if (bar == std::string_view::npos) return out;
        at = bar + 1;
    }
}

// Reads the words of a line in the form it was found to have; its functions are the parsers of the
// action table below, one per verb.
class LineParser {
public:
    LineParser(const std::vector<std::string>& words, const Form& form, const ScriptContext& context,
               ScriptState& state)
        : words_(words),
          form_(form),
          layoutExists_(context.layoutExists),
          settingKeys_(context.settingKeys),
          appNames_(context.appNames),
          state_(state) {}

    Action front() const {
        state_.front = pick(1, "application", {App::excel, App::powerpoint, App::finder});
        return action::Front{state_.front};
    }

    Action down() const { return action::KeyEvent{key(1), true, mods(2)}; }
    Action up() const { return action::KeyEvent{key(1), false, mods(2)}; }
    Action tap() const { return action::Hold{key(1), words_.size() > 2 ? ms(2) : kDefaultTapMs}; }
    Action hold() const { return action::Hold{key(1), ms(2)}; }
    Action press() const { return action::Press{key(1), mods(2)}; }
    Action type() const { return action::Type{keys(), false}; }
    Action burst() const { return action::Type{keys(), true}; }
    Action click() const { return action::Click{}; }
    Action wait() const { return action::Wait{ms(1)}; }

    Action layout() const {
        if (words_[1] == "none") return action::Layout{"", "", true};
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
        using Mode = sim::CellMode;
        const Mode mode = pick(1, "cell mode", {Mode::ready, Mode::enter, Mode::edit});
        if (state_.front != App::excel) throw LineError{"cellmode needs Excel in front"};
        return action::CellMode{mode};
    }

    Action fault() const {
        using Kind = action::Fault::Kind;
        const action::Fault fault = words_[1] == "slow" ? action::Fault{Kind::slow, ms(2, 1, kMostMsPerRequest)}
                                                        : action::Fault{words_[1] == "hung" ? Kind::hung : Kind::ok};
        if (state_.front == App::finder) throw LineError{"fault needs Excel or PowerPoint in front"};
        return fault;
    }

    // WxH for the primary screen, WxH@X,Y for the others.
    Action screens() const {
        if (words_.size() > kMostScreens + 1) {
            throw LineError{expected().message + " (at most " + std::to_string(kMostScreens) + " screens)"};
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

    Action appearance() const { return action::Appearance{pick(1, "appearance", {true, false})}; }

    // The name becomes a file name in the pictures' folder, so it may not lead anywhere else, nor
    // replace another picture of the run: not a step picture's ("007-type-h"), not an earlier shot's
    // in another case (the Mac's disks ignore case).
    Action shot() const {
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

    Action launch() const {
        if (state_.launched) throw LineError{"the application is launched once"};
        state_.launched = true;
        return action::Launch{};
    }

    Action permission() const { return action::Permission{pick(1, "permission", {true, false})}; }

    Action set() const {
        if (!settingKeys_.contains(words_[1])) throw LineError{"unknown setting " + shown(words_[1])};
        const auto value = picked(2, {true, false});
        if (!value) throw expected();
        if (state_.launched) throw LineError{"set goes before launch"};
        return action::Set{words_[1], *value};
    }

    Action alert() const { return action::AlertAnswer{rest()}; }
    Action menu() const { return action::Menu{}; }
    Action choose() const { return action::Choose{rest()}; }
    Action loginService() const { return action::LoginRefuses{}; }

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

    Action say() const { return action::Say{rest()}; }

private:
    LineError expected() const { return LineError{"expected " + std::string(form_.text)}; }

    Key key(std::size_t index) const {
        if (const auto found = keyNamed(words_[index])) return *found;
        throw LineError{"unknown key " + shown(words_[index]) + " (" + keyNamesHint() + ")"};
    }

    std::vector<Key> keys() const {
        std::vector<Key> keys;
        for (std::size_t i = 1; i < words_.size(); ++i) keys.push_back(key(i));
        return keys;
    }

    // The value of the word at `index` when it is one of the words the form allows there (`dark|light`),
    // `values` standing for them in their order.
    template <typename T>
    std::optional<T> picked(std::size_t index, std::initializer_list<T> values) const {
        const auto choices = alternatives(form_.arguments[index - 1]);
        const auto found = std::ranges::find(choices, words_[index]);
        if (found == choices.end()) return std::nullopt;
        return *std::next(values.begin(), found - choices.begin());
    }

    // The same, any other word being an unknown `what`.
    template <typename T>
    T pick(std::size_t index, const std::string& what, std::initializer_list<T> values) const {
        if (const auto value = picked(index, values)) return *value;
        throw LineError{"unknown " + what + " " + shown(words_[index]) + " (" +
                        text::join(alternatives(form_.arguments[index - 1]), ", ") + ")"};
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

    // The words after the verb as one text, for titles and buttons that have spaces.
    std::string rest() const {
        std::string text = words_[1];
        for (std::size_t i = 2; i < words_.size(); ++i) text += " " + words_[i];
        return text;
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
    const Form& form_;
    const LayoutCheck& layoutExists_;
    const std::set<std::string>& settingKeys_;
    const std::set<std::string>& appNames_;
    ScriptState& state_;
};

// The actions a script line may be: its verb, its forms as the usage shows them, and the parser of
// a line found to have one of them. The help's list of forms and every message that says what a
// line should have been are made from here.
struct Verb {
    std::string_view name;
    std::string_view usage;
    Action (LineParser::*parse)() const;
};

// In the order the help lists them.
constexpr std::array kVerbs{
    Verb{"front", "front excel|powerpoint|finder", &LineParser::front},
    Verb{"down", "down KEY [MODS]", &LineParser::down},
    Verb{"up", "up KEY [MODS]", &LineParser::up},
    Verb{"tap", "tap KEY [MS]", &LineParser::tap},
    Verb{"hold", "hold KEY MS", &LineParser::hold},
    Verb{"press", "press KEY [MODS]", &LineParser::press},
    Verb{"type", "type KEY\u2026", &LineParser::type},
    Verb{"burst", "burst KEY\u2026", &LineParser::burst},
    Verb{"click", "click", &LineParser::click},
    Verb{"wait", "wait MS", &LineParser::wait},
    Verb{"layout", "layout NAME [VARIANT] | layout none", &LineParser::layout},
    Verb{"cellmode", "cellmode Ready|Enter|Edit", &LineParser::cellMode},
    Verb{"fault", "fault hung | fault slow MS | fault ok", &LineParser::fault},
    Verb{"screens", "screens WxH [WxH@X,Y]\u2026", &LineParser::screens},
    Verb{"appearance", "appearance dark|light", &LineParser::appearance},
    Verb{"shot", "shot NAME", &LineParser::shot},
    Verb{"launch", "launch", &LineParser::launch},
    Verb{"permission", "permission granted|missing", &LineParser::permission},
    Verb{"set", "set KEY true|false", &LineParser::set},
    Verb{"alert", "alert BUTTON\u2026", &LineParser::alert},
    Verb{"menu", "menu", &LineParser::menu},
    Verb{"choose", "choose TITLE\u2026", &LineParser::choose},
    Verb{"login-service", "login-service refuses", &LineParser::loginService},
    Verb{"search", "search [QUERY\u2026] [--app APP]", &LineParser::search},
    Verb{"say", "say TEXT\u2026", &LineParser::say},
};

// A line finds its row by its verb, so every form of a row starts with the row's verb.
constexpr bool formsStartWithTheirVerb() {
    for (const Verb& verb : kVerbs) {
        for (std::string_view usage = verb.usage; !usage.empty();) {
            const std::string_view form = nextForm(usage);
            if (!form.starts_with(verb.name) || (form.size() > verb.name.size() && form[verb.name.size()] != ' ')) {
                return false;
            }
        }
    }
    return true;
}
static_assert(formsStartWithTheirVerb());

// The form of the verb's that the line has. A word the line starts its arguments with names the form
// it is written in (`fault slow 5`); without one the line has one of the forms that no word names.
// A line that fits none is refused with the forms it came nearest to.
Form formOf(const Verb& verb, const std::vector<std::string>& words) {
    std::vector<Form> forms;
    for (std::string_view usage = verb.usage; !usage.empty();) forms.push_back(readForm(nextForm(usage)));
    const std::size_t count = words.size() - 1;
    // No word of a line is empty, so a form without a name is never named.
    const auto named = [&](const Form& form) { return count > 0 && form.name == words[1]; };
    std::vector<Form> near;
    if (std::ranges::any_of(forms, named)) {
        std::ranges::copy_if(forms, std::back_inserter(near), named);
    } else {
        std::ranges::copy_if(
            forms, std::back_inserter(near), [&](const Form& form) { return count == 0 || form.name.empty(); });
    }
    if (near.empty()) {
        throw LineError{"unknown " + std::string(verb.name) + " " + shown(words[1]) + " (" +
                        text::join(forms, ", ", [](const Form& form) { return form.name; }) + ")"};
    }
    for (Form& form : near) {
        if (form.least <= count && count <= form.most) return std::move(form);
    }
    throw LineError{"expected " + text::join(near, " | ", [](const Form& form) { return form.text; })};
}

Action parseLine(const std::vector<std::string>& words, const ScriptContext& context, ScriptState& state) {
    const auto verb = std::ranges::find(kVerbs, words[0], &Verb::name);
    if (verb == kVerbs.end()) {
        throw LineError{"unknown action " + shown(words[0]) + " (" +
                        text::join(kVerbs, ", ", [](const Verb& row) { return row.name; }) + ")"};
    }
    const Form form = formOf(*verb, words);
    return (LineParser(words, form, context, state).*verb->parse)();
}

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
        throw SessionError("line " + std::to_string(lateSetting->number) +
                           ": set goes before launch (a script without a launch line launches before line " +
                           std::to_string(launch->number) + ")");
    }
    lines.insert(launch, {0, "launch", action::Launch{}});
}

}  // namespace

std::vector<std::string_view> scriptForms() {
    std::vector<std::string_view> forms;
    for (const Verb& verb : kVerbs) forms.push_back(verb.usage);
    return forms;
}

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
            lines.push_back({state.line, content, parseLine(split, context, state)});
        } catch (const LineError& error) {
            throw SessionError("line " + std::to_string(state.line) + ": " + error.message);
        }
    }
    if (!state.launched) insertTheImplicitLaunch(lines);
    return lines;
}

}  // namespace velloquart::session
