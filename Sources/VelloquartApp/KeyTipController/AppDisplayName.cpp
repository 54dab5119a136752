#include "VelloquartApp/KeyTipController/AppDisplayName.h"

#include <map>

namespace velloquart {

std::string appDisplayName(const OfficeHost& host) {
    // Compared exactly: the identifiers are Office's own, and PowerPoint's is spelt "Powerpoint";
    // LibreOffice's is its name on the accessibility bus, the same for Calc and the others.
    static const std::map<std::string, std::string, std::less<>> names = {
        {"com.microsoft.Excel", "Excel"},
        {"com.microsoft.Powerpoint", "PowerPoint"},
        {"com.microsoft.Word", "Word"},
        {"soffice", "LibreOffice"},
    };
    const auto found = names.find(host.bundleID());
    return found == names.end() ? "Office" : found->second;
}

}  // namespace velloquart
