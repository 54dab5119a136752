#include "VelloquartApp/KeyInterceptor/BudgetedAccessibility.h"

#include "VelloquartCore/Platform/AXElement.h"

#include <utility>
#include <vector>

namespace velloquart {
namespace {

using Budget = BudgetedAccessibility::Budget;

class BudgetedElement final : public AXElement {
public:
    BudgetedElement(AXElementRef inner, std::shared_ptr<const Budget> budget)
        : inner_(std::move(inner)), budget_(std::move(budget)) {}

    AXAttributeResult copyAttributeValue(std::string_view attribute) const override {
        if (!startRequest()) return {AXStatus::cannotComplete, std::nullopt};
        auto result = inner_->copyAttributeValue(attribute);
        if (result.value) wrap(*result.value);
        return result;
    }
    AXMultipleResult copyMultipleAttributeValues(std::span<const std::string> attributes) const override {
        if (!startRequest()) return {AXStatus::cannotComplete, {}};
        auto result = inner_->copyMultipleAttributeValues(attributes);
        for (auto& entry : result.entries) {
            if (entry.value) wrap(*entry.value);
        }
        return result;
    }
    AXActionNamesResult copyActionNames() const override {
        if (!startRequest()) return {AXStatus::cannotComplete, {}};
        return inner_->copyActionNames();
    }
    AXStatus performAction(std::string_view action) const override {
        return startRequest() ? inner_->performAction(action) : AXStatus::cannotComplete;
    }
    AXStatus setAttributeValue(std::string_view attribute, const AXValue& value) const override {
        return startRequest() ? inner_->setAttributeValue(attribute, value) : AXStatus::cannotComplete;
    }
    // The budget decides how long each request waits.
    AXStatus setMessagingTimeout(double seconds) const override {
        return seconds < 0 ? AXStatus::illegalArgument : AXStatus::success;
    }
    bool isEqual(const AXElement& other) const override {
        const auto* budgeted = dynamic_cast<const BudgetedElement*>(&other);
        return inner_->isEqual(budgeted ? *budgeted->inner_ : other);
    }

private:
    // Lets the next request wait only for what is left of the budget; false once nothing is left.
    bool startRequest() const {
        const double left = budget_->deadline - budget_->clock.now();
        if (left <= 0) return false;
        (void)inner_->setMessagingTimeout(left);
        return true;
    }
    void wrap(AXValue& value) const {
        if (auto* element = std::get_if<AXElementRef>(&value)) {
            if (*element) *element = std::make_shared<BudgetedElement>(std::move(*element), budget_);
        } else if (auto* list = std::get_if<std::vector<AXElementRef>>(&value)) {
            for (auto& item : *list) {
                if (item) item = std::make_shared<BudgetedElement>(std::move(item), budget_);
            }
        }
    }

    AXElementRef inner_;
    std::shared_ptr<const Budget> budget_;
};

}  // namespace

BudgetedAccessibility::BudgetedAccessibility(AXSystem& system, Clock& clock, double budgetSeconds)
    : system_(system), budget_(std::make_shared<Budget>(Budget{clock, budgetSeconds, clock.now() + budgetSeconds})) {}

void BudgetedAccessibility::restart() { budget_->deadline = budget_->clock.now() + budget_->seconds; }

AXElementRef BudgetedAccessibility::createApplication(std::int32_t pid) {
    auto application = system_.createApplication(pid);
    return application ? std::make_shared<BudgetedElement>(std::move(application), budget_) : nullptr;
}

}  // namespace velloquart
