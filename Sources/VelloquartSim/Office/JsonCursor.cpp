#include "VelloquartSim/Office/JsonCursor.h"

#include <algorithm>
#include <cmath>

#include "VelloquartSim/Office/ModelError.h"

namespace velloquart::sim {

void JsonCursor::fail(const std::string& problem) const { throw ModelError(*file_, pointer_, problem); }

JsonCursor JsonCursor::at(const nlohmann::json& value, std::string_view name) const {
    // A JSON pointer writes "~" as "~0" and "/" as "~1" inside a name.
    std::string pointer = pointer_ + "/";
    for (const char c : name) {
        if (c == '~') {
            pointer += "~0";
        } else if (c == '/') {
            pointer += "~1";
        } else {
            pointer += c;
        }
    }
    return JsonCursor(value, std::move(pointer), *file_);
}

bool JsonCursor::has(std::string_view key) const { return value_->is_object() && value_->find(key) != value_->end(); }

JsonCursor JsonCursor::operator[](std::string_view key) const {
    if (!value_->is_object()) fail("expected an object");
    const auto found = value_->find(key);
    if (found == value_->end()) fail("missing \"" + std::string(key) + "\"");
    return at(*found, key);
}

void JsonCursor::allowOnly(std::initializer_list<std::string_view> keys) const {
    if (!value_->is_object()) fail("expected an object");
    for (const auto& [name, member] : value_->items()) {
        if (std::find(keys.begin(), keys.end(), name) == keys.end()) {
            at(member, name).fail("unknown name \"" + name + "\"");
        }
    }
}

std::string JsonCursor::string() const {
    if (!value_->is_string()) fail("expected a string");
    return value_->get<std::string>();
}

double JsonCursor::number() const {
    if (!value_->is_number()) fail("expected a number");
    return value_->get<double>();
}

std::int64_t JsonCursor::integer(std::int64_t least, std::int64_t most) const {
    const auto refuse = [&] {
        fail("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    };
    std::int64_t whole = 0;
    if (value_->is_number_unsigned()) {
        const auto n = value_->get<std::uint64_t>();
        if (most < 0 || n > static_cast<std::uint64_t>(most)) refuse();
        whole = static_cast<std::int64_t>(n);
    } else if (value_->is_number_integer()) {
        whole = value_->get<std::int64_t>();
    } else {
        const double n = number();
        // NOTE: only a double inside [-2^63, 2^63) converts to int64_t; anything else is undefined.
        if (n != std::trunc(n) || !(n >= -0x1p63 && n < 0x1p63)) refuse();
        whole = static_cast<std::int64_t>(n);
    }
    if (whole < least || whole > most) refuse();
    return whole;
}

bool JsonCursor::boolean() const {
    if (!value_->is_boolean()) fail("expected true or false");
    return value_->get<bool>();
}

std::vector<JsonCursor> JsonCursor::elements() const {
    if (!value_->is_array()) fail("expected an array");
    std::vector<JsonCursor> result;
    for (std::size_t i = 0; i < value_->size(); ++i) {
        result.push_back(at((*value_)[i], std::to_string(i)));
    }
    return result;
}

std::vector<std::pair<std::string, JsonCursor>> JsonCursor::members() const {
    if (!value_->is_object()) fail("expected an object");
    std::vector<std::pair<std::string, JsonCursor>> result;
    for (const auto& [name, member] : value_->items()) {
        result.emplace_back(name, at(member, name));
    }
    return result;
}

std::optional<std::string> JsonCursor::optionalString(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    return (*this)[key].string();
}

std::string JsonCursor::string(std::string_view key, std::string fallback) const {
    return optionalString(key).value_or(std::move(fallback));
}

std::optional<double> JsonCursor::optionalNumber(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    return (*this)[key].number();
}

bool JsonCursor::boolean(std::string_view key, bool fallback) const {
    return has(key) ? (*this)[key].boolean() : fallback;
}

std::vector<std::string> JsonCursor::strings(std::string_view key) const {
    std::vector<std::string> result;
    for (const auto& element : elements(key)) result.push_back(element.string());
    return result;
}

std::vector<JsonCursor> JsonCursor::elements(std::string_view key) const {
    return has(key) ? (*this)[key].elements() : std::vector<JsonCursor>{};
}

}  // namespace velloquart::sim
