// The key interceptor's decision per event, against a bare pass-through callback called the same way
// (through the tap's callback function). The passed cases should cost at most twice the bare one:
// every event of the login session goes through this callback.
#include "VelloquartApp/KeyInterceptor/KeyInterceptor.h"
#include "VelloquartCore/Keys/KeyCodes.h"
#include "VelloquartCore/Keys/KeyVocabulary.h"
#include "VelloquartSim/System/SimDesktop.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velloquart;

// Excel in front and supported, and the callbacks wired as the application wires them.
struct Bench {
    sim::SimDesktop desk;
    std::int32_t excel = desk.launchOther("com.microsoft.Excel");
    std::int64_t commands = 0;
    SessionSignal sessions;
    KeyInterceptor interceptor{desk.corePlatform(), desk.eventTap(), desk.keyboardLayout()};
    // How the tap calls it.
    EventTap::Callback callback = [this](const TapEvent& event) { return interceptor.handle(event); };

    Bench() {
        desk.workspace().activate(excel);
        interceptor.setCallbacks(
            {.onCommand = [this](const KeyInterceptor::Command&) { ++commands; }, .sessions = &sessions});
        TapKeys keys;
        keys.sequenceStarts = {"H"};
        interceptor.setApplications({{"com.microsoft.Excel", keys}});
        (void)desk.keyboardLayout().translate(0);  // the layout is read once, not in the timing
    }
    // An Option tap, and the work queue saying it has begun the session.
    void openSession() {
        interceptor.handle({kEventFlagsChanged, kKeyOption, kFlagAlternate, 0});
        interceptor.handle({kEventFlagsChanged, kKeyOption, 0, 0});
        sessions.publish({1, true, false});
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
    bench.interceptor.setApplications({});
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

// Option down and up with no time between: every pair is a tap that sends `start` or `cancel`.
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
    bench.openSession();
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
    bench.interceptor.setApplications({});
    bench.interceptor.start();
    for (auto _ : state) benchmark::DoNotOptimize(bench.desk.eventTap().post(kKeyDownH));
}
BENCHMARK(BM_TapRoundTripInterceptorUnsupported)->UseRealTime();

}  // namespace
