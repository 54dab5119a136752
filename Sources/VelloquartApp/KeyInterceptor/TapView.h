#pragma once
// What the key tap reads to route a key: the supported applications' first keys and chords, the
// settings, and the application in front. A view is never changed once published: the main thread
// makes a new one and swaps it in whole, and the tap thread reads it without taking a lock.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartCore/Platform/Workspace.h"

namespace velloquart {

// What the tap needs of one application's keymap.
struct TapKeys {
    // The keys that begin a sequence at the root, upper-cased, and the first character of each longer
    // one (the Y of Y1).
    std::unordered_set<std::string> sequenceStarts;
    // Canonical combination texts ("opt+shift+u") that run an entry without a session.
    std::unordered_set<std::string> chords;

    static TapKeys of(const Keymap& keymap);
};

// The user's switches, as the tap needs them.
struct TapSettings {
    bool enabled = true;
    bool triggerOnOptionTap = true;
    bool triggerOnOptionChord = true;

    bool operator==(const TapSettings&) const = default;
};

struct TapView {
    // The supported applications by bundle identifier.
    std::map<std::string, std::shared_ptr<const TapKeys>> apps;
    TapSettings settings;
    std::optional<RunningApplication> front;

    // The front application's keys; null when it is not supported.
    const TapKeys* frontKeys() const { return frontKeys_.get(); }
    // Points the view at the application now in front.
    void setFront(std::optional<RunningApplication> application);
    // Re-reads the front application's keys after `apps` changed.
    void refreshFront() { setFront(front); }

private:
    std::shared_ptr<const TapKeys> frontKeys_;
};

}  // namespace velloquart
