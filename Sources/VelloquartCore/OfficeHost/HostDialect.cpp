#include "VelloquartCore/OfficeHost/HostDialect.h"

namespace velloquart {

bool isSelectedTab(const AXNode& tab) { return tab.intValue() == 1; }

}  // namespace velloquart
