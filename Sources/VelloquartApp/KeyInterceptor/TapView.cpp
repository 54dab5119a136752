#include "VelloquartApp/KeyInterceptor/TapView.h"

#include "VelloquartCore/Text/Utf8.h"

namespace velloquart {

TapKeys TapKeys::of(const Keymap& keymap) {
    TapKeys keys;
    for (const auto& key : keymap.root()->childOrder()) {
        keys.sequenceStarts.insert(key);
        keys.sequenceStarts.insert(text::characterPrefix(key, 1));
    }
    for (const auto& [combo, node] : keymap.chords) keys.chords.insert(combo);
    return keys;
}

void TapView::setFront(std::optional<RunningApplication> application) {
    front = std::move(application);
    frontKeys_.reset();
    if (!front || !front->bundleIdentifier) return;
    if (const auto found = apps.find(*front->bundleIdentifier); found != apps.end()) frontKeys_ = found->second;
}

}  // namespace velloquart
