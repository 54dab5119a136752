// Finding a control on Excel's Home tab: through a snapshot (one batched request per element, then
// matching in memory) against matching each element live (a request per label and per children list).
// Counters: requests to the application and virtual milliseconds per search at the simulated latency.
#include "VelloquartCore/AXKit/AXSnap.h"
#include "VelloquartCore/OfficeHost/OfficeHost.h"
#include "VelloquartSim/Office/ModelLoader.h"
#include "VelloquartSim/System/SimDesktop.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using namespace velloquart;

// Paste is the tab's first control, Borders sits midway, Analyze Data is the last. Without a name,
// the search only finds the content area, which both ways do alike.
void findOnHome(benchmark::State& state, const std::string& name,
                const std::function<std::optional<AXNode>(const OfficeHost&, const ControlRef&)>& search) {
    sim::SimDesktop desk;
    auto& office = desk.launch(sim::ModelLoader::excel());
    office.requests().setLatency(static_cast<double>(state.range(0)) / 1000.0);
    const OfficeHost host(desk.corePlatform(), office.pid(), office.model().bundleIdentifier);
    const ControlRef ref{name, std::nullopt, 1, false};
    double requests = 0;
    double virtualMs = 0;
    bool found = true;
    for (auto _ : state) {
        const std::size_t before = office.requests().total();
        const double start = desk.clock().now();
        const auto control = search(host, ref);
        virtualMs += (desk.clock().now() - start) * 1000.0;
        requests += static_cast<double>(office.requests().total() - before);
        found = found && control && (name.empty() || control->name() == name);
        benchmark::DoNotOptimize(control);
    }
    if (!found) state.SkipWithError(("no " + name + " on the Home tab").c_str());
    state.counters["requests"] = benchmark::Counter(requests, benchmark::Counter::kAvgIterations);
    state.counters["virtual_ms"] = benchmark::Counter(virtualMs, benchmark::Counter::kAvgIterations);
}

std::optional<AXNode> contentArea(const OfficeHost& host, const ControlRef&) {
    const auto ribbon = host.ribbon();
    return ribbon ? host.tabContent(*ribbon, "Home") : std::nullopt;
}

std::optional<AXNode> throughSnapshot(const OfficeHost& host, const ControlRef& ref) {
    return host.findControl(ref, "Home");
}

// The same content-area look-up, then a live pre-order search to the same depth.
std::optional<AXNode> live(const OfficeHost& host, const ControlRef& ref) {
    const auto content = contentArea(host, ref);
    if (!content) return std::nullopt;
    return content->first(8, [&](const AXNode& node) { return node.matches(ref); });
}

void BM_HomeContentArea(benchmark::State& state) { findOnHome(state, "", contentArea); }
void BM_FindControlSnapshot(benchmark::State& state, const std::string& name) {
    findOnHome(state, name, throughSnapshot);
}
void BM_FindControlLive(benchmark::State& state, const std::string& name) { findOnHome(state, name, live); }

// The argument is the simulated latency of one request, in milliseconds.
BENCHMARK(BM_HomeContentArea)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindControlSnapshot, Paste, std::string("Paste"))->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindControlLive, Paste, std::string("Paste"))->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindControlSnapshot, Borders, std::string("Borders"))
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindControlLive, Borders, std::string("Borders"))->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindControlSnapshot, AnalyzeData, std::string("Analyze Data"))
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindControlLive, AnalyzeData, std::string("Analyze Data"))
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
