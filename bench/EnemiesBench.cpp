// One playing step with 200 active enemies (a third of them shooting), a
// full list of 32 lava fireballs over many lava tiles, lava zones, moving
// platforms and the demon scanning. Goal: at most 167 us a step (1% of the
// 16.7 ms frame). BM_HazardsPlayingStep times the enemies' and hazards' parts
// with the player's own update in the step's order; BM_GamePlayingStep times
// the game's whole step on the same stage loaded from a stage file.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "core/Enemies.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/Hazards.h"
#include "core/Player.h"
#include "core/TileMap.h"
#include "tests/EnemySoakStage.h"
#include "tests/HazardWorld.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct BenchWorld : HazardWorld {
    BenchWorld() : HazardWorld(2000.0f, soakSpawnY()) {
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
        advance(input, kDt);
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

// A hidden window, a software renderer and a temporary working directory
// holding the crowded stage as data/1-1.dat.
struct HeadlessGame {
    std::filesystem::path previous, dir;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<GameState> game;

    HeadlessGame() {
        namespace fs = std::filesystem;
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO);
        previous = fs::current_path();
        std::random_device rd;
        do {
            dir = fs::temp_directory_path() / ("drevin-bench-" + std::to_string(rd()));
        } while (!fs::create_directory(dir));
        fs::current_path(dir);
        fs::create_directories("data");
        StageData stage = soakStage(3);
        stage.enemies.resize(200);
        for (int c = 0; c < kStageCols; ++c) stage.tiles[kStageRows - 1][c] = 6;
        std::ofstream("data/1-1.dat", std::ios::binary) << soakStageText(stage);
        window = SDL_CreateWindow("Drevin bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        SDL_RenderSetLogicalSize(renderer, 320, 180);
        game = std::make_unique<GameState>(window, renderer);
    }
    ~HeadlessGame() {
        game.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        std::error_code ec;
        std::filesystem::current_path(previous, ec);
        std::filesystem::remove_all(dir, ec);
        SDL_Quit();
    }

    // The stage as it stands a few seconds in: every enemy through its
    // portal, the countdown over, the demon sweeping its beam.
    void start() {
        GameState& g = *game;
        g.loadStage(0);
        g.mode = PLAYING;
        g.countdownActive = false;
        g.demonEnabled = true;
        for (Enemy& e : g.enemies) e.spawning = false;
        for (int k = 0; k < 600; ++k) step();
    }

    void step() {
        GameState& g = *game;
        g.demon.phase = DEMON_SCANNING;
        if (g.demon.timer > 10.0f) g.demon.timer = 0.0f;
        g.updatePlaying(kDt);
        g.player.health = 5;
        g.player.x = 2000.0f;
        g.player.y = soakSpawnY();
        g.mode = PLAYING;
    }
};

void BM_GamePlayingStep(benchmark::State& state) {
    SDL_LogOutputFunction oldLog = nullptr;
    void* oldLogData = nullptr;
    SDL_LogGetOutputFunction(&oldLog, &oldLogData);
    SDL_LogSetOutputFunction(silentLog, nullptr);
    resetSharedHitTimers();
    gameRandReset();
    HeadlessGame headless;
    headless.start();
    int steps = 0;
    size_t enemySum = 0, lavaSum = 0;
    for (auto _ : state) {
        headless.step();
        enemySum += headless.game->enemies.size();
        lavaSum += headless.game->lavaFireballs.size();
        if (++steps % 3600 == 0) {
            state.PauseTiming();
            headless.start();
            state.ResumeTiming();
        }
    }
    state.counters["enemies"] = static_cast<double>(enemySum) / static_cast<double>(steps);
    state.counters["lavaFireballs"] = static_cast<double>(lavaSum) / static_cast<double>(steps);
    state.counters["demonPhase"] = static_cast<double>(headless.game->demon.phase);
    SDL_LogSetOutputFunction(oldLog, oldLogData);
}
BENCHMARK(BM_GamePlayingStep)->Unit(benchmark::kMicrosecond);

}  // namespace
