// What a whole KeyTip session costs Excel, next to the same entry performed outright: the Option tap,
// then H, O and I typed slowly with badges on (the tab, the popup and the HUD with its anchors after
// each key), in accessibility requests and virtual time at 1 ms per request.
#include <benchmark/benchmark.h>

#include "VelloquartCore/Executor/Executor.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartMac/KeyTipController/KeyTipController.h"
#include "VelloquartSim/System/SimDesktop.h"
#include "VelloquartSim/System/SimScriptRunner.h"
#include "VelloquartSim/System/SimSerialQueue.h"

namespace {

using namespace velloquart;

class QuietOverlay final : public Overlay {
public:
    void show(std::vector<std::string>, std::string, std::vector<Item>, std::optional<AXRect>, bool) override {}
    void hide() override {}
    void nudge() override {}
    void flash(std::string, std::vector<std::string>) override {}
    void toast(std::string, std::string) override {}
};

void runSession(benchmark::State& state, bool session) {
    const auto keymap = Keymap::bundled(
        "excel",
        FileSystemFolders(std::nullopt, std::nullopt, FileSystemFolders::forThisProgram().developmentKeymapFolder()));
    const auto model = sim::OfficeModel::excel();
    double virtualMs = 0;
    double requests = 0;
    for (auto _ : state) {
        sim::SimDesktop desk;
        auto& office = desk.launch(model);
        desk.activate(office);
        office.requests().setLatency(0.001);
        sim::SimScriptRunner scripts;
        QuietOverlay overlay;
        const double start = desk.clock().now();
        if (session) {
            auto queue = std::make_unique<sim::SimSerialQueue>("Velloquart.work");
            auto* work = queue.get();
            KeyTipController controller(desk.corePlatform(), std::move(queue), overlay, scripts);
            controller.setApps({{model.bundleIdentifier, {model.bundleIdentifier, keymap}}});
            controller.handle(KeyInterceptor::Command::start());
            work->waitUntilIdle();
            for (const char* key : {"H", "O", "I"}) {
                controller.handle(KeyInterceptor::Command::key(key));
                work->waitUntilIdle();
            }
        } else {
            CycleState cycles;
            Executor executor(
                OfficeHost(desk.corePlatform(), office.pid(), model.bundleIdentifier), scripts, keymap->unsafe, cycles);
            (void)executor.run(*keymap->node({"H", "O", "I"}));
        }
        virtualMs += (desk.clock().now() - start) * 1000.0;
        requests += static_cast<double>(office.requests().total());
        if (office.commandLog().size() != 1) state.SkipWithError("H O I did not run once");
    }
    state.counters["requests"] = benchmark::Counter(requests, benchmark::Counter::kAvgIterations);
    state.counters["virtual_ms"] = benchmark::Counter(virtualMs, benchmark::Counter::kAvgIterations);
}

void BM_SlowSessionHoi(benchmark::State& state) { runSession(state, true); }
void BM_HoiPerformedOutright(benchmark::State& state) { runSession(state, false); }
BENCHMARK(BM_SlowSessionHoi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoiPerformedOutright)->Unit(benchmark::kMillisecond);

}  // namespace
