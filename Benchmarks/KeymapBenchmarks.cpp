// Parsing cost of keymaps, against the floor of only splitting the same text into lines.
#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "VelloquartCore/Local/FileSystemFolders.h"
#include "VelloquartCore/Text/Lines.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using velloquart::KeymapLoader;
using velloquart::KeymapParser;

// Fixed-width letter keys, so that no KeyTip is a prefix of a sibling.
std::string letters(int n, int width) {
    std::string out(static_cast<std::size_t>(width), 'A');
    for (int i = width - 1; i >= 0; --i, n /= 26) out[static_cast<std::size_t>(i)] = static_cast<char>('A' + n % 26);
    return out;
}

std::string syntheticKeymap(int entries) {
    std::string text = "@app Synthetic\n";
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(i);
        text += letters(i / 400, 2) + " " + letters(i % 400, 2) + "   Synthetic command " + n +
                "   = ribbon Home > Format > Item " + n + " | keys cmd+shift+" + letters(i % 26, 1) + "\n";
    }
    return text;
}

const std::string& synthetic20k() {
    static const std::string text = syntheticKeymap(20000);
    return text;
}

void BM_SplitLines20k(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(velloquart::text::splitLines(synthetic20k(), velloquart::text::CrLf::twoBreaks));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * synthetic20k().size()));
}
BENCHMARK(BM_SplitLines20k)->Unit(benchmark::kMillisecond);

void BM_ParseSynthetic20k(benchmark::State& state) {
    for (auto _ : state) {
        auto keymap = KeymapParser::parse(synthetic20k(), "synthetic");
        if (!keymap->issues.empty()) state.SkipWithError("the synthetic keymap has issues");
        benchmark::DoNotOptimize(keymap);
        // Freeing the 20,000-node trie is not parsing; it is timed on its own below.
        state.PauseTiming();
        keymap.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * synthetic20k().size()));
}
BENCHMARK(BM_ParseSynthetic20k)->Unit(benchmark::kMillisecond);

void BM_FreeSynthetic20k(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto keymap = KeymapParser::parse(synthetic20k(), "synthetic");
        state.ResumeTiming();
        keymap.reset();
    }
}
BENCHMARK(BM_FreeSynthetic20k)->Unit(benchmark::kMillisecond);

void BM_LoadBuiltInKeymaps(benchmark::State& state) {
    const auto folders = velloquart::FileSystemFolders::forThisProgram();
    for (auto _ : state) {
        for (const auto* prefix : {"excel", "powerpoint"})
            benchmark::DoNotOptimize(KeymapLoader::bundled(prefix, folders));
    }
}
BENCHMARK(BM_LoadBuiltInKeymaps)->Unit(benchmark::kMicrosecond);

}  // namespace
