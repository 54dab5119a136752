// The keymap text format: lines, columns, operators, steps and chords.
#include "VelloquartCore/Keymap/KeymapParser.h"

#include "VelloquartCore/Keymap/SignedInteger.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartCore/Text/Canonical.h"
#include "VelloquartCore/Text/CaseMapping.h"
#include "VelloquartCore/Text/Join.h"
#include "VelloquartCore/Text/Lines.h"
#include "VelloquartCore/Text/Split.h"
#include "VelloquartCore/Text/Whitespace.h"

#include <algorithm>
#include <span>

namespace velloquart {
namespace {

constexpr std::string_view kFileHeader = "@file ";
constexpr std::string_view kUntrustedMark = " @untrusted";

std::vector<ControlRef> parseRefs(std::string_view text) {
    std::vector<ControlRef> refs;
    text::forEachPart(text::trimmedView(text), " > ", [&](auto part) { refs.push_back(ControlRef::parse(part)); });
    return refs;
}

std::optional<Step> parseWait(std::string_view rest) {
    std::string payload = text::trimmed(rest);
    if (const auto space = payload.rfind(' '); space != std::string::npos) {
        if (const auto timeout = parseSignedInteger(std::string_view(payload).substr(space + 1))) {
            return Step::WaitFor{payload.substr(0, space), *timeout};
        }
    }
    return Step::WaitFor{std::move(payload), 1500};
}

// Everything from the first " //" on is a comment.
std::string_view withoutComment(std::string_view line) {
    const auto at = line.find(" //");
    return at == std::string_view::npos ? line : line.substr(0, at);
}

}  // namespace

class KeymapParser::EntryParser {
public:
    EntryParser(KeymapParser& parser, int line) : parser_(parser), keymap_(*parser.keymap_), line_(line) {}

    void parse(std::string_view text) {
        const auto columns = splitColumns(text);
        if (columns.size() < 2) return issue("expected keys, label and steps");

        std::vector<std::string_view> pieces;
        text::forEachPart(columns[0], " ", [&](auto piece) {
            if (!piece.empty()) pieces.push_back(piece);
        });
        const bool chord = pieces.size() == 2 && text::uppercased(pieces[0]) == "CHORD";
        if (pieces.size() > kMaxSequenceKeys) {
            return issue("sequence of " + std::to_string(pieces.size()) + " keys is longer than the limit of " +
                         std::to_string(kMaxSequenceKeys) + " (dropped)");
        }
        // Almost every entry has just a label column and the steps; only more columns need joining.
        const std::string joined = columns.size() > 2 ? text::join(std::span(columns).subspan(1), "  ") : std::string();
        const std::string_view rest = columns.size() > 2 ? std::string_view(joined) : columns[1];
        const auto op = findOperator(rest);
        if (!op) return issue("missing = / > / >> before steps");
        const std::string label = text::trimmed(rest.substr(0, *op));
        std::string_view steps = rest.substr(*op);
        bool sticky = false;
        if (steps.starts_with(">>")) {
            steps.remove_prefix(2);
            sticky = true;
        } else {
            steps.remove_prefix(1);
        }
        auto alternatives = parseAlternatives(steps);
        checkCycles(alternatives);

        if (chord) {
            // Made canonical from the text as written: upper-casing first would turn "ß" into "SS".
            addChord(normalizeCombo(pieces[1]), label, std::move(alternatives));
        } else {
            // Keyboards type composed characters, so keys are stored composed.
            std::vector<std::string> keys;
            for (const auto piece : pieces) keys.push_back(text::uppercased(text::composed(piece)));
            addSequence(keys, label, std::move(alternatives), sticky);
        }
    }

private:
    void issue(const std::string& message) { parser_.issue(line_, parser_.cursor_.file + ": " + message); }

