#include "VelloquartCore/OfficeHost/DialectTable.h"

#include "VelloquartCore/OfficeHost/LibreOfficeDialect.h"
#include "VelloquartCore/OfficeHost/OfficeDialect.h"

#include <array>
#include <utility>

namespace velloquart {

std::shared_ptr<const HostDialect> dialectFor(std::string_view bundleID) {
    static const auto office = std::make_shared<const OfficeDialect>();
    static const auto libreOffice = std::make_shared<const LibreOfficeDialect>();
    static const std::array<std::pair<std::string_view, std::shared_ptr<const HostDialect>>, 1> table{{
        // LibreOffice's one process, whatever document it shows.
        {"soffice", libreOffice},
    }};
    for (const auto& [name, dialect] : table) {
        if (name == bundleID) return dialect;
    }
    return office;
}

}  // namespace velloquart
