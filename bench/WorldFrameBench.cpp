// The whole world frame with everything on it at once: a themed background,
// a view of ground, planks and lava pits, every decoration kind, three lava
// zones in full flow, 30 enemies of mixed types (some still in their spawn
// portals, the stomp-immune ones shimmering) and the demon mid-sweep. Counts
// SDL draw calls per frame and measures CPU time with the software renderer.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/DrawCallCounter.h"
#include "core/GameState.h"
#include "render/DecorationShapes.h"

namespace {

struct EverythingScene : BenchGame {
    EverythingScene() {
        GameState& g = *game;
        g.mode = PLAYING;
        g.countdownActive = false;
        g.camera.x = 1000.0f;
        g.camera.y = 500.0f;
        const float cx = g.camera.x, cy = g.camera.y;

        // Types 11 apart run through every hell; every sixth enemy is still
        // coming out of its portal.
        for (int i = 0; i < 30; ++i) {
            Enemy e;
            e.type = (i * 11) % kEnemyTypeCount;
            const EnemyType& t = kEnemyTypes[e.type];
            e.width = t.width;
            e.height = t.height;
            e.hp = t.hp;
            e.stompable = t.stompable != 0;
            e.x = cx + 8.0f + static_cast<float>(i % 10) * 31.0f;
            e.y = cy + 25.0f + static_cast<float>(i / 10) * 45.0f;
            e.facingLeft = i % 2 == 1;
            e.animPhase = 0.1f * static_cast<float>(i);
            if (i % 6 == 3) {
                e.spawning = true;
                e.spawnTimer = 0.3f;
            }
            g.enemies.push_back(e);
        }
        for (int z = 0; z < 3; ++z) {
            LavaZoneState lava;
            lava.active = true;
            lava.fill = 1.0f;
            const float y = cy + 40.0f + static_cast<float>(z) * 50.0f;
            lava.points = {{cx - 10.0f, y}, {cx + 100.0f, y + 10.0f}, {cx + 220.0f, y - 10.0f}, {cx + 330.0f, y}};
            g.lavaZones.push_back(lava);
        }
        for (int i = 0; i < kDecorationKindCount; ++i) {
            Decoration d;
            d.kind = std::string(kDecorationShapes[i].name);
            d.x = cx + 15.0f + static_cast<float>(i % 12) * 26.0f;
            d.y = cy + 30.0f + static_cast<float>(i / 12) * 32.0f;
            d.behindTiles = i % 2 == 0;
            g.decorations.push_back(d);
        }
        g.demon.phase = DEMON_SCANNING;
        g.demon.beamActive = true;
        g.demon.beamX = 160.0f;
        g.demon.edgeLight = 120;
        g.demon.glowLight = 220;
        g.demon.lightIntensity = 1.0f;
        g.player.x = cx + 150.0f;
        g.player.y = cy + 80.0f;
        TileGrid grid{};
        for (int row = 50; row < 70; ++row)
            for (int col = 100; col < 133; ++col)
                grid[row][col] = row >= 62 ? (col % 7 == 0 ? kTileLava : kTileSolid) : (row % 4 == 0 ? kTilePlatform : 0);
        g.tileMap.load(grid);
    }
};

EverythingScene& everythingScene() {
    static EverythingScene s;
    return s;
}

// The argument is the stage's background index.
void BM_WorldFrameEverything(benchmark::State& state) {
    EverythingScene& s = everythingScene();
    s.game->backgroundIndex = static_cast<int32_t>(state.range(0));
    int64_t calls = 0;
    for (auto _ : state) {
        const int64_t before = drawCallCount();
        s.game->renderWorldFrame(0.0f);
        calls = drawCallCount() - before;
        benchmark::ClobberMemory();
    }
    state.counters["drawCalls"] = static_cast<double>(calls);
}
BENCHMARK(BM_WorldFrameEverything)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
