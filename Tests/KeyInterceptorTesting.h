#pragma once
// For the key interceptor's tests: a simulated desktop with Excel in front, an interceptor on its
// tap, and a stand-in for the KeyTip controller that answers the callbacks and records what it is
// told, as "start", "key(H)", "chord(opt+h)".
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartMac/KeyInterceptor/KeyInterceptor.h"
#include "VelloquartSim/System/SimDesktop.h"

namespace velloquart::testing {

inline constexpr std::int64_t kKeyA = 0;
inline constexpr std::int64_t kKeyH = 4;
inline constexpr std::int64_t kKeyC = 8;
inline constexpr std::int64_t kKeyQ = 12;
inline constexpr std::int64_t kKeyI = 34;
inline constexpr std::int64_t kKeyO = 31;
inline constexpr std::int64_t kKeyReturn = 36;
inline constexpr std::int64_t kKeyTab = 48;
inline constexpr std::int64_t kKeySpace = 49;
inline constexpr std::int64_t kKeyDelete = 51;
inline constexpr std::int64_t kKeyEscape = 53;
inline constexpr std::int64_t kKeyShift = 56;
inline constexpr std::int64_t kKeyOption = 58;
inline constexpr std::int64_t kKeyRightOption = 61;
inline constexpr std::int64_t kKeyKeypadEnter = 76;
inline constexpr std::int64_t kKeyF5 = 96;
inline constexpr std::int64_t kKeyF10 = 109;
inline constexpr std::int64_t kKeyLeft = 123;
inline constexpr std::int64_t kKeyUp = 126;

inline TapEvent keyDown(std::int64_t code, std::uint64_t flags = 0) { return {kEventKeyDown, code, flags, 0}; }
inline TapEvent keyUp(std::int64_t code, std::uint64_t flags = 0) { return {kEventKeyUp, code, flags, 0}; }
inline TapEvent modifiers(std::int64_t code, std::uint64_t flags) { return {kEventFlagsChanged, code, flags, 0}; }
inline TapEvent optionDown(std::uint64_t otherFlags = 0) { return modifiers(kKeyOption, kFlagAlternate | otherFlags); }
inline TapEvent optionUp(std::uint64_t otherFlags = 0) { return modifiers(kKeyOption, otherFlags); }
inline TapEvent click(std::uint32_t type = kEventLeftMouseDown) { return {type, 0, 0, 0}; }
inline TapEvent synthetic(TapEvent event) {
    event.userData = kSyntheticEventMarker;
    return event;
}

// The session flags as the controller keeps them: set at once by start, cleared by cancel and passthroughEnd.
class FakeController {
public:
    std::set<std::string> rootKeys{"H"};
    std::set<std::string> chords;
    bool wantsNavigationKeys = false;
    bool chordsAllowed = true;

    void setActive(bool active) {
        const std::lock_guard lock(mutex_);
        active_ = active;
    }
    bool active() const {
        const std::lock_guard lock(mutex_);
        return active_;
    }
    // What was received since the last call.
    std::vector<std::string> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(received_, {});
    }
    int chordsAllowedAsked() const {
        const std::lock_guard lock(mutex_);
        return chordsAllowedAsked_;
    }

    KeyInterceptor::Callbacks callbacks() {
        KeyInterceptor::Callbacks c;
        c.onCommand = [this](const KeyInterceptor::Command& command) { receive(command); };
        c.sessionActive = [this] { return active(); };
        c.sessionWantsNavigationKeys = [this] { return wantsNavigationKeys; };
        c.isRootKey = [this](const std::string& character) { return rootKeys.contains(character); };
        c.chordsAllowed = [this] {
            const std::lock_guard lock(mutex_);
            ++chordsAllowedAsked_;
            return chordsAllowed;
        };
        c.hasChord = [this](const std::string& combo) { return chords.contains(combo); };
        c.onChord = [this](const std::string& combo) { record("chord(" + combo + ")"); };
        return c;
    }

private:
    void receive(const KeyInterceptor::Command& command) {
        using Kind = KeyInterceptor::Command::Kind;
        if (command.kind() == Kind::start) setActive(true);
        if (command.kind() == Kind::cancel || command.kind() == Kind::passthroughEnd) setActive(false);
        record(command.description());
    }
    void record(std::string entry) {
        const std::lock_guard lock(mutex_);
        received_.push_back(std::move(entry));
    }

    mutable std::mutex mutex_;
    bool active_ = false;
    int chordsAllowedAsked_ = 0;
    std::vector<std::string> received_;
};

// Excel in front and supported, the interceptor wired to `controller` and running on the desktop's tap.
struct InterceptorDesk {
    sim::SimDesktop desk;
    std::int32_t excel = desk.launchOther("com.microsoft.Excel");
    std::int32_t finder = desk.launchOther("com.apple.finder");
    FakeController controller;
    std::unique_ptr<KeyInterceptor> interceptor;

    InterceptorDesk() {
        desk.workspace().activate(excel);
        interceptor =
            std::make_unique<KeyInterceptor>(desk.workspace(), desk.eventTap(), desk.keyboardLayout(), desk.clock());
        interceptor->setSupportedBundleIDs({"com.microsoft.Excel"});
        interceptor->setCallbacks(controller.callbacks());
    }
    TapDecision post(const TapEvent& event) { return desk.eventTap().post(event); }
};

}  // namespace velloquart::testing
