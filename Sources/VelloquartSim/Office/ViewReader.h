#pragma once
// Copies a simulated application's tree into the plain view pictures read (OfficeView.h). Not
// locked: the caller holds the application's lock.
#include "VelloquartSim/Office/OfficeView.h"
#include "VelloquartSim/Office/SimNode.h"

namespace velloquart::sim {

// The node and everything below it.
ViewNode readView(const SimNode& node);

}  // namespace velloquart::sim
