#pragma once
// One action of a keymap entry.
#include "VelloquartCore/Keymap/ControlRef.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace velloquart {

struct Step {
    // One case a line: it reads as the table it is.
    // clang-format off
    struct Ribbon { std::vector<ControlRef> refs; bool operator==(const Ribbon&) const = default; };
    struct Menu { std::vector<std::string> items; bool operator==(const Menu&) const = default; };
    struct Keys { std::string combo; bool operator==(const Keys&) const = default; };
    struct Choose { ControlRef ref; bool operator==(const Choose&) const = default; };
    struct Press { std::string name; bool operator==(const Press&) const = default; };
    struct WaitFor {
        std::string name;
        std::int64_t timeoutMs;
        bool operator==(const WaitFor&) const = default;
    };
    struct Script { std::string source; bool operator==(const Script&) const = default; };
    struct Qat { std::int64_t position; bool operator==(const Qat&) const = default; };
    struct Open { std::vector<ControlRef> refs; bool operator==(const Open&) const = default; };
    struct Focus { std::vector<ControlRef> refs; bool operator==(const Focus&) const = default; };
    struct Cycle { std::string id; bool operator==(const Cycle&) const = default; };
    struct Type { std::string text; bool operator==(const Type&) const = default; };
    // clang-format on

    using Value = std::variant<Ribbon, Menu, Keys, Choose, Press, WaitFor, Script, Qat, Open, Focus, Cycle, Type>;
    Value value;

    // Implicit on purpose: a step is any one of its cases. The constraint leaves copies and moves of
    // Step itself to the constructors the compiler writes.
    template <typename Case>
    // NOLINTNEXTLINE(google-explicit-constructor,bugprone-forwarding-reference-overload)
    requires(!std::is_same_v<std::remove_cvref_t<Case>, Step> && std::is_constructible_v<Value, Case>) Step(Case&& c)
        : value(std::forward<Case>(c)) {}

    template <typename Case>
    bool is() const {
        return std::holds_alternative<Case>(value);
    }
    template <typename Case>
    const Case* as() const {
        return std::get_if<Case>(&value);
    }

    // The keymap notation, e.g. "ribbon Home > Format"; a script shows its first 40 characters.
    std::string description() const;

    bool operator==(const Step&) const = default;
};

using Alternative = std::vector<Step>;

// The steps in keymap notation, separated by " ; ".
std::string describe(const Alternative& steps);

}  // namespace velloquart
