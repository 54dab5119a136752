#include "VelloquartApp/KeyInterceptor/CellModeProbe.h"

#include "VelloquartCore/OfficeHost/OfficeHost.h"

#include <utility>

namespace velloquart {
namespace {

constexpr const char* kExcel = "com.microsoft.Excel";

}  // namespace

CellModeProbe::CellModeProbe(const CorePlatform& platform)
    : platform_(platform), ax_(platform.ax, platform.clock, kBudgetSeconds) {}

bool CellModeProbe::keysAreFree(const RunningApplication& application) {
    if (application.bundleIdentifier != kExcel) return true;
    ax_.restart();
    const std::string mode = cellMode(application.processIdentifier).value_or("Ready");
    return mode == "Ready" || mode.empty();
}

std::optional<std::string> CellModeProbe::cellMode(std::int32_t pid) {
    if (known_ && known_->pid == pid) {
        auto read = known_->text.el()->copyAttributeValue("AXTitle");
        if (auto* mode = read.value ? std::get_if<std::string>(&*read.value) : nullptr) return std::move(*mode);
        // Excel did not answer in time: the field is most likely still its own, and no lookup would
        // get through either.
        if (didNotAnswer(read.status)) return std::nullopt;
        // Gone with its window or status bar, or no longer a text: look for the one shown now.
    }
    known_.reset();
    const OfficeHost excel(CorePlatform{ax_, platform_.workspace, platform_.keys, platform_.clock}, pid, kExcel);
    auto field = excel.excelCellModeField();
    if (!field) return std::nullopt;
    known_ = KnownField{pid, std::move(field->text)};
    return std::move(field->mode);
}

}  // namespace velloquart
