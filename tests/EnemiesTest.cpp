/*
 * Checks the enemy simulation at 60 steps per second: the type table, makeEnemy's clamping, the
 * movement patterns, tile collision, stomps and contact damage, fireballs, the Hound and Shadow
 * behaviours and the periodic state snapshot. The EnemyWorld fixture resets the shared hit timers
 * and the game's random generator, lays one solid floor row, and steps updateEnemies then
 * updateEnemyFireballs, both given the player so hits land on it. Expected timings are counted
 * with the same float accumulation the game uses, and the captured log is checked for exact lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/Enemies.h"
#include "core/GameRandom.h"
#include "core/Player.h"
#include "core/TileMap.h"
#include "tests/LogCapture.h"

namespace {

// One frame at 60 Hz; every timing below is counted in these steps.
constexpr float kDt = 1.0f / 60.0f;
// With the floor's top at y 200, an enemy of height h stands at y 200 - h, e.g. 186 for the
// 14-high Goomba.
constexpr int kFloorRow = 20;  // solid ground whose top is at y 200

// Steps a timer the way the game sums it: the number of steps until `t`
// reaches `limit` or more.
int stepsToReach(float limit) {
    // Summing kDt in float drifts, so reaching 1.0 need not take exactly 60 steps; counting the
    // same way keeps the tests exact on the boundary step.
    float t = 0.0f;
    int n = 0;
    while (t < limit) {
        t += kDt;
        ++n;
    }
    return n;
}

// Steps a countdown the way the game lowers it: the number of steps until
// it is 0 or below.
int stepsToDrain(float v) {
    // Same idea for timers that count down: the step on which the value first reaches 0 or below.
    int n = 0;
    while (v > 0.0f) {
        v -= kDt;
        ++n;
    }
    return n;
}

// A world of one long floor, a player and the enemy lists.
class EnemyWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset so cooldowns and random draws start from a known state in each test.
        resetSharedHitTimers();
        gameRandReset();
        for (int c = 0; c < kStageCols; ++c) map->tiles[kFloorRow][c] = 1;
    }

    // A placed enemy standing on the floor at x, already through its portal.
    Enemy& place(int type, int pattern, float x, float range = 80.0f) {
        EnemySpawn s;
        s.type = type;
        s.pattern = pattern;
        s.x = x;
        // The enemy's top is 200 minus its type's height, so it rests on the floor from the first
        // step.
        s.y = 200.0f - enemyType(type).height;
        s.range = range;
        enemies.push_back(makeEnemy(s));
        // Clearing spawning skips the one-second portal so the enemy acts on the first step. The
        // returned reference points into the vector and is only valid until the next push_back.
        enemies.back().spawning = false;
        return enemies.back();
    }

    void step(int n = 1) {
        for (int k = 0; k < n; ++k) {
            // The camera's left edge is passed as 160 left of the player; fireball culling is
            // measured from it.
            updateEnemies(enemies, fireballs, player, *map, kDt);
            updateEnemyFireballs(fireballs, enemies, player, player.x - 160.0f, kDt);
        }
    }

    // Puts the player's feet on the floor at x, away from everything.
    void playerAt(float x, float y = 182.0f) {
        // The default y of 182 puts the feet on y 200 with the 18 px player height the stomp tests
        // subtract.
        player.x = x;
        player.y = y;
        player.vx = player.vy = 0.0f;
    }

    std::unique_ptr<TileMap> map = std::make_unique<TileMap>();
    Player player{3000.0f, 182.0f};
    std::vector<Enemy> enemies;
    std::vector<EnemyFireball> fireballs;
    testsupport::LogCapture log;
};

}  // namespace

// Rows 0 to 19 are generic; from row 20 rows come in blocks of six that share the group of the
// block's first row, e.g. row 27 compares with row 20 + 7/6*6 = 26.
TEST(EnemyTable, HasTwentyGenericRowsAndSixPerHell) {
    int generic = 0;
    for (int i = 0; i < kEnemyTypeCount; ++i) {
        const std::string group = kEnemyTypes[i].group;
        if (i < 20) {
            EXPECT_EQ(group, "generic") << i;
            ++generic;
        } else {
            EXPECT_EQ(group, kEnemyTypes[20 + (i - 20) / 6 * 6].group) << i;
            EXPECT_NE(group, "generic") << i;
        }
        EXPECT_GT(std::string(kEnemyTypes[i].description).size(), 0u) << i;
    }
    EXPECT_EQ(generic, 20);
    EXPECT_STREQ(kEnemyTypes[19].name, "Hell Hound");
    EXPECT_STREQ(kEnemyTypes[28].description, "Huge molten giant, 4HP — causes screen shake on stomp");
    EXPECT_STREQ(kEnemyTypes[79].group, "Pandemonium");
    EXPECT_EQ(kEnemyTypes[77].width, 20.0f);
    EXPECT_EQ(kEnemyTypes[77].height, 22.0f);
}

// Type clamps to 0..79, pattern to 0..9 and rate to 1..10, but the first fireTimer is 1 over the
// raw rate: 50 gives rate 10 with timer 0.02, while 0 gives 1.0 just as a rate of 1 does.
TEST(MakeEnemy, ClampsTypePatternAndFireRate) {
    struct Case {
        int type, pattern, rate;
        int wantType, wantPattern, wantRate;
        float wantFireTimer;
    };
    const Case cases[] = {
        {95, -2, 1, 79, 0, 1, 1.0f},
        {-4, 12, 0, 0, 9, 1, 1.0f},
        {6, 3, 50, 6, 3, 10, 1.0f / 50.0f},  // the first shot follows the file's own rate
        {19, 9, 4, 19, 9, 4, 0.25f},
    };
    for (const Case& c : cases) {
        EnemySpawn s;
        s.type = c.type;
        s.pattern = c.pattern;
        s.fireballsPerSecond = c.rate;
        s.x = 120.0f;
        s.y = 40.0f;
        s.houndCycles = 3;
        const Enemy e = makeEnemy(s);
        EXPECT_EQ(e.type, c.wantType);
        EXPECT_EQ(e.pattern, c.wantPattern);
        EXPECT_EQ(e.fireballsPerSecond, c.wantRate);
        EXPECT_FLOAT_EQ(e.fireTimer, c.wantFireTimer);
        const EnemyType& t = kEnemyTypes[c.wantType];
        EXPECT_EQ(e.hp, t.hp);
        EXPECT_EQ(e.width, t.width);
        EXPECT_EQ(e.vx, t.speed);
        EXPECT_EQ(e.stompable, t.stompable != 0);
        EXPECT_EQ(e.homeX, 120.0f);
        EXPECT_EQ(e.spawnY, 40.0f);
        EXPECT_EQ(e.cyclesLeft, 3);
        EXPECT_TRUE(e.spawning);
        EXPECT_FALSE(e.onGround);
    }
}

// The portal lasts until its timer reaches 1 s: after n - 1 steps the enemy is still spawning and
// unmoved, step n completes it, and the next step moves it right.
TEST_F(EnemyWorld, AppearsForOneSecondThenActs) {
    Enemy& e = place(0, 0, 500.0f);
    e.spawning = true;
    const int n = stepsToReach(1.0f);
    step(n - 1);
    EXPECT_TRUE(enemies[0].spawning);
    EXPECT_EQ(enemies[0].x, 500.0f);
    step(1);
    EXPECT_FALSE(enemies[0].spawning);
    EXPECT_EQ(log.count("  E0 T0 [Goomba] spawn complete at (500,186) pat=0 hp=1"), 1);
    step(1);
    EXPECT_GT(enemies[0].x, 500.0f);
}

// Each pattern run for a few seconds on the floor; the check looks at the
// path the enemy took.
TEST_F(EnemyWorld, PatternsMoveAsDesigned) {
    // Extremes of the path, and how often vx changed sign.
    struct Track {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        int turns = 0;
    };
    struct Case {
        const char* name;
        int type, pattern;
        float x, range, playerX, playerY, seconds;
        std::function<void(const Enemy&, const Track&)> check;
    };
    const Case cases[] = {
        {"patrol keeps to its range", 0, 0, 500, 30, 3000, 182, 8,
         [](const Enemy&, const Track& t) {
             // Range 30 around x 500 gives 470 to 530; the checks allow 1 px of overshoot either
             // side and want at least three reversals in 8 s.
             EXPECT_LT(t.minX, 472.0f);
             EXPECT_GT(t.maxX, 528.0f);
             EXPECT_GE(t.minX, 469.0f);
             EXPECT_LE(t.maxX, 531.0f);
             EXPECT_GE(t.turns, 3);
             EXPECT_EQ(t.maxY, 186.0f);
         }},
        {"hop every 1.6 s", 3, 1, 500, 30, 3000, 182, 5,
         [](const Enemy&, const Track& t) {
             // 180 px/s up against 400 px/s^2: 42 px as stepped at 60 Hz.
             EXPECT_LT(t.minY, 186.0f - 41.0f);
             EXPECT_GT(t.minY, 186.0f - 43.0f);
             EXPECT_EQ(t.maxY, 186.0f);
         }},
        {"chase a near player", 7, 2, 500, 30, 600, 182, 2,
         [](const Enemy& e, const Track&) {
             // The Stalker runs 45 px/s for 2 s toward a player 100 px right: 500 + 90 = 590.
             EXPECT_NEAR(e.x, 500.0f + 45.0f * 2.0f, 2.0f);
             EXPECT_FALSE(e.facingLeft);
         }},
        {"chase turns back into its range", 7, 2, 500, 30, 3000, 182, 4,
         [](const Enemy&, const Track& t) {
             // With the player far away at 3000, the chaser stays inside its 30 px range.
             EXPECT_LE(t.maxX, 531.0f);
             EXPECT_GE(t.minX, 469.0f);
         }},
        {"bounce never rests", 8, 3, 500, 30, 3000, 182, 3,
         [](const Enemy&, const Track& t) {
             EXPECT_LT(t.minY, 186.0f - 1.0f + 0.0f);
             EXPECT_GT(t.maxX, 500.0f + 60.0f * 2.5f);
         }},
        {"sine flyer keeps its height band", 4, 4, 500, 30, 3000, 182, 3,
         [](const Enemy& e, const Track& t) {
             // The sine flyer drifts 50 px/s, 500 + 150 after 3 s, and swings up to 20 px about
             // its spawn height of 190.
             EXPECT_NEAR(e.x, 500.0f + 50.0f * 3.0f, 1.0f);
             EXPECT_GE(t.minY, 190.0f - 20.0f - 0.01f);
             EXPECT_LE(t.maxY, 190.0f + 20.0f + 0.01f);
             EXPECT_LT(t.minY, 190.0f - 19.0f);
         }},
        {"swoop dives at the player, then climbs back", 5, 5, 500, 30, 560, 182, 2.5f,
         [](const Enemy& e, const Track& t) {
             EXPECT_GT(t.maxY, 152.0f + 5.0f);  // it came down
             EXPECT_EQ(e.y, 152.0f);            // and is back at its spawn height
             EXPECT_GT(e.x, 520.0f);
             EXPECT_LT(e.x, 560.0f);
         }},
        {"dash at a near player", 0, 6, 500, 30, 560, 182, 0.5f,
         [](const Enemy& e, const Track&) { EXPECT_NEAR(e.x, 500.0f + 60.0f * 0.5f, 1.0f); }},
        {"wander stays near home", 17, 7, 500, 40, 3000, 182, 12,
         [](const Enemy&, const Track& t) {
             // Range 40 bounds the wander to 460..540, with 1 px of slack.
             EXPECT_GE(t.minX, 459.0f);
             EXPECT_LE(t.maxX, 541.0f);
             EXPECT_GE(t.turns, 2);
         }},
        {"orbit swings half its range", 0, 8, 500, 60, 3000, 182, 5,
         [](const Enemy&, const Track& t) {
             // Range 60 gives an orbit of 30 either side of 500.
             EXPECT_NEAR(t.minX, 470.0f, 0.5f);
             EXPECT_NEAR(t.maxX, 530.0f, 0.01f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enemies.clear();
        gameRandReset();
        Enemy& e = place(c.type, c.pattern, c.x, c.range);
        // Flyers get a fixed spawn height: 190 for the sine band, 152 for the swoop.
        if (c.pattern == 4) e.y = e.spawnY = 190.0f;
        if (c.pattern == 5) e.y = e.spawnY = 152.0f;
        playerAt(c.playerX, c.playerY);
        Track t;
        float lastVx = e.vx;
        const int n = static_cast<int>(std::lround(c.seconds * 60.0f));
        for (int k = 0; k < n; ++k) {
            step();
            ASSERT_EQ(enemies.size(), 1u);
            const Enemy& now = enemies[0];
            t.minX = std::min(t.minX, now.x);
            t.maxX = std::max(t.maxX, now.x);
            t.minY = std::min(t.minY, now.y);
            t.maxY = std::max(t.maxY, now.y);
            // A turn is counted whenever vx crosses zero between steps; a vx of exactly 0 counts
            // as moving right.
            if ((now.vx < 0.0f) != (lastVx < 0.0f)) ++t.turns;
            lastVx = now.vx;
        }
        c.check(enemies[0], t);
    }
}

// Column 60 starts at x 600. A ledge removes the floor from there on; a wall or crate is a code 1
// or code 4 tile at row 19 in column 60. Only a ledge or a solid wall turns the walker, and only
// with reverseAtEdge set.
TEST_F(EnemyWorld, WalkerTurnsAtALedgeOrAWallOnlyWhenAskedTo) {
    // Something at x 600 ahead of a Goomba walking right from x 560.
    enum Ahead { Ledge, Wall, Crate };
    const struct {
        const char* name;
        Ahead ahead;
        bool reverse, turns;
    } cases[] = {
        {"turns at a ledge", Ledge, true, true},
        {"walks off a ledge", Ledge, false, false},
        {"turns at a wall", Wall, true, true},
        {"walks through a wall", Wall, false, false},
        {"a crate is no wall", Crate, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Columns 60 onward are rewritten in every case so the previous case's ledge or wall does
        // not remain.
        for (int col = 60; col < kStageCols; ++col) {
            map->tiles[kFloorRow][col] = c.ahead == Ledge ? 0 : 1;
            map->tiles[kFloorRow - 1][col] = 0;
        }
        if (c.ahead != Ledge) map->tiles[kFloorRow - 1][60] = c.ahead == Wall ? 1 : 4;
        enemies.clear();
        Enemy& e = place(0, 0, 560.0f, 400.0f);
        e.reverseAtEdge = c.reverse;
        float right = 0.0f;
        for (int k = 0; k < 180; ++k) {
            step(1);
            right = std::max(right, enemies[0].x + enemies[0].width);
        }
        if (c.turns) {
            // Turning means its right edge got to x 600, within 2 px short or 1 px over, and it
            // stayed on the floor.
            EXPECT_GT(right, 598.0f);  // it went up to the edge
            EXPECT_LE(right, 601.0f);
            EXPECT_EQ(enemies[0].y, 186.0f);
        } else if (c.ahead == Ledge) {
            EXPECT_GT(enemies[0].y, 186.0f + 100.0f);  // fell towards the world's floor
        } else {
            EXPECT_GT(right, 640.0f);  // enemies do not collide with tiles sideways
            EXPECT_EQ(enemies[0].y, 186.0f);
        }
    }
}

// Codes 1 to 3 carry an enemy; air and codes 4 to 8 let it fall. Only columns 40 to 59, x 400 to
// 599, are changed, under the enemy at x 500.
TEST_F(EnemyWorld, StandsOnSolidPlatformAndCoverTilesOnly) {
    const struct {
        uint8_t code;
        bool carries;
    } cases[] = {{0, false}, {1, true},  {2, true},  {3, true}, {4, false},
                 {5, false}, {6, false}, {7, false}, {8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        for (int col = 40; col < 60; ++col) map->tiles[kFloorRow][col] = c.code;
        enemies.clear();
        Enemy& e = place(0, 8, 500.0f, 0.0f);  // an orbit of range 0 stands still
        e.y -= 5.0f;                           // dropped onto the tile
        step(60);
        if (c.carries) {
            EXPECT_EQ(enemies[0].y, 186.0f);
            EXPECT_TRUE(enemies[0].onGround);
        } else {
            EXPECT_GT(enemies[0].y, 250.0f);
        }
    }
}

// Only a distance under 120 starts the chase: at 119 px the Stalker turns to face the player, at
// exactly 120 it keeps its starting direction.
TEST_F(EnemyWorld, ChaseStartsWithin120PxOnEitherSide) {
    // A Stalker (45 px/s) at x 500 with a wide patrol range, heading the
    // other way: only the chase turns it toward the player.
    const struct {
        float dx, startVx, wantVx;
    } cases[] = {
        {-119.0f, 45.0f, -45.0f},
        {-120.0f, 45.0f, 45.0f},
        {119.0f, -45.0f, 45.0f},
        {120.0f, -45.0f, -45.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        enemies.clear();
        place(7, 2, 500.0f, 1000.0f).vx = c.startVx;
        playerAt(500.0f + c.dx);
        step(1);
        EXPECT_EQ(enemies[0].vx, c.wantVx);
    }
}

// At y 2300 the first step starts a despawn portal at y 2150; once its timer reaches 1 s the enemy
// respawns at its stored spawn point and goes through the normal portal again.
TEST_F(EnemyWorld, FallingOffTheWorldLeavesAndReappearsAtSpawn) {
    Enemy& e = place(4, 4, 800.0f);  // a flyer placed below the world
    e.y = e.spawnY = 2300.0f;
    step(1);
    ASSERT_TRUE(enemies[0].despawning);
    EXPECT_EQ(enemies[0].portalY, 2150.0f);
    EXPECT_EQ(log.count("  E0 T4 [Flyer] fell off map at (800,2300) — despawn portal starting"), 1);
    step(stepsToReach(1.0f));
    EXPECT_FALSE(enemies[0].despawning);
    EXPECT_TRUE(enemies[0].spawning);
    EXPECT_EQ(enemies[0].x, 800.0f);
    EXPECT_EQ(log.count("despawn complete — respawning at (800,2300)"), 1);
}

// A Goomba dies from one stomp; type 6 loses one hp and survives. Either way the player ends 20
// above the enemy's top with no vertical speed and no damage.
TEST_F(EnemyWorld, StompFromAboveHurtsOrIsShrugged) {
    struct Case {
        int type;
        bool killed;
        int hpAfter;
    };
    const Case cases[] = {{0, true, 0}, {6, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        enemies.clear();
        Enemy& e = place(c.type, 0, 500.0f);
        e.vx = 0.0f;
        e.range = 0.0f;
        player.health = 5;
        player.invulnerableTimer = 0.0f;
        // With the player 18 tall, y = top - 17 puts the feet 1 px below the enemy's top while
        // falling at 200 px/s.
        playerAt(501.0f, e.y - 18.0f + 1.0f);  // feet 1 px into its top
        player.vy = 200.0f;
        step(1);
        EXPECT_EQ(enemies[0].hp, c.hpAfter);
        EXPECT_EQ(enemies[0].vanishing, c.killed);
        EXPECT_EQ(player.y, enemies[0].y - 20.0f);
        EXPECT_EQ(player.vy, 0.0f);
        EXPECT_EQ(player.health, 5);
    }
    EXPECT_EQ(log.count("T0[Goomba] KILLED at (500,186) pat=0"), 1);
    // A killed enemy fades for 1.8 s and is gone.
    enemies.clear();
    // Vanishing lasts until its timer reaches 1.8 s; the enemy is removed on that step.
    place(0, 0, 500.0f).vanishing = true;
    step(stepsToReach(1.8f) - 1);
    EXPECT_EQ(enemies.size(), 1u);
    step(1);
    EXPECT_TRUE(enemies.empty());
}

TEST_F(EnemyWorld, StompBandEndsBelowTheTopAtJustUnderHalfTheHeight) {
    // A Goomba is 14 high: feet may sink 0.45 * 14 = 6.3 px into its top.
    const float band = 0.45f * 14.0f;
    // Depth is how far the feet sit below the enemy's top; a rising player never stomps.
    const struct {
        const char* name;
        float depth, vy;
        bool stomp;
    } cases[] = {
        {"just in", 0.5f, 200.0f, true},
        {"on the band's lower edge", band, 200.0f, true},
        {"half a pixel too deep", band + 0.5f, 200.0f, false},
        {"three pixels too deep", band + 3.0f, 200.0f, false},
        {"rising", 0.5f, -50.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed stomp hurts the player and starts the shared contact cooldown, which would
        // shield the player in the next case.
        resetSharedHitTimers();
        enemies.clear();
        Enemy& e = place(0, 0, 500.0f, 0.0f);
        e.vx = 0.0f;
        player.health = 5;
        player.invulnerableTimer = 0.0f;
        playerAt(501.0f, e.y + c.depth - 18.0f);
        player.vy = c.vy;
        step(1);
        EXPECT_EQ(enemies[0].vanishing, c.stomp);
        EXPECT_EQ(player.health, c.stomp ? 5 : 4);
    }
}

TEST_F(EnemyWorld, ShellPatrolsUntilThePlayerIsMoreThan60PxFromWhereItCaughtHim) {
    // dx is the player's distance from targetX, where the Shell last caught up; only more than 60
    // px resumes the chase, so exactly 60 keeps it patrolling.
    for (float dx : {-61.0f, -60.0f, 60.0f, 61.0f}) {
        SCOPED_TRACE(dx);
        enemies.clear();
        Enemy& s = place(1, 0, 500.0f, 2000.0f);
        s.chasing = false;  // caught up with the player at x 500
        s.targetX = 500.0f;
        playerAt(500.0f + dx);
        step(1);
        EXPECT_EQ(enemies[0].chasing, std::fabs(dx) > 60.0f);
    }
}

// Landing on Spiky is never a stomp: the player sinks 2 px a step until a hit costs one health,
// and Spiky keeps its hp.
TEST_F(EnemyWorld, LandingOnAShieldedEnemyHurtsOnceThePlayerSinksIn) {
    Enemy& e = place(2, 0, 500.0f);  // Spiky
    e.vx = 0.0f;
    e.range = 0.0f;
    playerAt(501.0f, e.y - 18.0f - 10.0f);
    player.vy = 120.0f;
    bool stomped = false;
    for (int k = 0; k < 30 && player.health == 5; ++k) {
        // The player is moved by hand because only the enemy updates run here.
        player.y += player.vy * kDt;  // falling onto it; enemies are not solid
        step(1);
        stomped = stomped || player.vy == 0.0f;
    }
    EXPECT_FALSE(stomped);
    EXPECT_EQ(player.health, 4);
    EXPECT_EQ(enemies[0].hp, 1);
    EXPECT_EQ(log.count("E0 T2 [Spiky] HIT PLAYER"), 1);
}

// Two enemies touch the player in one step, but only one hit lands and the shared contact timer is
// set to 2 s.
TEST_F(EnemyWorld, ContactCooldownIsSharedByAllEnemies) {
    place(0, 8, 500.0f, 0.0f);  // orbit with range 0: stands still
    place(2, 8, 502.0f, 0.0f);
    playerAt(500.0f, 176.0f);   // beside both, not from above
    player.vy = -10.0f;
    step(1);
    EXPECT_EQ(player.health, 4);  // two touches, one hit
    EXPECT_FLOAT_EQ(sharedHitTimers().enemyContact, 2.0f);

    // The player's own invulnerability is lifted each step so that only the
    // shared cooldown decides.
    const int n = stepsToDrain(2.0f);
    for (int k = 1; k < n; ++k) {
        player.invulnerableTimer = 0.0f;
        step(1);
    }
    EXPECT_EQ(player.health, 4);
    player.invulnerableTimer = 0.0f;
    step(1);
    EXPECT_EQ(player.health, 3);
}

TEST_F(EnemyWorld, FireballCooldownIsSharedByAllFireballs) {
    playerAt(1000.0f, 182.0f);
    // Both fireballs overlap the player: one hits, is removed and sets the shared 1.5 s fireball
    // cooldown; the other passes through until the cooldown runs out, then hits and is removed
    // too.
    for (int k = 0; k < 2; ++k) fireballs.push_back({1005.0f, 190.0f, 0.0f, 0.0f, 0, true, 8.0f});
    step(1);
    EXPECT_EQ(player.health, 4);
    ASSERT_EQ(fireballs.size(), 1u);  // the other passes through, unharmed
    EXPECT_FLOAT_EQ(sharedHitTimers().enemyFireball, 1.5f);
    const int n = stepsToDrain(1.5f);
    for (int k = 1; k < n; ++k) {
        player.invulnerableTimer = 0.0f;
        step(1);
    }
    EXPECT_EQ(player.health, 4);
    EXPECT_EQ(fireballs.size(), 1u);
    player.invulnerableTimer = 0.0f;
    step(1);
    EXPECT_EQ(player.health, 3);
    EXPECT_TRUE(fireballs.empty());
}

TEST_F(EnemyWorld, FireballsLeaveTheCamerasNeighbourhood) {
    playerAt(1000.0f);  // the view's left edge at 840
    // Each starts 1 px short of 480 left of and 800 right of the view's left edge and moves 2 px
    // outward in the step; both are expected gone.
    fireballs.push_back({840.0f - 479.0f, 50.0f, -120.0f, 0.0f, 2, true, 8.0f});
    fireballs.push_back({840.0f + 799.0f, 50.0f, 120.0f, 0.0f, 1, true, 8.0f});
    step(1);
    EXPECT_TRUE(fireballs.empty());
}

// A Shooter on a range-0 orbit stays put and fires its first volley after 1/rate seconds at 160
// px/s for speed class 1. Direction 4 fires up and down, 5 right and left, 2 up; facing left, 9
// fires left and 0 fires right.
TEST_F(EnemyWorld, FiringFollowsRateAndDirection) {
    struct Case {
        int direction, rate;
        bool facingLeft;
        std::vector<std::pair<float, float>> firstVolley;  // velocities
    };
    const Case cases[] = {
        {4, 4, false, {{0.0f, -160.0f}, {0.0f, 160.0f}}},
        {5, 1, false, {{160.0f, 0.0f}, {-160.0f, 0.0f}}},
        {2, 1, false, {{0.0f, -160.0f}}},
        {9, 1, true, {{-160.0f, 0.0f}}},
        {0, 2, true, {{160.0f, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        enemies.clear();
        fireballs.clear();
        EnemySpawn s;
        s.type = 12;
        s.pattern = 8;
        s.range = 0.0f;
        s.x = 1000.0f;
        s.y = 186.0f;
        s.firesFireballs = true;
        s.fireballSpeedClass = 1;
        s.fireballsPerSecond = c.rate;
        s.fireballDirection = c.direction;
        enemies.push_back(makeEnemy(s));
        enemies[0].spawning = false;
        enemies[0].vx = c.facingLeft ? -10.0f : 10.0f;
        playerAt(1200.0f);
        // n is the number of steps a fireTimer of 1/rate takes to run out; nothing is fired one
        // step earlier.
        const int n = stepsToDrain(1.0f / static_cast<float>(c.rate));
        step(n - 1);
        EXPECT_TRUE(fireballs.empty());
        step(1);
        ASSERT_EQ(fireballs.size(), c.firstVolley.size());
        for (size_t k = 0; k < fireballs.size(); ++k) {
            EXPECT_FLOAT_EQ(fireballs[k].vx, c.firstVolley[k].first);
            EXPECT_FLOAT_EQ(fireballs[k].vy, c.firstVolley[k].second);
            // Fired from the centre, then moved once by the fireball step.
            EXPECT_FLOAT_EQ(fireballs[k].x, 1006.0f + fireballs[k].vx * kDt);
            EXPECT_FLOAT_EQ(fireballs[k].y, 193.0f + fireballs[k].vy * kDt);
            EXPECT_FLOAT_EQ(fireballs[k].life, 8.0f - kDt);
        }
    }
    // The up shot from (1006, 193) is logged twice: once for direction 4 and once for direction 2.
    EXPECT_EQ(log.count("E0 T12 [Shooter] fired fireball vx=0 vy=-160 at (1006,193) pool=1"), 2);
}

// Direction 6 picks a direction with gameRand() % 6; replaying the reset sequence predicts that
// pick, assuming it is the first draw after the reset, and picks 4 or 5 give two fireballs.
TEST_F(EnemyWorld, RandomDirectionDrawsOncePerVolley) {
    Enemy& e = place(12, 8, 1000.0f, 0.0f);
    e.firesFireballs = true;
    e.fireballDirection = 6;
    e.fireballsPerSecond = 10;
    e.fireTimer = 0.0f;
    playerAt(1200.0f);
    gameRandReset();
    step(1);
    gameRandReset();
    const int expected = gameRand() % 6;
    const size_t volley = (expected == 4 || expected == 5) ? 2u : 1u;
    EXPECT_EQ(fireballs.size(), volley);
}

// While the player stays within 200 px, the dormant Hound waits in place and does no harm. Moving
// the player to 1300 activates it: it appears 200 px behind the player, at 1100, then runs two
// cycles, so it appears three times in all and turns back before reaching the player.
TEST_F(EnemyWorld, HoundWaitsNearThePlayerThenAttacksInCycles) {
    Enemy& h = place(19, 0, 1000.0f, 1000.0f);
    h.houndCycles = h.cyclesLeft = 2;
    playerAt(1150.0f);
    step(600);  // ten seconds with the player within 200 px
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0].x, 1000.0f);
    EXPECT_FALSE(enemies[0].chasing);
    EXPECT_EQ(player.health, 5);

    playerAt(1300.0f);
    int appearances = 0;
    bool wasSpawning = false;
    int steps = 0;
    // A minute of steps caps the loop in case the Hound never leaves.
    while (!enemies.empty() && steps < 60 * 60) {
        step(1);
        ++steps;
        if (!enemies.empty()) {
            const Enemy& e = enemies[0];
            if (e.spawning && !wasSpawning) {
                ++appearances;
                EXPECT_EQ(e.x, 1100.0f);  // 20 tiles behind the player
            }
            wasSpawning = e.spawning;
            EXPECT_LT(e.x + e.width / 2.0f, 1300.0f + 5.0f - 47.0f);  // turns 50 px short
        }
        player.invulnerableTimer = 0.0f;
    }
    EXPECT_TRUE(enemies.empty());
    EXPECT_EQ(appearances, 3);
    EXPECT_EQ(log.count("T19 activated — 2 cycles, spawning 20 tiles behind at (1100,188)"), 1);
    EXPECT_EQ(log.count("T19 cycle start"), 2);
    EXPECT_EQ(log.count("T19 retreat complete"), 3);
    EXPECT_EQ(log.count("T19 all cycles done — gone"), 1);
}

// The Shadow reappears 40 px on the side it came from, 1460 for a player at 1500, snaps five times
// and then despawns for good.
TEST_F(EnemyWorld, ShadowSnapsFiveTimesThenLeavesForGood) {
    Enemy& s = place(15, 9, 500.0f);
    (void)s;
    playerAt(1500.0f);
    int lastSnaps = 0;
    int steps = 0;
    while (!enemies.empty() && steps < 60 * 60) {
        step(1);
        ++steps;
        if (enemies.empty()) break;
        const Enemy& e = enemies[0];
        if (e.snaps > lastSnaps) {
            EXPECT_EQ(e.x, 1460.0f);  // 40 px on the side it came from
            EXPECT_TRUE(e.spawning);
            lastSnaps = e.snaps;
        }
    }
    EXPECT_TRUE(enemies.empty());
    EXPECT_EQ(lastSnaps, 5);
    EXPECT_EQ(log.count("T15[Shadow] snap "), 5);
    EXPECT_EQ(log.count("  E0 T15[Shadow] 5 snaps done — despawning permanently"), 1);
    // Five waits of 5 s, five appearances of 1 s, the last wait and the portal.
    EXPECT_NEAR(steps * kDt, 6 * 5.0f + 5 * 1.0f + 1.0f, 0.2f);
}

// The Shell chases from 300 to the player at 500 within 4 s, stores targetX 500, then patrols 50
// px either side, with 2 px of slack.
TEST_F(EnemyWorld, ShellChasesThenPatrolsWhereItCaughtUp) {
    Enemy& s = place(1, 0, 300.0f, 2000.0f);
    (void)s;
    playerAt(500.0f);
    step(240);
    ASSERT_FALSE(enemies[0].chasing);
    EXPECT_EQ(enemies[0].targetX, 500.0f);
    EXPECT_EQ(log.count("T1[Shell] reached player at x=500 — patrolling ±5 tiles"), 1);
    float lo = 1e9f, hi = -1e9f;
    for (int k = 0; k < 600; ++k) {
        player.invulnerableTimer = 0.0f;
        step(1);
        lo = std::min(lo, enemies[0].x);
        hi = std::max(hi, enemies[0].x);
    }
    EXPECT_GE(lo, 500.0f - 50.0f - 2.0f);
    EXPECT_LE(hi, 500.0f + 50.0f + 2.0f);
    EXPECT_LT(lo, 460.0f);
    EXPECT_GT(hi, 540.0f);

    playerAt(700.0f);  // more than 60 px away: the chase resumes
    step(1);
    EXPECT_TRUE(enemies[0].chasing);
    // Once when it first woke up (a new Shell chases at once), once now.
    EXPECT_EQ(log.count("T1[Shell] player moved — resuming chase"), 2);
}

// The snapshot is logged on the step its timer reaches 10 s; dist_to_player is 1100 - 1000 = 100,
// and [FB] appears for an enemy set to fire fireballs.
TEST_F(EnemyWorld, SnapshotEveryTenSeconds) {
    Enemy& h = place(19, 0, 1000.0f);
    h.firesFireballs = true;
    playerAt(1100.0f);
    const int n = stepsToReach(10.0f);
    step(n - 1);
    EXPECT_EQ(log.count("--- Enemy state snapshot"), 0);
    step(1);
    EXPECT_EQ(log.count("--- Enemy state snapshot (1 active) ---"), 1);
    EXPECT_EQ(log.count("  E00 T19[Hell Hound] ACTIVE pos=(1000,188) hp=2/2 pat=0 vx=0 dist_to_player=100 [FB]"),
              1);
}
