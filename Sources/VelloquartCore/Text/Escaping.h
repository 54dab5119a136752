#pragma once
// Keymap text shown on a terminal: characters that a terminal would act on (or that would reorder
// or break the line shown) are written as escapes, so a keymap cannot drive the user's terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace velloquart::text {

// C0 controls and DEL as \n, \r, \t or \xHH; C1 controls, the line and paragraph separators and the
// bidirectional formatting characters as \u{HHHH}. Everything else, backslash included, as it is.
std::string escapedForTerminal(std::string_view utf8);

// The same, cut after `longest` characters (grapheme clusters) with "…" and the whole length in
// bytes, for echoing a word the user gave in a message.
std::string echoedForTerminal(std::string_view utf8, std::size_t longest);

// The same characters, in JSON text whose own escaping left them raw, as \uHHHH (JSON escapes
// only C0 controls). Only valid inside JSON strings, where such characters can only occur.
std::string escapedJson(std::string_view json);

}  // namespace velloquart::text
