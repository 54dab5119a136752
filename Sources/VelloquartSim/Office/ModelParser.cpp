#include "VelloquartSim/Office/ModelParser.h"

#include <cstddef>
#include <optional>

#include <nlohmann/json.hpp>

#include "VelloquartSim/Office/ModelError.h"
#include "VelloquartSim/Office/ModelReader.h"

namespace velloquart::sim {
namespace {

// Builds the document and, where the text is not JSON, keeps the place and whether a number was too large.
// NOTE: hides the base's parse_error, which sax_parse calls on this type; the library's own parse
// would throw an overflowing number's error without its place.
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    struct Failure {
        std::size_t byte;
        bool numberTooLarge;
    };

    explicit DocumentBuilder(nlohmann::json& document) : json_sax_dom_parser(document, false) {}

    bool parse_error(std::size_t byte, const std::string&, const nlohmann::json::exception& error) {
        constexpr int kNumberOverflow = 406;
        failure = Failure{byte, error.id == kNumberOverflow};
        return false;
    }

    std::optional<Failure> failure;
};

std::string lineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

OfficeModel ModelParser::parse(const std::string& jsonText, const std::string& sourceName) {
    nlohmann::json document;
    DocumentBuilder builder(document);
    nlohmann::json::sax_parse(jsonText, &builder, nlohmann::json::input_format_t::json, true, true);
    if (const auto& failure = builder.failure) {
        throw ModelError(sourceName,
                         lineAndColumn(jsonText, failure->byte),
                         failure->numberTooLarge ? "number out of range" : "not valid JSON");
    }
    return ModelReader::read(document, sourceName);
}

}  // namespace velloquart::sim
