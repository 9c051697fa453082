/*
 * Times formatLevelFile on one stage built before the loop, with every tile set and 200 each of
 * shards, default enemies and decorations, and reports bytes formatted per second.
 */
#include <benchmark/benchmark.h>

#include "editor/StageWriter.h"

// Formatting a full stage: the 218x448 map dominates, the lists are small.
static void BM_FormatLevelFile(benchmark::State& state) {
    StageData s;
    for (int r = 0; r < kStageRows; ++r)
        for (int c = 0; c < kStageCols; ++c) s.tiles[r][c] = static_cast<uint8_t>((r * 7 + c) % 9);
    for (int i = 0; i < 200; ++i) {
        s.shards.push_back({"s" + std::to_string(i), 10.5f * i, 20.25f * i});
        s.enemies.push_back({});
        s.decorations.push_back({"skull", 3.0f * i, 4.0f * i, i % 2 == 0});
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = formatLevelFile(s);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // The stage never changes between iterations, so the last text's size holds for every one of
    // them.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_FormatLevelFile);
