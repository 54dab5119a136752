#pragma once
// A place in a parsed model file: reads typed values and reports problems with the file and the
// JSON pointer of the place.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace velloquart::sim {

class JsonCursor {
public:
    JsonCursor(const nlohmann::json& value, std::string pointer, const std::string& file)
        : value_(&value), pointer_(std::move(pointer)), file_(&file) {}

    const nlohmann::json& json() const { return *value_; }
    [[noreturn]] void fail(const std::string& problem) const;

    bool has(std::string_view key) const;
    JsonCursor operator[](std::string_view key) const;  // the member, which must exist
    // Rejects members not listed, so that a misspelt name is not silently ignored.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    std::string string() const;
    double number() const;
    // A whole number from `least` to `most`; "2.0" and "1e3" count as whole.
    std::int64_t integer(std::int64_t least, std::int64_t most) const;
    bool boolean() const;
    std::vector<JsonCursor> elements() const;                         // of an array
    std::vector<std::pair<std::string, JsonCursor>> members() const;  // of an object

    std::optional<std::string> optionalString(std::string_view key) const;
    std::string string(std::string_view key, std::string fallback) const;
    std::optional<double> optionalNumber(std::string_view key) const;
    bool boolean(std::string_view key, bool fallback) const;
    std::vector<std::string> strings(std::string_view key) const;  // empty when absent
    std::vector<JsonCursor> elements(std::string_view key) const;  // empty when absent

private:
    JsonCursor at(const nlohmann::json& value, std::string_view name) const;

    const nlohmann::json* value_;
    std::string pointer_;
    const std::string* file_;
};

}  // namespace velloquart::sim
