#pragma once
// `exec --live NAME --png DIR`: the keys typed into a KeyTip session on the live application, as the
// application runs one, with a picture of the real screen and the overlay drawn on it after each step.
#include "LiveSession.h"
#include "VelloquartCore/Executor/ExecResult.h"
#include "VelloquartCore/Keymap/Keymap.h"
#include "VelloquartSession/Picture/Screenshots.h"

#include <functional>
#include <string>
#include <vector>

namespace velloquart::cli {

// Starts a session on the live application as the Option tap does and types the keys into it, each
// key of the keymap (the caller has checked them): a picture once the session shows its first level
// ("001-tap-option.png") and one after each key ("002-type-h.png"). Each entry run is told to
// `entryRan` as it ends. A session still open after the last key is cancelled, as Escape would.
// Throws what the pictures and the capture throw.
void typeWithPictures(LiveSession& live, const Keymap::Ptr& keymap, const std::vector<std::string>& keys,
                      session::Screenshots& pictures, const std::function<void(const ExecResult&)>& entryRan);

}  // namespace velloquart::cli
