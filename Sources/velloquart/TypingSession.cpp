#include "TypingSession.h"

namespace velloquart::cli {

ExecResult TypingSession::typeSlowly(const KeyNode& entry) {
    std::vector<KeyNode::Ptr> above;
    for (auto node = entry.parent(); node && node->parent(); node = node->parent()) above.insert(above.begin(), node);
    for (const auto& node : above) executor().openNavigational(*node);
    return executor().run(entry);
}

std::pair<ExecResult, TypingSession::Cost> TypingSession::typeSlowlyMeasured(const KeyNode& entry) {
    const Clock& clock = executor().host().clock();
    const std::uint64_t before = requestsMade();
    const double start = clock.now();
    ExecResult result = typeSlowly(entry);
    const Cost cost{requestsMade() - before, static_cast<std::int64_t>((clock.now() - start) * 1000.0)};
    return {std::move(result), cost};
}

std::vector<TypingSession::TypedKey> TypingSession::type(const Keymap::Ptr& keymap,
                                                         const std::vector<std::string>& keys) {
    std::vector<TypedKey> typed;
    SequenceEngine engine(keymap);
    const Clock& clock = executor().host().clock();
    for (const auto& key : keys) {
        const double start = clock.now();
        TypedKey step{engine.input(key), std::nullopt};
        if (step.outcome.kind() == SequenceEngine::Outcome::Kind::descended) {
            executor().openNavigational(*engine.node(step.outcome.path()));
        } else if (step.outcome.kind() == SequenceEngine::Outcome::Kind::execute) {
            step.result = executor().run(*engine.node(step.outcome.path()));
        }
        step.ms = static_cast<std::int64_t>((clock.now() - start) * 1000.0);
        typed.push_back(std::move(step));
    }
    return typed;
}

}  // namespace velloquart::cli
