#include "VelloquartSim/Office/ModelError.h"

namespace velloquart::sim {

ModelError::ModelError(std::string file, std::string place, const std::string& problem)
    : std::runtime_error(file + ": " + (place.empty() ? "" : place + ": ") + problem),
      file_(std::move(file)),
      place_(std::move(place)) {}

}  // namespace velloquart::sim
