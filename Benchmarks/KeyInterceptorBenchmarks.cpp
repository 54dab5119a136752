// The key interceptor's decision per event, against a bare pass-through callback called the same way
// (through the tap's callback function). The passed cases should cost at most twice the bare one:
// every event of the login session goes through this callback.
#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartMac/KeyInterceptor/KeyInterceptor.h"
#include "VelloquartSim/System/SimDesktop.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velloquart;

constexpr std::int64_t kKeyH = 4;
constexpr std::int64_t kKeyShift = 56;
constexpr std::int64_t kKeyOption = 58;

// Excel in front and supported; callbacks that answer from plain values, as the controller does.
struct Bench {
    sim::SimDesktop desk;
    std::int32_t excel = desk.launchOther("com.microsoft.Excel");
    bool sessionActive = false;
    std::int64_t commands = 0;
    KeyInterceptor interceptor{desk.workspace(), desk.eventTap(), desk.keyboardLayout(), desk.clock()};
    // How the tap calls it.
    EventTap::Callback callback = [this](const TapEvent& event) { return interceptor.handle(event); };

    Bench() {
        desk.workspace().activate(excel);
        interceptor.setSupportedBundleIDs({"com.microsoft.Excel"});
        KeyInterceptor::Callbacks callbacks;
        callbacks.onCommand = [this](const KeyInterceptor::Command&) { ++commands; };
        callbacks.sessionActive = [this] { return sessionActive; };
        callbacks.isRootKey = [](const std::string& c) { return c == "H"; };
        callbacks.hasChord = [](const std::string&) { return false; };
        interceptor.setCallbacks(std::move(callbacks));
        (void)desk.keyboardLayout().translate(0);  // the layout is read once, not in the timing
    }
};

void runEvents(benchmark::State& state, const EventTap::Callback& callback, const std::vector<TapEvent>& events) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(callback(events[i]));
        if (++i == events.size()) i = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

const TapEvent kKeyDownH{kEventKeyDown, kKeyH, 0, 0};

void BM_BarePassThrough(benchmark::State& state) {
    const EventTap::Callback bare = [](const TapEvent&) { return TapDecision::pass; };
    runEvents(state, bare, {kKeyDownH});
}
BENCHMARK(BM_BarePassThrough);

void BM_PassedKeyInUnsupportedApplication(benchmark::State& state) {
    Bench bench;
    bench.interceptor.supportedFrontmost = false;
    runEvents(state, bench.callback, {kKeyDownH});
}
BENCHMARK(BM_PassedKeyInUnsupportedApplication);

// Shift down and up in Excel with no Option pending: the common modifier change, passed.
void BM_ModifierChange(benchmark::State& state) {
    Bench bench;
    runEvents(
        state, bench.callback, {{kEventFlagsChanged, kKeyShift, kFlagShift, 0}, {kEventFlagsChanged, kKeyShift, 0, 0}});
}
BENCHMARK(BM_ModifierChange);

// Option down and up with no time between: every pair is a tap that sends `start`.
void BM_OptionTapModifierChanges(benchmark::State& state) {
    Bench bench;
    runEvents(state,
              bench.callback,
              {{kEventFlagsChanged, kKeyOption, kFlagAlternate, 0}, {kEventFlagsChanged, kKeyOption, 0, 0}});
    if (state.iterations() >= 2 && bench.commands == 0) state.SkipWithError("the Option taps sent no command");
}
BENCHMARK(BM_OptionTapModifierChanges);

// A letter during a session: swallowed, translated through the layout, sent as key("H").
void BM_LetterDuringSession(benchmark::State& state) {
    Bench bench;
    bench.sessionActive = true;
    runEvents(state, bench.callback, {kKeyDownH});
    if (bench.commands == 0) state.SkipWithError("the letters sent no command");
}
BENCHMARK(BM_LetterDuringSession);

// The whole road through the simulated tap: the handoff to the tap thread and back dominates.
void BM_TapRoundTripBare(benchmark::State& state) {
    sim::SimEventTap system;
    const auto tap = system.create(KeyInterceptor::kEventMask, [](const TapEvent&) { return TapDecision::pass; });
    tap->run("Velloquart.KeyTap");
    for (auto _ : state) benchmark::DoNotOptimize(system.post(kKeyDownH));
}
BENCHMARK(BM_TapRoundTripBare)->UseRealTime();

void BM_TapRoundTripInterceptorUnsupported(benchmark::State& state) {
    Bench bench;
    bench.interceptor.supportedFrontmost = false;
    bench.interceptor.start();
    for (auto _ : state) benchmark::DoNotOptimize(bench.desk.eventTap().post(kKeyDownH));
}
BENCHMARK(BM_TapRoundTripInterceptorUnsupported)->UseRealTime();

}  // namespace