    std::vector<Alternative> parseAlternatives(std::string_view text) {
        std::vector<Alternative> alternatives;
        text::forEachPart(text, " | ", [&](auto alternativeText) {
            Alternative steps;
            text::forEachPart(alternativeText, " ; ", [&](auto stepText) {
                const std::string_view trimmedStep = text::trimmedView(stepText);
                if (trimmedStep.empty()) return;
                auto step = parseStep(trimmedStep);
                if (!step) {
                    issue("cannot parse step '" + std::string(trimmedStep) + "'");
                } else if (step->is<Step::Script>() && parser_.cursor_.untrusted) {
                    issue("script steps are not allowed in user keymaps (dropped)");
                } else {
                    checkWait(*step);
                    steps.push_back(std::move(*step));
                }
            });
            if (!steps.empty()) alternatives.push_back(std::move(steps));
        });
        return alternatives;
    }

    // The step is kept (the executor bounds every entry's waiting), but a long wait is a mistake.
    void checkWait(const Step& step) {
        const auto* wait = step.as<Step::WaitFor>();
        if (wait && wait->timeoutMs > kMaxWaitMs) {
            issue("wait for '" + wait->name + "' of " + std::to_string(wait->timeoutMs) +
                  " ms is longer than the limit of " + std::to_string(kMaxWaitMs) + " ms");
        }
    }

    void checkCycles(const std::vector<Alternative>& alternatives) {
        std::vector<std::string> ids;
        for (const auto& alternative : alternatives) {
            for (std::size_t i = 0; i < alternative.size(); ++i) {
                const auto* cycle = alternative[i].as<Step::Cycle>();
                if (!cycle) continue;
                if (i != 0) issue("cycle step must be the first step of its alternative");
                ids.push_back(cycle->id);
            }
        }
        if (ids.empty()) return;
        if (std::any_of(ids.begin(), ids.end(), [&](const auto& id) { return id != ids.front(); })) {
            issue("mismatched cycle ids in one entry");
        }
        for (std::size_t n = 0; n < alternatives.size(); ++n) {
            if (!alternatives[n].front().is<Step::Cycle>()) {
                issue("alternative " + std::to_string(n) + " does not start with the cycle step");
            }
        }
    }

    void addChord(const std::string& combo, const std::string& label, std::vector<Alternative> alternatives) {
        auto node = KeyNode::make(combo, label);
        node->alternatives = std::move(alternatives);
        node->sourceLine = line_;
        auto [it, inserted] = keymap_.chords.try_emplace(combo, node);
        if (!inserted) {
            issue("duplicate chord " + combo);
            it->second = node;  // the last definition wins
        }
    }

    void addSequence(const std::vector<std::string>& keys, const std::string& label,
                     std::vector<Alternative> alternatives, bool sticky) {
        if (keys.empty()) return;
        // The keys before the last lead to the entry's node, creating what is missing on the way.
        KeyNode::Ptr node = keymap_.root();
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            auto next = node->child(keys[i]);
            if (!next) {
                next = KeyNode::make(keys[i], keys[i]);
                node->add(next);
            }
            node = std::move(next);
        }
        if (auto existing = node->child(keys.back())) {
            return update(*existing, keys, label, std::move(alternatives), sticky);
        }
        auto created = KeyNode::make(keys.back(), label);
        created->alternatives = std::move(alternatives);
        created->sticky = sticky;
        created->sourceLine = line_;
        node->add(created);
    }

    void update(KeyNode& node, const std::vector<std::string>& keys, const std::string& label,
                std::vector<Alternative> alternatives, bool sticky) {
        if (!node.alternatives.empty() && !alternatives.empty() && node.sourceLine != 0) {
            issue("duplicate sequence " + text::join(keys, " ") + " (first defined on line " +
                  std::to_string(node.sourceLine) + ")");
        }
        if (!label.empty()) node.label = label;
        if (!alternatives.empty()) node.alternatives = std::move(alternatives);
        node.sticky = node.sticky || sticky;  // a later entry never takes the sticky mark away
        node.sourceLine = line_;
    }

