#pragma once
// The session event tap (CGEventTapCreate and its run-loop thread): every keyboard event and mouse
// click of the login session reaches one callback as a plain record, which lets it through or
// swallows it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velloquart {

// Event types (CGEventType values) that the key listener looks at.
inline constexpr std::uint32_t kEventLeftMouseDown = 1;
inline constexpr std::uint32_t kEventRightMouseDown = 3;
inline constexpr std::uint32_t kEventKeyDown = 10;
inline constexpr std::uint32_t kEventKeyUp = 11;
inline constexpr std::uint32_t kEventFlagsChanged = 12;
inline constexpr std::uint32_t kEventOtherMouseDown = 25;
// Not input: the system reports that it switched the tap off, for a slow callback or by user input.
inline constexpr std::uint32_t kEventTapDisabledByTimeout = 0xFFFFFFFE;
inline constexpr std::uint32_t kEventTapDisabledByUserInput = 0xFFFFFFFF;
// Not input and not the system's number: the tap's port is gone (the system removed the tap), so no
// event will follow; the last call on the tap's thread, which ends after it.
inline constexpr std::uint32_t kEventTapEnded = 0xFFFFFFFD;

// One bit (1 << type) per event type the tap receives. The two "disabled" reports always arrive.
constexpr std::uint64_t eventMaskBit(std::uint32_t type) { return std::uint64_t{1} << type; }

// An event as the tap sees it.
struct TapEvent {
    std::uint32_t type = 0;
    std::int64_t keyCode = 0;   // kCGKeyboardEventKeycode; 0 on mouse events
    std::uint64_t flags = 0;    // modifier flags (CGEventFlags)
    std::int64_t userData = 0;  // kCGEventSourceUserData: the marker on our own posted events

    bool operator==(const TapEvent&) const = default;
};

enum class TapDecision { pass, swallow };

// One installed tap. Destroying it removes the tap and ends its thread (after the event in hand).
class EventTapPort {
public:
    virtual ~EventTapPort() = default;

    // Starts the thread named `threadName` that switches the tap on and then hands it every event,
    // one at a time, until the port is destroyed. Call once.
    virtual void run(const std::string& threadName) = 0;
    // Switches the tap on again after the system switched it off, and says so; false, leaving it off,
    // once the process has lost the Accessibility permission (switching a tap on then can freeze the
    // whole session's keyboard and mouse) or the port is being destroyed. Any thread.
    virtual bool enable() = 0;
};

class EventTap {
public:
    // Runs on the tap's thread; must return quickly, or the system switches the tap off.
    using Callback = std::function<TapDecision(const TapEvent&)>;

    virtual ~EventTap() = default;

    // An active tap at the head of the session for the event types in `eventMask`, not yet running.
    // Null when the system refuses it (no Accessibility permission).
    virtual std::unique_ptr<EventTapPort> create(std::uint64_t eventMask, Callback callback) = 0;
};

}  // namespace velloquart
