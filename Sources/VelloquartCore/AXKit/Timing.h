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
// … and a popup asked for from the keyboard (its control focused, then Return), which appears once
// the application has read the key.
inline constexpr std::uint32_t kKeyboardPopupWaitMs = 450;
// The items of a popup that has appeared may still be filling in.
inline constexpr std::uint32_t kPopupItemWaitMs = 300;
// A dialog asked for by a menu item, a key or a script shows within this …
inline constexpr std::uint32_t kDialogWaitMs = 1500;
// … and its controls may still be filling in for this long after it has.
inline constexpr std::uint32_t kDialogItemWaitMs = 800;
// Paces the application between posted key events: it reads them from a queue it drains at its own
// speed.
inline constexpr std::uint32_t kEventPauseMs = 8;
// Lets the application close what one Escape closed before the next is sent.
inline constexpr std::uint32_t kEscapePauseMs = 60;
// The longest one entry may take. Entries run one after another on one queue: past this, every key
// typed later would wait behind one.
inline constexpr std::int64_t kEntryBudgetMs = 30'000;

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
