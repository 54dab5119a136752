#include "VelloquartCore/OfficeHost/ExecError.h"
#include "VelloquartCore/Text/Join.h"

namespace velloquart {

ExecError::ExecError(Kind kind, std::vector<std::string> payload, std::string message)
    : kind_(kind), payload_(std::move(payload)), message_(std::move(message)) {}

ExecError ExecError::becauseGone() const {
    ExecError error = *this;
    error.stale_ = true;
    return error;
}

ExecError ExecError::tabNotFound(std::string tab) {
    std::string message = "Ribbon tab '" + tab + "' not found.";
    return {Kind::tabNotFound, {std::move(tab)}, std::move(message)};
}

ExecError ExecError::controlNotFound(std::string name, std::string inTab) {
    std::string message = "'" + name + "' not found on the " + inTab + " tab.";
    return {Kind::controlNotFound, {std::move(name), std::move(inTab)}, std::move(message)};
}

ExecError ExecError::disabled(std::string name) {
    std::string message = "'" + name + "' is unavailable right now.";
    return {Kind::disabled, {std::move(name)}, std::move(message)};
}

ExecError ExecError::popupDidNotOpen(std::string name) {
    std::string message = "'" + name + "' didn't open.";
    return {Kind::popupDidNotOpen, {std::move(name)}, std::move(message)};
}

ExecError ExecError::itemNotFound(std::string item, std::string in) {
    std::string message = "'" + item + "' not found in " + in + ".";
    return {Kind::itemNotFound, {std::move(item), std::move(in)}, std::move(message)};
}

ExecError ExecError::menuNotFound(std::vector<std::string> titles) {
    std::string message = "Menu " + text::join(titles, " > ") + " not found.";
    return {Kind::menuNotFound, std::move(titles), std::move(message)};
}

ExecError ExecError::dialogNotFound(std::string name) {
    std::string message = "Dialog '" + name + "' didn't appear.";
    return {Kind::dialogNotFound, {std::move(name)}, std::move(message)};
}

ExecError ExecError::badKeys(std::string combo) {
    std::string message = "Can't parse shortcut '" + combo + "'.";
    return {Kind::badKeys, {std::move(combo)}, std::move(message)};
}

ExecError ExecError::script(std::string message) {
    std::string text = "Script failed: " + message;
    return {Kind::script, {std::move(message)}, std::move(text)};
}

ExecError ExecError::unsafe(std::string name) {
    std::string message = "'" + name + "' is skipped: opening it through Accessibility crashes this Office version.";
    return {Kind::unsafe, {std::move(name)}, std::move(message)};
}

ExecError ExecError::noRibbon() { return {Kind::noRibbon, {}, "The ribbon isn't visible."}; }

ExecError ExecError::notResponding() { return {Kind::notResponding, {}, "The application isn't responding."}; }

}  // namespace velloquart
