// The world's things in their busiest view: 30 enemies (some vanishing, some
// arriving through portals, some that cannot be stomped), lava zones in full
// flow, fireballs, the boss, the portal, scrolls and a screen of decorations,
// with the status strip and the hint popup over them, on a view full of
// tiles. Counts SDL draw calls per frame and measures CPU time with the
// software renderer.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/BenchGame.h"
#include "bench/BusyWorld.h"
#include "bench/DrawCallCounter.h"
#include "core/GameState.h"
#include "render/DecorationShapes.h"

namespace {

struct Scene : BenchGame {
    Scene() {
        fillBusyWorld(*game);
    }

    // The drawings of the world frame that this part of the game owns, in
    // the frame's order; `steps` gets each one's share.
    int64_t callsForFrame(int64_t* steps) {
        GameState& g = *game;
        const int64_t before = drawCallCount();
        int64_t mark = before;
        auto step = [&](int i) {
            steps[i] = drawCallCount() - mark;
            mark = drawCallCount();
        };
        g.renderDecorations(1);
        g.renderMovingPlatforms();
        g.renderDecorations(0);
        step(0);
        g.renderLavaZones();
        step(1);
        g.renderEnemyFireballs();
        g.renderEnemies();
        step(2);
        g.renderBoss();
        g.renderPortal();
        g.renderLavaFireballs();
        g.renderScrollPickups();
        step(3);
        g.renderDebugOverlay();
        g.renderScrollPopup();
        step(4);
        return drawCallCount() - before;
    }

};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_BusiestWorldThings(benchmark::State& state) {
    Scene& s = scene();
    int64_t calls = 0;
    int64_t steps[5] = {};
    for (auto _ : state) {
        calls = s.callsForFrame(steps);
        benchmark::ClobberMemory();
    }
    state.counters["draw_calls"] = static_cast<double>(calls);
    state.counters["decor_platforms"] = static_cast<double>(steps[0]);
    state.counters["lava"] = static_cast<double>(steps[1]);
    state.counters["enemies"] = static_cast<double>(steps[2]);
    state.counters["objects"] = static_cast<double>(steps[3]);
    state.counters["overlays"] = static_cast<double>(steps[4]);
}
BENCHMARK(BM_BusiestWorldThings)->Unit(benchmark::kMicrosecond);

// The whole world frame over the same view: the renderer's passes (sky,
// tiles, player, HUD, fade) and everything above.
void BM_BusiestWorldFrame(benchmark::State& state) {
    Scene& s = scene();
    measureFrames(state, [&] { s.game->renderWorldFrame(0.0f); });
}
BENCHMARK(BM_BusiestWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
