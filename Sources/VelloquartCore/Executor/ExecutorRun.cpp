// Running whole entries: alternatives, cycles, and opening while the user types.
#include "VelloquartCore/AXKit/Timing.h"
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/OfficeHost/ExecError.h"

namespace velloquart {
namespace {

double deadlineFrom(double t0) { return t0 + kEntryBudgetMs / 1000.0; }

}  // namespace

std::int64_t Executor::msSince(double t0) const {
    return static_cast<std::int64_t>((host_.clock().now() - t0) * 1000.0);
}

std::optional<Executor::Failure> Executor::attempt(const Alternative& steps, double deadline) {
    const auto timeIsUp = [&] { return host_.clock().now() >= deadline; };
    std::optional<std::string> message;
    try {
        for (const auto& step : steps) {
            if (timeIsUp()) {
                message.emplace();  // this step never starts
                break;
            }
            performBy(step, deadline);
        }
    } catch (const ExecError& error) {
        message = error.description();
    }
    if (!message) return std::nullopt;
    if (!timeIsUp()) return Failure{*message, false};
    const std::string gaveUp = "Gave up after " + std::to_string(kEntryBudgetMs / 1000) + " s.";
    return Failure{message->empty() ? gaveUp : *message + " " + gaveUp, true};
}

ExecResult Executor::run(const KeyNode& node) {
    const double t0 = host_.clock().now();
    if (node.alternatives.empty()) return {false, std::nullopt, {}, msSince(t0)};
    // What the host remembers from earlier steps is only used once it has been checked.
    (void)host_.checkRemembered();
    const auto& first = node.alternatives.front();
    if (!first.empty()) {
        if (const auto* cycle = first.front().as<Step::Cycle>()) return runCycle(node, cycle->id, t0);
    }
    const double deadline = deadlineFrom(t0);
    std::vector<std::string> errors;
    for (std::size_t i = 0; i < node.alternatives.size(); ++i) {
        const auto& steps = node.alternatives[i];
        const auto failure = attempt(steps, deadline);
        if (!failure) return {true, static_cast<int>(i), std::move(errors), msSince(t0)};
        errors.push_back(describe(steps) + ": " + failure->text);
        closeStrayPopups();
        if (failure->gaveUp) break;
    }
    return {false, std::nullopt, std::move(errors), msSince(t0)};
}

ExecResult Executor::runCycle(const KeyNode& node, const std::string& id, double t0) {
    const auto& alternatives = node.alternatives;
    const double deadline = deadlineFrom(t0);
    const auto failureText = [](std::size_t index, const Failure& failure) {
        return "alternative " + std::to_string(index) + ": " + failure.text;
    };
    if (dryRun) {
        // Check every turn without moving the rotation.
        std::vector<std::string> errors;
        for (std::size_t j = 0; j < alternatives.size(); ++j) {
            const auto failure = attempt(alternatives[j], deadline);
            if (!failure) continue;
            errors.push_back(failureText(j, *failure));
            if (failure->gaveUp) break;
        }
        const bool ok = errors.empty();
        return {ok, 0, std::move(errors), msSince(t0)};
    }
    const int i = cycles_.next(id, static_cast<int>(alternatives.size()));
    const auto failure = attempt(alternatives[static_cast<std::size_t>(i)], deadline);
    if (!failure) return {true, i, {}, msSince(t0)};
    cycles_.retreat(id);  // the next use tries this turn again
    return {false, i, {failureText(static_cast<std::size_t>(i), *failure)}, msSince(t0)};
}

bool Executor::openNavigational(const KeyNode& node) {
    if (node.alternatives.empty() || node.alternatives.front().empty()) return false;
    const Step& first = node.alternatives.front().front();
    if (const auto* ribbon = first.as<Step::Ribbon>()) {
        try {
            if (ribbon->refs.size() == 1) {
                host_.selectTab(ribbon->refs.front().name);
            } else {
                reach(ribbon->refs, false, true);
            }
            return true;
        } catch (const ExecError&) {
            return false;
        }
    }
    return node.sticky && run(node).ok;
}

}  // namespace velloquart
