#pragma once
// Reads the text of a model file into an OfficeModel: text that is not JSON is refused at its line
// and column, a document that is no model at the JSON pointer of the place (ModelReader).
#include <string>

#include "VelloquartSim/Office/OfficeModel.h"

namespace velloquart::sim {

class ModelParser {
public:
    // Throws ModelError naming `sourceName` and the place.
    static OfficeModel parse(const std::string& jsonText, const std::string& sourceName);
};

}  // namespace velloquart::sim
