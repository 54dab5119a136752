#pragma once
// For the key interceptor's tests: a simulated desktop with Excel in front, an interceptor on its
// tap, and a stand-in for the KeyTip controller that answers the callbacks and records what it is
// told, as "start", "key(H)", "chord(opt+h)".
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "VelloquartApp/KeyInterceptor/KeyInterceptor.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"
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

// A stand-in for the KeyTip controller with a work queue that keeps up at once: it records what it is
// told and says through its session signal that a session begins at `start` and ends at cancel,
// passthroughEnd and confirmEnter, or when a test ends it as an entry run would.
class FakeController {
public:
    std::set<std::string> sequenceStarts{"H"};
    std::set<std::string> chords;
    bool wantsNavigationKeys = false;

    TapKeys keys() const {
        TapKeys keys;
        keys.sequenceStarts.insert(sequenceStarts.begin(), sequenceStarts.end());
        keys.chords.insert(chords.begin(), chords.end());
        return keys;
    }
    // What was received since the last call.
    std::vector<std::string> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(received_, {});
    }
    // The work queue ends its session by itself, as an entry that ran does.
    void endSession() { sessions_.publish({begun_, false, false}); }
    // From now on the work queue is behind: the sessions the tap ends stay open here until catchUp().
    void fallBehind() { behind_ = true; }
    void catchUp() {
        behind_ = false;
        if (endingHeld_) endSession();
        endingHeld_ = false;
    }

    KeyInterceptor::Callbacks callbacks() {
        return {.onCommand = [this](const KeyInterceptor::Command& command) { receive(command); },
                .onChord = [this](const std::string& combo) { record("chord(" + combo + ")"); },
                .sessions = &sessions_};
    }

private:
    void receive(const KeyInterceptor::Command& command) {
        using Kind = KeyInterceptor::Command::Kind;
        switch (command.kind()) {
            case Kind::start: sessions_.publish({++begun_, true, wantsNavigationKeys}); break;
            case Kind::cancel:
            case Kind::passthroughEnd:
            case Kind::confirmEnter: behind_ ? void(endingHeld_ = true) : endSession(); break;
            default: break;
        }
        record(command.description());
    }
    void record(std::string entry) {
        const std::lock_guard lock(mutex_);
        received_.push_back(std::move(entry));
    }

    std::mutex mutex_;
    std::vector<std::string> received_;
    SessionSignal sessions_;
    // The thread that sends commands, or the test's while no tap thread runs.
    std::uint64_t begun_ = 0;
    bool behind_ = false;
    bool endingHeld_ = false;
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
        interceptor = std::make_unique<KeyInterceptor>(desk.corePlatform(), desk.eventTap(), desk.keyboardLayout());
        interceptor->setCallbacks(controller.callbacks());
        supportExcel();
    }
    // Publishes the controller's keys for Excel, as they are now.
    void supportExcel() { interceptor->setApplications({{"com.microsoft.Excel", controller.keys()}}); }
    TapDecision post(const TapEvent& event) { return desk.eventTap().post(event); }
    // An Option tap that opens a session; its commands are taken.
    void openSession() {
        post(optionDown());
        post(optionUp());
        controller.take();
    }
};

}  // namespace velloquart::testing
