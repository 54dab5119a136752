#pragma once
// Waiting for the Office interface: how long each kind of wait lasts, and the deadline poll.
#include "VelloquartCore/Platform/Clock.h"

#include <cstdint>
#include <optional>

namespace velloquart {

// How often a wait looks again: about a frame of Office's drawing, so a change is seen promptly
// without flooding the application with requests.
inline constexpr std::uint32_t kPollIntervalMs = 20;
// A pressed tab lays out its content within a few frames; after this the tab has none to show.
inline constexpr std::uint32_t kTabContentWaitMs = 800;
// A popup shown by a control's menu action appears within a few frames …
inline constexpr std::uint32_t kMenuPopupWaitMs = 450;
// … except for split controls "for more options", which build their menu first …
inline constexpr std::uint32_t kMoreOptionsPopupWaitMs = 900;
// … and a popup opened by pressing, which appears only once the press has run.
inline constexpr std::uint32_t kPressPopupWaitMs = 700;
// The items of a popup that has appeared may still be filling in.
inline constexpr std::uint32_t kPopupItemWaitMs = 300;

// Evaluates `body` until it yields a value: again after each `intervalMs` sleep while the deadline
// has not passed, then one final time. The body therefore runs at least twice when the first try
// yields nothing, even with a time-out of 0.
template <typename Body>
auto poll(Clock& clock, std::uint32_t timeoutMs, std::uint32_t intervalMs, Body&& body) -> decltype(body()) {
    const double deadline = clock.now() + timeoutMs / 1000.0;
    for (;;) {
        if (auto value = body()) return value;
        clock.sleepMs(intervalMs);
        if (clock.now() >= deadline) return body();
    }
}

}  // namespace velloquart
