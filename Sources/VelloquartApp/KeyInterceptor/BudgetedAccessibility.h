#pragma once
// Accessibility for a question that must be answered within a time budget, such as the key tap's
// "may chords run now": every request made through it, or through an element it handed out, waits
// only for what is left of the budget, and once the budget is spent none is sent. A slow or hung
// application then costs the asker the budget at most, and the question goes unanswered.
#include <cstdint>
#include <memory>

#include "VelloquartCore/Platform/AXSystem.h"
#include "VelloquartCore/Platform/Clock.h"

namespace velloquart {

class BudgetedAccessibility final : public AXSystem {
public:
    // The budget starts now.
    BudgetedAccessibility(AXSystem& system, Clock& clock, double budgetSeconds);

    // A whole budget again from now, for the elements handed out before as well (one question after
    // another on kept elements). Not while a request is under way.
    void restart();

    AXElementRef createApplication(std::int32_t pid) override;
    bool isProcessTrusted() const override { return system_.isProcessTrusted(); }
    bool isProcessTrustedWithPrompt() override { return system_.isProcessTrustedWithPrompt(); }

    struct Budget {
        Clock& clock;
        double seconds;
        double deadline;
    };

private:
    AXSystem& system_;
    std::shared_ptr<Budget> budget_;
};

}  // namespace velloquart
