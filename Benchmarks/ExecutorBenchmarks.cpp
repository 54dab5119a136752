// What H O I costs the application: accessibility requests and virtual time, performed outright and
// typed slowly (the tab and the popup opened as each key arrives). Office answers the action that
// opens the Format menu only once the menu closes; the second argument compares waiting the whole
// request time-out for that answer (0) with the host's short time-out for popup actions (1).
#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimDesktop.h"
#include "VelloquartSim/System/SimScriptRunner.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velloquart;

std::size_t requestsMade(const sim::SimOffice& office) {
    std::size_t total = 0;
    for (std::size_t kind = 0; kind < sim::kSimRequestKinds; ++kind) {
        total += office.requests().count(static_cast<sim::SimRequest>(kind));
    }
    return total;
}

void runHoi(benchmark::State& state, bool typedSlowly) {
    const auto keymap = KeymapLoader::bundled(
        "excel",
        FileSystemFolders(std::nullopt, std::nullopt, FileSystemFolders::forThisProgram().developmentKeymapFolder()));
    const auto model = sim::ModelLoader::excel();
    const double latency = static_cast<double>(state.range(0)) / 1000.0;
    OfficeHost::Timeouts timeouts;
    if (state.range(1) == 0) timeouts.popupAction = timeouts.request;
    double virtualMs = 0;
    double requests = 0;
    bool ok = true;
    for (auto _ : state) {
        sim::SimDesktop desk;
        auto& office = desk.launch(model);
        office.requests().setLatency(latency);
        sim::SimScriptRunner scripts;
        CycleState cycles;
        Executor executor(OfficeHost(desk.corePlatform(), office.pid(), model.bundleIdentifier, timeouts),
                          scripts,
                          keymap->unsafe,
                          cycles);
        const double start = desk.clock().now();
        const std::size_t before = requestsMade(office);
        if (typedSlowly) {
            executor.openNavigational(*keymap->node({"H"}));
            executor.openNavigational(*keymap->node({"H", "O"}));
        }
        ok = ok && executor.run(*keymap->node({"H", "O", "I"})).ok;
        virtualMs += (desk.clock().now() - start) * 1000.0;
        requests += static_cast<double>(requestsMade(office) - before);
    }
    if (!ok) state.SkipWithError("H O I did not run");
    state.counters["requests"] = benchmark::Counter(requests, benchmark::Counter::kAvgIterations);
    state.counters["virtual_ms"] = benchmark::Counter(virtualMs, benchmark::Counter::kAvgIterations);
}

void BM_HoiOutright(benchmark::State& state) { runHoi(state, false); }
void BM_HoiTypedSlowly(benchmark::State& state) { runHoi(state, true); }
// The arguments: the simulated latency of one request in milliseconds, and the popup-action time-out.
BENCHMARK(BM_HoiOutright)
    ->ArgNames({"latency_ms", "short_popup_timeout"})
    ->ArgsProduct({{1, 5}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoiTypedSlowly)
    ->ArgNames({"latency_ms", "short_popup_timeout"})
    ->ArgsProduct({{1, 5}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
