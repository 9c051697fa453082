// World frame cost with the software renderer: SDL draw calls per frame in the
// busiest view of the built-in stages, and CPU time per frame.
//
// Draw calls are counted by the wrappers of bench/DrawCallCounter.cpp.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "bench/BenchGame.h"
#include "bench/BusyWorld.h"
#include "bench/DrawCallCounter.h"
#include "core/GameState.h"

namespace {

// One headless game drawing into a 320x180 target with the software renderer.
struct Scene : BenchGame {
    Scene() {
        findBusiestView();
    }

    int64_t callsForFrame() {
        const int64_t before = drawCallCount();
        game->renderWorldFrame(0.25f);
        return drawCallCount() - before;
    }

    // Everything the renderer can show at once: the demon mid-sweep with all
    // its lights, a hurt player with his torch, the HUD and a fade.
    void stirEverything() {
        game->mode = PLAYING;
        game->countdownActive = false;
        demonScanning(*game);
        game->player.flashTimer = 2.0f;
        game->player.torchLit = true;
        game->playerHidden = true;
    }

    // Tries each stage of the built-in level at a grid of camera positions and
    // keeps the view with the most draw calls.
    void findBusiestView() {
        int64_t best = -1;
        int bestStage = 0;
        float bestX = 0.0f, bestY = 0.0f;
        for (int stage = 0; stage < 4; ++stage) {
            game->loadStage(stage);
            stirEverything();
            const float maxX = std::max(0.0f, game->camera.worldW - 320.0f);
            const float maxY = std::max(0.0f, game->camera.worldH - 180.0f);
            for (float y = 0.0f; y <= maxY; y += 90.0f)
                for (float x = 0.0f; x <= maxX; x += 160.0f) {
                    game->camera.x = x;
                    game->camera.y = y;
                    game->player.x = x + 150.0f;
                    game->player.y = y + 80.0f;
                    const int64_t calls = callsForFrame();
                    if (calls > best) best = calls, bestStage = stage, bestX = x, bestY = y;
                }
        }
        game->loadStage(bestStage);
        stirEverything();
        game->camera.x = bestX;
        game->camera.y = bestY;
        game->player.x = bestX + 150.0f;
        game->player.y = bestY + 80.0f;
        stage = bestStage;
    }

    int stage = 0;
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_WorldFrameBusiestView(benchmark::State& state) {
    Scene& s = scene();
    int64_t calls = 0;
    for (auto _ : state) calls = s.callsForFrame();
    state.counters["drawCalls"] = static_cast<double>(calls);
    state.counters["stage"] = s.stage + 1;
    state.counters["cameraX"] = s.game->camera.x;
    state.counters["cameraY"] = s.game->camera.y;
    state.counters["tiles"] = static_cast<double>(s.game->tileMap.typedRects.size());
}
BENCHMARK(BM_WorldFrameBusiestView)->Unit(benchmark::kMicrosecond);

// Upper bound for the tile pass: every cell of the view holds a tile (the
// codes in turn), the view sits off the tile grid so partial tiles show on
// all four edges, and twenty shards wait in it.
void BM_WorldFrameFullScreenOfTiles(benchmark::State& state) {
    Scene& s = scene();
    GameState& g = *s.game;
    static TileGrid grid{};
    for (int row = 0; row < 40; ++row)
        for (int col = 0; col < 60; ++col) grid[row][col] = static_cast<uint8_t>(1 + (row * 60 + col) % 8);
    g.tileMap.load(grid);
    g.collectibles.items.clear();
    g.collectibles.totalShards = 0;
    for (int i = 0; i < 20; ++i) {
        g.collectibles.items.push_back({0, 20.0f + 15.0f * i, 60.0f + 4.0f * i, i % 3 == 0, 0.0f, 0.0f});
        ++g.collectibles.totalShards;
    }
    s.stirEverything();
    g.camera.x = 5.0f;
    g.camera.y = 5.0f;
    g.player.x = 150.0f;
    g.player.y = 80.0f;
    int64_t calls = 0;
    for (auto _ : state) calls = s.callsForFrame();
    state.counters["drawCalls"] = static_cast<double>(calls);
}
BENCHMARK(BM_WorldFrameFullScreenOfTiles)->Unit(benchmark::kMicrosecond);

void BM_RenderTextLine(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) s.game->renderer.renderText("UP/DOWN: NAVIGATE   ENTER: SELECT", 61, 160, 0xFF223355, 1);
}
BENCHMARK(BM_RenderTextLine)->Unit(benchmark::kMicrosecond);

void BM_MainMenu(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) s.game->renderMainMenu();
}
BENCHMARK(BM_MainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
