#pragma once
// Reads keymap text into a Keymap. Parsing never fails: a bad line becomes a KeymapIssue and is left
// out, and the rest is kept. One parser reads one keymap, on one thread.
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Keymap/KeymapIssue.h"
#include "VelloquartCore/Keymap/Step.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velloquart {

class KeymapParser {
public:
    // One keymap file. Its trust travels beside its text, so no name or content can change it.
    struct SourceFile {
        std::string name;
        std::string text;
        bool untrusted = false;
    };

    // No KeyTip sequence needs more than a handful of keys; a longer one is reported, not built,
    // so that no walk over the trie can be made arbitrarily deep.
    static constexpr std::size_t kMaxSequenceKeys = 12;
    // Office shows its dialogs within a few seconds; `check` reports a longer wait.
    static constexpr std::int64_t kMaxWaitMs = 10'000;

    // Text whose sections begin with "@file NAME" lines (" @untrusted" at the end drops script steps).
    static Keymap::Ptr parse(std::string_view text, const std::string& name);
    // The files in order, each numbered from its own first line; "@file" lines are plain text here.
    static Keymap::Ptr parse(const std::vector<SourceFile>& files, const std::string& name);

    // The columns of one trimmed entry line, as views into it; the last begins with the operator.
    static std::vector<std::string_view> splitColumns(std::string_view line);
    // Byte offset of the one-character operator ("=" or ">") of an entry's text.
    static std::optional<std::size_t> findOperator(std::string_view text);
    static std::optional<Step> parseStep(std::string_view text);
    static std::string normalizeCombo(std::string_view text);

private:
    // The file the lines come from: its name, its trust and the line of the text it began on.
    struct Cursor {
        std::string file;
        bool untrusted = false;
        int startLine = 0;
    };
    // One entry line: its keys, label and steps, into the trie or the chords.
    class EntryParser;

    explicit KeymapParser(const std::string& name);
    // Reads one line (not a file header) of the current file, numbered `number` within it.
    void readLine(std::string_view raw, int number);
    void issue(int line, std::string message);
    // Reports each KeyTip that a sibling's key begins, which could never be typed.
    void validatePrefixes();
    Keymap::Ptr finish();

    std::shared_ptr<Keymap> keymap_;
    Cursor cursor_;
    std::vector<KeymapIssue> issues_;
};

}  // namespace velloquart