    KeymapParser& parser_;
    Keymap& keymap_;
    const int line_;
};

std::optional<std::size_t> KeymapParser::findOperator(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((text[i] == '=' || text[i] == '>') && (i == 0 || text[i - 1] == ' ')) return i;
    }
    return std::nullopt;
}

std::vector<std::string_view> KeymapParser::splitColumns(std::string_view line) {
    const auto op = findOperator(line);
    const std::string_view head = op ? line.substr(0, *op) : line;

    // A column runs from its first to its last non-space character and holds single spaces only,
    // so each one is a piece of the line itself.
    std::vector<std::string_view> columns;
    std::size_t start = std::string_view::npos;
    std::size_t end = 0;
    int spaces = 0;
    const auto endColumn = [&] {
        if (start != std::string_view::npos) columns.push_back(head.substr(start, end - start));
        start = std::string_view::npos;
    };
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (head[i] == '\t') {
            endColumn();
            spaces = 0;
        } else if (head[i] == ' ') {
            ++spaces;
        } else {
            if (spaces >= 2) endColumn();
            // A lone space belongs to the column even where the column begins (after a tab).
            if (start == std::string_view::npos) start = spaces == 1 ? i - 1 : i;
            end = i + 1;
            spaces = 0;
        }
    }
    endColumn();
    if (op) columns.push_back(line.substr(*op));
    return columns;
}

std::optional<Step> KeymapParser::parseStep(std::string_view text) {
    const auto after = [&](std::string_view keyword) -> std::optional<std::string_view> {
        if (!text.starts_with(keyword)) return std::nullopt;
        return text.substr(keyword.size());
    };
    if (auto rest = after("ribbon ")) return Step::Ribbon{parseRefs(*rest)};
    if (auto rest = after("open ")) return Step::Open{parseRefs(*rest)};
    if (auto rest = after("focus ")) return Step::Focus{parseRefs(*rest)};
    if (auto rest = after("menu ")) {
        std::vector<std::string> items;
        text::forEachPart(text::trimmedView(*rest), " > ", [&](auto part) { items.push_back(text::trimmed(part)); });
        return Step::Menu{std::move(items)};
    }
    if (auto rest = after("choose ")) return Step::Choose{ControlRef::parse(*rest)};
    if (auto rest = after("keys ")) return Step::Keys{text::trimmed(*rest)};
    if (auto rest = after("press ")) return Step::Press{text::trimmed(*rest)};
    if (auto rest = after("script ")) return Step::Script{text::trimmed(*rest)};
    if (auto rest = after("cycle ")) return Step::Cycle{text::trimmed(*rest)};
    if (auto rest = after("type ")) return Step::Type{std::string(*rest)};
    if (auto rest = after("qat ")) {
        if (auto position = parseSignedInteger(text::trimmedView(*rest))) return Step::Qat{*position};
        return std::nullopt;
    }
    if (auto rest = after("wait ")) return parseWait(*rest);
    return std::nullopt;
}

std::string KeymapParser::normalizeCombo(std::string_view text) {
    std::uint64_t flags = 0;
    std::string key;
    const std::string lower = text::composed(text::lowercased(text));
    text::forEachPart(lower, "+", [&](std::string_view part) {
        if (part.empty()) return;
        if (const auto flag = modifierFlag(part)) {
            flags |= *flag;
        } else {
            key = part;
        }
    });
    return canonicalCombo(flags, key);
}

KeymapParser::KeymapParser(const std::string& name)
    : keymap_(std::make_shared<Keymap>(name)), cursor_{name, false, 0} {}

