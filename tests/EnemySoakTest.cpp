// One hour of play (216,000 steps at 1/60 s) on a stage crowded with every
// enemy type, lava tiles, lava zones and moving platforms, driven by scripted
// random input. Nothing may crash, no position may become NaN, and every list
// stays bounded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/Enemies.h"
#include "core/GameRandom.h"
#include "core/Hazards.h"
#include "core/Player.h"
#include "core/StageFile.h"
#include "core/TileMap.h"
#include "tests/EnemySoakStage.h"
#include "tests/HazardWorld.h"
#include "tests/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kOneHour = 60 * 60 * 60;

// The script's own generator, apart from the game's sequence.
struct Script {
    uint32_t state = 12345u;
    int next(int n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<uint32_t>(n));
    }
};

bool finite(float v) { return std::isfinite(v); }

// Finite positions and speeds, inside the world's sideways bounds.
bool enemiesSound(const std::vector<Enemy>& enemies) {
    for (const Enemy& e : enemies) {
        if (!(finite(e.x) && finite(e.y) && finite(e.vx) && finite(e.vy))) return false;
        if (e.x < -100.0f || e.x > 4480.0f) return false;
    }
    return true;
}

bool restSound(const std::vector<EnemyFireball>& shots, const std::vector<LavaFireball>& lava,
               const std::vector<LavaZoneState>& zones, const std::vector<MovingPlatform>& platforms) {
    for (const EnemyFireball& f : shots)
        if (!(finite(f.x) && finite(f.y))) return false;
    for (const LavaFireball& f : lava)
        if (!(finite(f.x) && finite(f.y))) return false;
    for (const LavaZoneState& z : zones)
        if (!(z.fill >= 0.0f && z.fill <= 1.0f)) return false;
    for (const MovingPlatform& p : platforms)
        if (!(finite(p.x) && finite(p.y))) return false;
    return true;
}

}  // namespace

TEST(EnemySoak, OneHourOfPlayStaysSoundAndBounded) {
    testsupport::LogCapture quiet(false);
    resetSharedHitTimers();
    gameRandReset();

    // Through a stage file, as the game reads one.
    testsupport::TempWorkDir dir;
    testsupport::writeFile(dir.path / "soak.dat", soakStageText(soakStage()));
    auto stage = std::make_unique<StageData>();
    ASSERT_TRUE(loadStageFile((dir.path / "soak.dat").string(), *stage));
    ASSERT_EQ(stage->enemies.size(), soakStage().enemies.size());
    std::vector<bool> typeSeen(kEnemyTypeCount, false);
    for (const EnemySpawn& s : stage->enemies) typeSeen[static_cast<size_t>(s.type)] = true;
    ASSERT_EQ(std::count(typeSeen.begin(), typeSeen.end(), true), kEnemyTypeCount);
    ASSERT_EQ(stage->lavaZones.size(), 5u);
    ASSERT_EQ(stage->movingPlatforms.size(), 4u);
    HazardWorld world(50.0f, soakSpawnY());
    world.map->load(stage->tiles);
    for (const EnemySpawn& s : stage->enemies) world.enemies.push_back(makeEnemy(s));
    for (const LavaZone& z : stage->lavaZones) world.zones.push_back(makeLavaZoneState(z));
    for (const MovingPlatformDef& d : stage->movingPlatforms) world.platforms.push_back(makeMovingPlatform(d));
    world.vents = gatherLavaVents(*world.map);
    ASSERT_GT(world.vents.size(), 32u);
    std::vector<Enemy>& enemies = world.enemies;
    std::vector<EnemyFireball>& enemyFireballs = world.enemyFireballs;
    std::vector<LavaFireball>& lavaFireballs = world.lavaFireballs;
    Player& player = world.player;

    // Every shot lives at most 8 s, and a volley holds at most two.
    size_t fireballBound = 0;
    for (const Enemy& e : enemies)
        if (e.firesFireballs) fireballBound += static_cast<size_t>(e.fireballsPerSecond) * 2 * 9;
    const size_t enemyCount = enemies.size();

    Script script;
    PlayerInput input;
    int holdSteps = 0;
    int respawns = 0;
    size_t mostEnemyFireballs = 0, mostLava = 0;
    bool sawLavaFull = false;

    for (int step = 0; step < kOneHour; ++step) {
        // A new wish every so often: walk or run one way, sometimes crouch,
        // jump now and then; lean towards the far end of the world.
        if (--holdSteps <= 0) {
            holdSteps = 10 + script.next(110);
            const bool farRight = player.x > 4200.0f, farLeft = player.x < 200.0f;
            const int dir = farRight ? 0 : farLeft ? 1 : script.next(5);  // 0 left, 1-3 right, 4 stand
            input = {};
            input.left = dir == 0;
            input.right = dir >= 1 && dir <= 3;
            input.run = script.next(3) == 0;
            input.down = script.next(8) == 0;
        }
        input.jumpPressed = script.next(40) == 0;
        input.jumpHeld = input.jumpPressed || (input.jumpHeld && script.next(20) != 0);

        world.advance(input, kDt);

        // A lost life or a fall starts the player again at the spawn point.
        if (player.health <= 0 || player.y > 2200.0f) {
            player = Player(50.0f, soakSpawnY());
            ++respawns;
        }

        ASSERT_TRUE(finite(player.x) && finite(player.y) && finite(player.vx) && finite(player.vy)) << step;
        ASSERT_LE(enemies.size(), enemyCount);
        ASSERT_TRUE(enemiesSound(enemies)) << step;
        ASSERT_LE(enemyFireballs.size(), fireballBound) << step;
        ASSERT_LE(lavaFireballs.size(), 32u) << step;
        ASSERT_TRUE(restSound(enemyFireballs, lavaFireballs, world.zones, world.platforms)) << step;

        mostEnemyFireballs = std::max(mostEnemyFireballs, enemyFireballs.size());
        mostLava = std::max(mostLava, lavaFireballs.size());
        sawLavaFull = sawLavaFull || lavaFireballs.size() == 32u;
    }
    // The hour was eventful: shots flew, the lava threw its most, enemies
    // left for good (Shadows and Hounds) or were stomped.
    EXPECT_GT(mostEnemyFireballs, 10u);
    EXPECT_TRUE(sawLavaFull);
    EXPECT_LT(enemies.size(), enemyCount);
    RecordProperty("respawns", respawns);
}
