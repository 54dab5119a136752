#pragma once
// The tap's one question to an application: is Excel editing a cell? While it is, Option+letter types
// into the cell, so neither a chord nor a sequence may take it. Asked on the tap thread, which the
// system switches off when it is slow: all the requests of one question share a small budget, and an
// unanswered question counts as "Ready".
#include "VelloquartCore/Platform/CorePlatform.h"
#include "VelloquartCore/Platform/Workspace.h"

namespace velloquart {

class CellModeProbe {
public:
    // The longest one question waits on accessibility.
    static constexpr double kBudgetSeconds = 0.1;

    explicit CellModeProbe(const CorePlatform& platform) : platform_(platform) {}

    // False only while that application is Excel with a cell being edited (any mode but "Ready").
    bool keysAreFree(const RunningApplication& application) const;

private:
    CorePlatform platform_;
};

}  // namespace velloquart