Keymap::Ptr KeymapParser::parse(std::string_view text, const std::string& name) {
    KeymapParser parser(name);
    int lineNumber = 0;
    for (const std::string_view raw : text::splitLines(text, text::CrLf::twoBreaks)) {
        ++lineNumber;
        if (raw.starts_with(kFileHeader)) {
            std::string_view file = raw.substr(kFileHeader.size());
            const bool untrusted = file.ends_with(kUntrustedMark);
            if (untrusted) file.remove_suffix(kUntrustedMark.size());
            parser.cursor_ = {std::string(file), untrusted, lineNumber};
            continue;
        }
        parser.readLine(raw, lineNumber - parser.cursor_.startLine);
    }
    return parser.finish();
}

Keymap::Ptr KeymapParser::parse(const std::vector<SourceFile>& files, const std::string& name) {
    KeymapParser parser(name);
    for (const auto& file : files) {
        parser.cursor_ = {file.name, file.untrusted, 0};
        // Legal in Mac file names, but such a name would cut a line-based listing of the files in two.
        if (text::splitLines(file.name, text::CrLf::twoBreaks).size() > 1) {
            parser.issue(0, file.name + ": file name contains a line break");
        }
        int local = 0;
        for (const std::string_view raw : text::splitLines(file.text, text::CrLf::twoBreaks))
            parser.readLine(raw, ++local);
    }
    return parser.finish();
}

void KeymapParser::readLine(std::string_view raw, int number) {
    Keymap& keymap = *keymap_;
    keymap.lastFile = cursor_.file;
    const std::string_view line = text::trimmedView(withoutComment(raw));
    if (line.empty() || line.starts_with('#')) return;

    if (line.starts_with("@app ")) {
        keymap.appNameOverride = text::trimmed(line.substr(5));
    } else if (line.starts_with("@unsafe ")) {
        keymap.unsafe.insert(UnsafeControl::parse(line.substr(8)));
    } else if (line.starts_with("@bundle ")) {
        keymap.bundleIDs.push_back(text::trimmed(line.substr(8)));
    } else {
        EntryParser(*this, number).parse(line);
    }
}

void KeymapParser::issue(int line, std::string message) { issues_.push_back({line, std::move(message)}); }

Keymap::Ptr KeymapParser::finish() {
    validatePrefixes();
    keymap_->issues = std::move(issues_);
    return keymap_;
}

void KeymapParser::validatePrefixes() {
    for (const auto& node : keymap_->root()->allNodes()) {
        const auto& order = node->childOrder();
        if (order.size() < 2) continue;
        // In sorted order the siblings that begin a key come before it and begin one another, so a
        // stack holds exactly the current key's prefixes; each key is pushed and popped once.
        std::vector<std::size_t> sorted(order.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
        std::sort(sorted.begin(), sorted.end(), [&](auto a, auto b) { return order[a] < order[b]; });

        struct Prefix {
            std::size_t index;
            std::size_t firstInChildOrder;  // the earliest, in child order, of this prefix and those below it
        };
        std::vector<Prefix> stack;
        std::vector<std::pair<std::size_t, std::size_t>> conflicts;  // (prefix, key), one per key
        for (const std::size_t b : sorted) {
            while (!stack.empty() && !order[b].starts_with(order[stack.back().index])) stack.pop_back();
            if (!stack.empty()) conflicts.emplace_back(stack.back().firstInChildOrder, b);
            const std::size_t first = stack.empty() ? b : std::min(b, stack.back().firstInChildOrder);
            stack.push_back({b, first});
        }
        if (conflicts.empty()) continue;
        std::sort(conflicts.begin(), conflicts.end());  // in child order
        // A key that cannot be typed is reported once, with the first sibling in its way, so the
        // report grows with the keymap rather than with the square of its keys.
        const std::string under = text::join(node->path(), " ");
        for (const auto& [a, b] : conflicts) {
            issue(node->children().at(order[b])->sourceLine,
                  "KeyTip '" + order[a] + "' is a prefix of '" + order[b] + "' under " + under);
        }
    }
}

}  // namespace velloquart
