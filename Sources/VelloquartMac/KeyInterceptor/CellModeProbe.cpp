#include "VelloquartMac/KeyInterceptor/CellModeProbe.h"

#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartMac/KeyInterceptor/BudgetedAccessibility.h"

namespace velloquart {
namespace {

constexpr const char* kExcel = "com.microsoft.Excel";

}  // namespace

bool CellModeProbe::keysAreFree(const RunningApplication& application) const {
    if (application.bundleIdentifier != kExcel) return true;
    BudgetedAccessibility ax(platform_.ax, platform_.clock, kBudgetSeconds);
    const OfficeHost excel(
        CorePlatform{ax, platform_.workspace, platform_.keys, platform_.clock}, application.processIdentifier, kExcel);
    const std::string mode = excel.excelCellMode().value_or("Ready");
    return mode == "Ready" || mode.empty();
}

}  // namespace velloquart
