// Cost of each background layer kind on its own, with the software renderer:
// SDL draw calls and CPU time for one layer over the whole view, and the same
// for every theme in turn (the argument is the kind or the theme's row).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchGame.h"
#include "bench/DrawCallCounter.h"
#include "core/GameState.h"
#include "render/BackgroundThemes.h"
#include "render/WorldDraw.h"

namespace {

BenchGame& bench() {
    static BenchGame b;
    return b;
}

// A camera well into the stage, so every repeating layer is mid-period.
constexpr float kCameraX = 1337.0f, kCameraY = 420.0f;

void BM_BackgroundLayerKind(benchmark::State& state) {
    SDL_Renderer* r = bench().renderer;
    const BackgroundLayer layer{0.3f, 0.1f, static_cast<uint32_t>(state.range(0)),
                                {200, 90, 40}, {130, 60, 26}, {255, 170, 90}, 200};
    uint64_t ms = 0;
    measureFrames(state, [&] {
        drawBackgroundLayer(r, layer, kCameraX, kCameraY, ms);
        ms += 17;
    });
}
BENCHMARK(BM_BackgroundLayerKind)->DenseRange(0, 13)->Unit(benchmark::kMicrosecond);

void BM_BackgroundTheme(benchmark::State& state) {
    SDL_Renderer* r = bench().renderer;
    const int row = static_cast<int>(state.range(0));
    uint64_t ms = 0;
    measureFrames(state, [&] {
        drawBackgroundTheme(r, row, kCameraX, kCameraY, ms);
        ms += 17;
    });
}
BENCHMARK(BM_BackgroundTheme)->DenseRange(0, kBackgroundThemeCount - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
