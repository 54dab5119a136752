#pragma once
// The tap's one question to an application: is Excel editing a cell? While it is, Option+letter types
// into the cell, so neither a chord nor a sequence may take it. Asked on the tap thread, which the
// system switches off when it is slow: all the requests of one question share a small budget, and an
// unanswered question counts as "Ready".
// Keeps the status bar's mode field of the last Excel it found one in, so that a question costs one
// request once the field is known. Used on one thread, one question at a time.
#include "VelloquartApp/KeyInterceptor/BudgetedAccessibility.h"
#include "VelloquartCore/AXKit/AXNode.h"
#include "VelloquartCore/Platform/CorePlatform.h"
#include "VelloquartCore/Platform/Workspace.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velloquart {

class CellModeProbe {
public:
    // The longest one question waits on accessibility.
    static constexpr double kBudgetSeconds = 0.1;

    explicit CellModeProbe(const CorePlatform& platform);
    // The elements it keeps share the budget of its accessibility.
    CellModeProbe(const CellModeProbe&) = delete;
    CellModeProbe& operator=(const CellModeProbe&) = delete;

    // False only while that application is Excel with a cell being edited (any mode but "Ready").
    bool keysAreFree(const RunningApplication& application);

private:
    struct KnownField {
        std::int32_t pid;
        AXNode text;
    };

    // The mode Excel shows; nothing when it did not tell within the budget.
    std::optional<std::string> cellMode(std::int32_t pid);

    CorePlatform platform_;
    BudgetedAccessibility ax_;  // restarted at each question
    std::optional<KnownField> known_;
};

}  // namespace velloquart
