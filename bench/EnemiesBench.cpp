// The hazards' share of one playing step: 200 active enemies (a third of them
// shooting), a full list of 32 lava fireballs over many lava tiles, lava
// zones and moving platforms, with the player's own update in between, in the
// order the playing step runs them. Goal: at most 167 us a step (1% of the
// 16.7 ms frame).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Enemies.h"
#include "core/GameRandom.h"
#include "core/Hazards.h"
#include "core/Player.h"
#include "core/TileMap.h"
#include "tests/EnemySoakStage.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct BenchWorld {
    std::unique_ptr<TileMap> map = std::make_unique<TileMap>();
    std::vector<Enemy> enemies;
    std::vector<EnemyFireball> enemyFireballs;
    std::vector<LavaFireball> lavaFireballs;
    std::vector<LavaZoneState> zones;
    std::vector<MovingPlatform> platforms;
    std::vector<LavaVent> vents;
    float lavaSpawnTimer = 0.0f;
    Player player{2000.0f, soakSpawnY()};

    BenchWorld() {
        const StageData stage = soakStage(3);
        map->tiles = stage.tiles;
        // A lava sea under the ground keeps the lava fireball list full.
        for (int c = 0; c < kStageCols; ++c) map->tiles[kStageRows - 1][c] = 6;
        for (const EnemySpawn& s : stage.enemies) {
            if (enemies.size() == 200) break;
            enemies.push_back(makeEnemy(s));
            enemies.back().spawning = false;
        }
        for (const LavaZone& z : stage.lavaZones) zones.push_back(makeLavaZoneState(z));
        for (const MovingPlatformDef& d : stage.movingPlatforms) platforms.push_back(makeMovingPlatform(d));
        vents = gatherLavaVents(*map);
        for (int k = 0; k < kMaxLavaFireballs; ++k) {
            const LavaVent& v = vents[static_cast<size_t>(k) % vents.size()];
            lavaFireballs.push_back({10.0f * v.col + 5.0f, 10.0f * v.row - 2.0f, 0.0f, -120.0f, 0.0f,
                                     8.0f / 15.0f, 20.0f, true, 4, 0});
        }
    }

    void step(const PlayerInput& input) {
        updateMovingPlatforms(platforms, player, kDt);
        updateLavaZones(zones, player, kDt);
        updateEnemies(enemies, enemyFireballs, player, *map, kDt);
        updateEnemyFireballs(enemyFireballs, enemies, player, player.x - 160.0f, kDt);
        player.update(kDt, input, *map);
        holdRiderOnPlatforms(platforms, player, input, *map);
        updateLavaFireballs(lavaFireballs, lavaSpawnTimer, vents, player, *map, kDt);
        // Keep the player standing in the crowd for the whole run.
        player.health = 5;
        player.x = 2000.0f;
        player.y = soakSpawnY();
    }
};

void silentLog(void*, int, SDL_LogPriority, const char*) {}

void BM_HazardsPlayingStep(benchmark::State& state) {
    SDL_LogOutputFunction oldLog = nullptr;
    void* oldLogData = nullptr;
    SDL_LogGetOutputFunction(&oldLog, &oldLogData);
    SDL_LogSetOutputFunction(silentLog, nullptr);
    resetSharedHitTimers();
    gameRandReset();
    // Warm up for ten seconds of play so that shots fill the air.
    auto world = std::make_unique<BenchWorld>();
    PlayerInput input;
    for (int k = 0; k < 600; ++k) world->step(input);
    int steps = 0;
    size_t enemySum = 0, lavaSum = 0;
    for (auto _ : state) {
        world->step(input);
        enemySum += world->enemies.size();
        lavaSum += world->lavaFireballs.size();
        // Every minute of play, start again from the crowded stage (Shadows
        // and Hounds leave for good over time).
        if (++steps % 3600 == 0) {
            state.PauseTiming();
            world = std::make_unique<BenchWorld>();
            for (int k = 0; k < 600; ++k) world->step(input);
            state.ResumeTiming();
        }
    }
    state.counters["enemies"] = static_cast<double>(enemySum) / static_cast<double>(steps);
    state.counters["lavaFireballs"] = static_cast<double>(lavaSum) / static_cast<double>(steps);
    state.counters["enemyFireballs"] = static_cast<double>(world->enemyFireballs.size());
    SDL_LogSetOutputFunction(oldLog, oldLogData);
}
BENCHMARK(BM_HazardsPlayingStep)->Unit(benchmark::kMicrosecond);

}  // namespace
