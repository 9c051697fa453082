// The whole world frame at its busiest: the background theme that takes the
// most draw calls, 30 mixed enemies with some in their spawn portals, a screen
// of decorations, lava in full flow and the demon scanning, with everything
// else the renderer draws over it. Goal: within 4,000 SDL draw calls and 4 ms
// a frame with the software renderer.
//
// The theme with the most calls is not the slowest: the fire columns' glows
// blend the most pixels. The second run puts the slowest theme behind the
// same scene.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/BenchGame.h"
#include "bench/BusyWorld.h"
#include "bench/DrawCallCounter.h"
#include "core/GameState.h"
#include "render/BackgroundThemes.h"
#include "render/WorldDraw.h"

namespace {

struct Scene : BenchGame {
    Scene() {
        GameState& g = *game;
        fillBusyWorld(g);
        demonScanning(g);
        g.countdownActive = false;
        busiest = busiestBackgroundTheme(g);
        slowest = slowestTheme();
    }

    // Each theme drawn a few times at the scene's camera; the one with the
    // longest total wins.
    int slowestTheme() {
        using Clock = std::chrono::steady_clock;
        int best = 0;
        Clock::duration longest{};
        for (int i = 0; i < kBackgroundThemeCount; ++i) {
            const Clock::time_point start = Clock::now();
            for (int k = 0; k < 20; ++k)
                drawBackgroundTheme(renderer, i, game->camera.x, game->camera.y, 2600 + 17 * k);
            const Clock::duration spent = Clock::now() - start;
            if (spent > longest) longest = spent, best = i;
        }
        return best;
    }

    int busiest = 0;
    int slowest = 0;
};

Scene& scene() {
    static Scene s;
    return s;
}

void runWorldFrame(benchmark::State& state, int theme) {
    GameState& g = *scene().game;
    g.backgroundIndex = theme;
    measureFrames(state, [&] { g.renderWorldFrame(0.0f); });
    state.counters["theme"] = theme;
    state.counters["theme_calls"] = static_cast<double>(drawCallsOf([&] { g.renderBackground(); }));
}

void BM_WorldFrameEverything(benchmark::State& state) {
    runWorldFrame(state, scene().busiest);
}
BENCHMARK(BM_WorldFrameEverything)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameEverythingSlowestTheme(benchmark::State& state) {
    runWorldFrame(state, scene().slowest);
}
BENCHMARK(BM_WorldFrameEverythingSlowestTheme)->Unit(benchmark::kMicrosecond);

}  // namespace
