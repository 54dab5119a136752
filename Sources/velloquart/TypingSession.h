#pragma once
// An executor on one application, typed into as the KeyTip controller does: what the tools' simulated
// and live sessions share.
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/SequenceEngine/SequenceEngine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velloquart::cli {

class TypingSession {
public:
    TypingSession() = default;
    TypingSession(const TypingSession&) = delete;
    TypingSession& operator=(const TypingSession&) = delete;
    virtual ~TypingSession() = default;

    virtual Executor& executor() = 0;
    // What the application says it did, one line a command: the simulated application's log; a real
    // one tells nothing of the kind.
    virtual std::vector<std::string> commandLog() const = 0;

    // The accessibility requests the session has made of its application so far, as the application
    // counts them (a batched read is one).
    virtual std::uint64_t requestsMade() const = 0;

    // Performs the entry as the controller does: each node above it is opened first, as if the
    // user typed the keys one by one, then the entry runs.
    ExecResult typeSlowly(const KeyNode& entry);

    // What typing one entry slowly cost: the requests it made, and the time on the application's
    // clock from its first key to its end.
    struct Cost {
        std::uint64_t requests = 0;
        std::int64_t ms = 0;
    };
    std::pair<ExecResult, Cost> typeSlowlyMeasured(const KeyNode& entry);

    // What one typed key did, and the result when it completed an entry.
    struct TypedKey {
        SequenceEngine::Outcome outcome;
        std::optional<ExecResult> result;
        std::int64_t ms = 0;  // time on the application's clock that the key's opening or run took
    };
    // Types the keys into a sequence engine as the controller does: a key that enters a group opens
    // its tab or popup, a key that completes an entry runs it.
    std::vector<TypedKey> type(const Keymap::Ptr& keymap, const std::vector<std::string>& keys);
};

}  // namespace velloquart::cli
