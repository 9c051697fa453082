/*
 * Exercises the lava vents, lava fireballs, lava zones and moving platforms by calling their free
 * update functions directly on a fixture's tile map, player and hazard containers. The last test
 * instead loads a stage file through a headless GameState. Each test steps at a fixed 1/60 s and
 * checks positions, health, timers and counts against numbers worked out from the speeds and sizes
 * it sets. The hit cooldowns shared between hazards and the game's random generator are global, so
 * the fixture resets both before every test to keep spawns and cooldowns repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "core/Enemies.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/Hazards.h"
#include "core/Player.h"
#include "core/TileMap.h"
#include "tests/support/Headless.h"

namespace {

// One frame at 60 Hz: 60 steps make one second, so a time like 95/30 s is about 190 steps.
constexpr float kDt = 1.0f / 60.0f;

class Hazards : public ::testing::Test {
protected:
    // Shared hit timers and the random generator outlive a test; without these resets the lava
    // zone cooldown checked below and the fireball spawn timing would depend on which tests ran
    // before.
    void SetUp() override {
        resetSharedHitTimers();
        gameRandReset();
    }

    // Steps only the lava fireball update, carrying spawnTimer from call to call, so n calls cover
    // n/60 s of vent activity.
    void stepLava(int n = 1) {
        for (int k = 0; k < n; ++k) updateLavaFireballs(fireballs, spawnTimer, vents, player, *map, kDt);
    }

    // Tiles are indexed [row][column], and the tests place hazards for 10 px tiles, e.g. column
    // 199 covers x 1990..2000.
    std::unique_ptr<TileMap> map = std::make_unique<TileMap>();
    // The player's box spans x 2000..2010 and y 100..118 here (10 wide, 18 tall), and its health
    // starts at 5.
    Player player{2000.0f, 100.0f};
    std::vector<LavaFireball> fireballs;
    std::vector<LavaVent> vents;
    float spawnTimer = 0.0f;
};

// Builds a zone definition and returns its runtime state from makeLavaZoneState; the tests read
// active, fill and phase from that state.
LavaZoneState zone(std::vector<LavaPoint> points, float flowSpeed, bool dormant = false) {
    LavaZone z;
    z.points = std::move(points);
    z.flowSpeed = flowSpeed;
    z.dormant = dormant;
    return makeLavaZoneState(z);
}

}  // namespace

// Vents come out sorted by row, then by column: row 12 before row 30, and in row 30 column 2
// before 7, whatever order the cells were set in. The cell set to 1 is not gathered.
TEST_F(Hazards, LavaVentsAreGatheredRowByRow) {
    map->tiles[30][7] = 6;
    map->tiles[12][400] = 6;
    map->tiles[30][2] = 6;
    map->tiles[13][5] = 1;
    const std::vector<LavaVent> v = gatherLavaVents(*map);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].col, 400);
    EXPECT_EQ(v[0].row, 12);
    EXPECT_EQ(v[1].col, 2);
    EXPECT_EQ(v[2].col, 7);
}

// With no vents at all, ten seconds of steps spawn nothing.
TEST_F(Hazards, NoLavaNoFireballs) {
    stepLava(600);
    EXPECT_TRUE(fireballs.empty());
}

// A full row gives one vent per column, far more than the cap; every step must stay at or below
// 32, and the cap must actually be reached within ten seconds.
TEST_F(Hazards, NeverMoreThan32LavaFireballs) {
    for (int c = 0; c < kStageCols; ++c) map->tiles[100][c] = 6;
    vents = gatherLavaVents(*map);
    size_t most = 0;
    for (int k = 0; k < 600; ++k) {
        stepLava();
        most = std::max(most, fireballs.size());
        ASSERT_LE(fireballs.size(), 32u);
    }
    EXPECT_EQ(most, 32u);
}

// One vent in column 50 spawns at x 505, the middle of that column with 10 px tiles; the loop
// follows that one fireball until it disappears.
TEST_F(Hazards, LavaFireballRisesAbout47PxAndDiesStillRising) {
    map->tiles[100][50] = 6;
    vents = gatherLavaVents(*map);
    while (fireballs.empty()) stepLava();
    ASSERT_EQ(fireballs.size(), 1u);
    const float startY = 998.0f;
    EXPECT_EQ(fireballs[0].x, 505.0f);
    float lastY = fireballs[0].y, lastVy = 0.0f;
    int steps = 1;
    // The x check stops the trace if another fireball ever sits at index 0, and the 60-step limit
    // ends it if this one never dies.
    while (!fireballs.empty() && fireballs[0].x == 505.0f && steps < 60) {
        lastY = fireballs[0].y;
        lastVy = fireballs[0].vy;
        // Keep later spawns out of the picture.
        spawnTimer = -100.0f;
        stepLava();
        ++steps;
    }
    EXPECT_TRUE(fireballs.empty());
    // Expected: about 47 px of rise, still moving up at the end, and a life of 8/15 s, i.e. 32
    // steps, give or take two.
    EXPECT_NEAR(startY - lastY, 47.0f, 2.0f);
    EXPECT_LT(lastVy, 0.0f);
    EXPECT_NEAR(steps * kDt, 8.0f / 15.0f, 2.0f * kDt);
}

TEST_F(Hazards, StandingOnLavaCostsOneHit) {
    // Row 20 over columns 190..209 puts the lava's top edge at y 200 across x 1900..2100, under
    // the player at x 1995..2005.
    for (int c = 190; c < 210; ++c) map->tiles[20][c] = 6;
    player.x = 1995.0f;
    // 182 + 18 = 200.
    player.y = 182.0f;  // feet exactly on the lava's top edge
    stepLava(1);
    EXPECT_EQ(player.health, 4);
    stepLava(30);  // the player's invulnerability spares the next updates
    EXPECT_EQ(player.health, 4);

    player.y = 181.0f;  // a pixel above it: no contact
    // Invulnerability is cleared, so only the missing contact can explain the unchanged health.
    player.invulnerableTimer = 0.0f;
    stepLava(1);
    EXPECT_EQ(player.health, 4);
}

TEST_F(Hazards, LavaFireballHitsOnceAndGoes) {
    // Both fireballs overlap the player; one step must cost a single hit and remove both, the
    // second despite the invulnerability the first left.
    fireballs.push_back({2005.0f, 110.0f, 0.0f, -120.0f, 0.0f, 8.0f / 15.0f, 20.0f, true, 4, 0});
    fireballs.push_back({2005.0f, 112.0f, 0.0f, -120.0f, 0.0f, 8.0f / 15.0f, 20.0f, true, 4, 0});
    stepLava(1);
    EXPECT_EQ(player.health, 4);  // two touches, and the invulnerability after the first
    EXPECT_TRUE(fireballs.empty());
}

TEST_F(Hazards, DormantLavaZoneStaysStill) {
    // The path runs through the player at y 110, so any flow would hurt; dormant, the zone stays
    // inactive with fill and phase at 0 for ten seconds.
    std::vector<LavaZoneState> zones = {zone({{1990.0f, 110.0f}, {2100.0f, 110.0f}}, 30.0f, true)};
    EXPECT_FALSE(zones[0].active);
    for (int k = 0; k < 600; ++k) updateLavaZones(zones, player, kDt);
    EXPECT_EQ(zones[0].fill, 0.0f);
    EXPECT_EQ(zones[0].phase, 0.0f);
    EXPECT_EQ(player.health, 5);
}

TEST_F(Hazards, LavaZoneFloodsItsPathAndStaysWithinBounds) {
    struct Case {
        float flowSpeed;
        std::vector<LavaPoint> points;
        float seconds;
        float wantFill;
    };
    // fill is the flowed distance over the path's length, held in 0..1. 30 px/s for 5 s over 300
    // px gives 0.5; two steps past 10 s hold at 1; a huge speed fills in one step; a negative
    // speed stays at 0; repeated points add no length, so the five-point path is still 300 px and
    // gives 0.5.
    const Case cases[] = {
        {30.0f, {{0, 500}, {300, 500}}, 5.0f, 0.5f},
        {30.0f, {{0, 500}, {300, 500}}, 10.0f + 2 * kDt, 1.0f},
        {1.0e9f, {{0, 500}, {100, 500}}, kDt, 1.0f},
        {-50.0f, {{0, 500}, {100, 500}}, 1.0f, 0.0f},
        {30.0f, {{0, 500}, {0, 500}, {150, 500}, {150, 500}, {300, 500}}, 5.0f, 0.5f},
        {30.0f, {{40, 40}, {40, 40}}, 1.0f, 1.0f},  // no length at all: counts as 1 px
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flowSpeed);
        std::vector<LavaZoneState> zones = {zone(c.points, c.flowSpeed)};
        // lround rather than truncation, since seconds / kDt in float can land just below a whole
        // number of steps.
        const int n = static_cast<int>(std::lround(c.seconds / kDt));
        for (int k = 0; k < n; ++k) {
            updateLavaZones(zones, player, kDt);
            ASSERT_GE(zones[0].fill, 0.0f);
            ASSERT_LE(zones[0].fill, 1.0f);
            // phase stays within one turn, 2π ≈ 6.2832.
            ASSERT_LE(zones[0].phase, 6.2832f);
        }
        EXPECT_NEAR(zones[0].fill, c.wantFill, 0.01f);
    }
}

TEST_F(Hazards, LavaZoneHurtsOnlyWhereFloodedWithOneSharedCooldown) {
    // Two zones along y 110 from x 1900 to the right; the player stands at
    // x 2000..2010, y 100..118.
    std::vector<LavaZoneState> zones = {zone({{1900.0f, 110.0f}, {2200.0f, 110.0f}}, 30.0f),
                                        zone({{1900.0f, 112.0f}, {1900.0f, 112.0f}, {2200.0f, 112.0f}}, 30.0f)};
    // The flood reaches x 2000 - 5 after about 95/30 s; not before.
    int steps = 0;
    // Counts steps until the first hit: 95 px of flow at 30 px/s is about 3.17 s, or 190 steps;
    // the 600-step cap ends the loop if no hit comes.
    while (player.health == 5 && steps < 600) {
        updateLavaZones(zones, player, kDt);
        ++steps;
    }
    EXPECT_EQ(player.health, 4);
    EXPECT_NEAR(steps * kDt, 95.0f / 30.0f, 0.05f);
    // The hit starts the 1.5 s cooldown that both zones share.
    EXPECT_FLOAT_EQ(sharedHitTimers().lavaZone, 1.5f);
    // Clearing invulnerability each step leaves the shared cooldown as the only thing holding
    // damage back: after 60 steps 0.5 s of it remains; 40 more steps, 1.67 s in all, pass it and
    // the next hit lands.
    for (int k = 0; k < 60; ++k) {
        player.invulnerableTimer = 0.0f;
        updateLavaZones(zones, player, kDt);
    }
    EXPECT_EQ(player.health, 4);  // both zones wait on the same cooldown
    for (int k = 0; k < 40; ++k) {
        player.invulnerableTimer = 0.0f;
        updateLavaZones(zones, player, kDt);
    }
    EXPECT_EQ(player.health, 3);
}

TEST_F(Hazards, PlatformTravelTimesAndStillPaths) {
    MovingPlatformDef still;
    still.x0 = still.x1 = 100.0f;
    still.y0 = still.y1 = 50.0f;
    MovingPlatformDef shuttle;
    shuttle.x0 = 300.0f;
    shuttle.x1 = 400.0f;
    shuttle.y0 = shuttle.y1 = 80.0f;
    shuttle.speed = 30.0f;
    MovingPlatformDef fromB = shuttle;
    fromB.startAtPointA = false;
    MovingPlatformDef diagonal = shuttle;  // 60 across and 80 down: 100 px along its path
    diagonal.x1 = 360.0f;
    diagonal.y1 = 160.0f;
    std::vector<MovingPlatform> ps = {makeMovingPlatform(still), makeMovingPlatform(shuttle),
                                      makeMovingPlatform(fromB), makeMovingPlatform(diagonal)};
    // Starting at B means t begins at 1 and the position at x1.
    EXPECT_EQ(ps[2].t, 1.0f);
    EXPECT_EQ(ps[2].x, 400.0f);

    // Steps from A to B, summing t the way the platform does.
    int oneWay = 0;
    // t grows by speed / length × direction × dt per step, 30/100/60 = 0.005, so about 200 steps
    // or 3.33 s; the float sum finds the exact step on which t reaches 1.
    for (float t = 0.0f; t < 1.0f; t += 30.0f / 100.0f * 1.0f * kDt) ++oneWay;
    EXPECT_NEAR(oneWay * kDt, 100.0f / 30.0f, 2.0f * kDt);

    updateMovingPlatforms(ps, player, kDt);
    // The velocity is the step's move per second, along the path.
    EXPECT_NEAR(ps[1].vx, 30.0f, 0.01f);
    EXPECT_EQ(ps[1].vy, 0.0f);
    // The diagonal's unit direction is (60, 80) / 100, so 30 px/s gives 18 across and 24 down.
    EXPECT_NEAR(ps[3].vx, 18.0f, 0.01f);
    EXPECT_NEAR(ps[3].vy, 24.0f, 0.01f);
    // Up to one step short of oneWay, the shuttles are still heading for B; the next update lands
    // exactly on B and reverses direction.
    for (int k = 1; k < oneWay - 1; ++k) updateMovingPlatforms(ps, player, kDt);
    EXPECT_GT(ps[1].direction, 0.0f);
    EXPECT_GT(ps[3].direction, 0.0f);
    updateMovingPlatforms(ps, player, kDt);
    EXPECT_LT(ps[1].direction, 0.0f);
    EXPECT_LT(ps[3].direction, 0.0f);
    EXPECT_EQ(ps[1].x, 400.0f);
    EXPECT_EQ(ps[3].x, 360.0f);
    EXPECT_EQ(ps[3].y, 160.0f);
    EXPECT_LT(ps[2].x, 301.0f);  // the one from B went the other way
    EXPECT_EQ(ps[0].x, 100.0f);
    EXPECT_EQ(ps[0].y, 50.0f);
    // The step after the turn heads back toward A, so the velocities flip sign.
    updateMovingPlatforms(ps, player, kDt);
    EXPECT_NEAR(ps[1].vx, -30.0f, 0.01f);
    EXPECT_NEAR(ps[3].vy, -24.0f, 0.01f);
}

TEST_F(Hazards, PlatformCarriesFeetFromTwoAboveToFourBelowItsTop) {
    MovingPlatformDef def;
    def.x0 = 1980.0f;
    def.x1 = 2080.0f;
    def.y0 = def.y1 = 150.0f;
    // Feet offsets from the platform's top at y 150: -2 to +4 inclusive are carried, and half a
    // pixel beyond either end is not.
    const std::pair<float, bool> cases[] = {{-2.5f, false}, {-2.0f, true}, {4.0f, true}, {4.5f, false}};
    for (const auto& [feet, carried] : cases) {
        std::vector<MovingPlatform> ps = {makeMovingPlatform(def)};
        player.x = 1990.0f;
        player.y = 150.0f + feet - 18.0f;  // feet this far below the platform's top
        player.vy = 0.0f;
        updateMovingPlatforms(ps, player, kDt);
        EXPECT_EQ(ps[0].carrying, carried) << feet;
        // A carried player is snapped onto the top: 150 - 18 = 132. Any other player keeps its y.
        EXPECT_EQ(player.y, carried ? 132.0f : 150.0f + feet - 18.0f) << feet;
    }
}

TEST_F(Hazards, RisingPlayerPassesUpThroughAPlatform) {
    MovingPlatformDef def;
    def.x0 = def.x1 = 1990.0f;
    def.y0 = 150.0f;
    def.y1 = 160.0f;
    std::vector<MovingPlatform> ps = {makeMovingPlatform(def)};
    player.x = 1995.0f;
    // Feet 2 px below the top lie inside the carry window, but the upward vy keeps the player from
    // being caught.
    player.y = 150.0f - 18.0f + 2.0f;
    player.vy = -100.0f;
    updateMovingPlatforms(ps, player, kDt);
    EXPECT_FALSE(ps[0].carrying);
    EXPECT_EQ(player.vy, -100.0f);
}

TEST_F(Hazards, RiderStaysOnTopAndShowsStanding) {
    MovingPlatformDef def;
    def.x0 = 1980.0f;
    def.x1 = 2080.0f;
    def.y0 = def.y1 = 150.0f;
    std::vector<MovingPlatform> ps = {makeMovingPlatform(def)};
    player.x = 1990.0f;
    player.y = 132.0f;
    struct Case {
        PlayerInput input;
        float vx;
        PlayerState want;
    };
    // The state comes from input and horizontal speed: no input with vx 0 is Idle, vx 70 is Walk,
    // run at 140 is Run, and down is Crouch.
    PlayerInput none, run, down;
    run.run = true;
    down.down = true;
    const Case cases[] = {{none, 0.0f, PlayerState::Idle},
                          {none, 70.0f, PlayerState::Walk},
                          {run, 140.0f, PlayerState::Run},
                          {down, 40.0f, PlayerState::Crouch}};
    for (const Case& c : cases) {
        updateMovingPlatforms(ps, player, kDt);
        ASSERT_TRUE(ps[0].carrying);
        // What the player's own update leaves: sunk a little, falling.
        player.vx = c.vx;
        player.vy = 500.0f * kDt;
        player.y += player.vy * kDt;
        player.onGround = false;
        player.state = PlayerState::Fall;
        // holdRiderOnPlatforms undoes the sink: y goes back to the top minus 18, vy to 0, onGround
        // is set, and a state is chosen for the case.
        holdRiderOnPlatforms(ps, player, c.input, *map);
        EXPECT_EQ(player.state, c.want);
        EXPECT_TRUE(player.onGround);
        EXPECT_EQ(player.y, ps[0].y - 18.0f);
        EXPECT_EQ(player.vy, 0.0f);
    }
    // Crouching beside a cover block on the way is hiding.
    auto grid = std::make_unique<TileGrid>(map->tiles);
    (*grid)[13][static_cast<int>(player.x) / 10 + 1] = 3;
    map->load(*grid);
    updateMovingPlatforms(ps, player, kDt);
    player.state = PlayerState::Fall;
    holdRiderOnPlatforms(ps, player, down, *map);
    EXPECT_EQ(player.state, PlayerState::Hidden);

    // Jumping off: rising, he is left alone.
    updateMovingPlatforms(ps, player, kDt);
    // A rising player is not held, so the jump's vy and state survive.
    player.vy = -320.0f;
    player.state = PlayerState::Jump;
    holdRiderOnPlatforms(ps, player, none, *map);
    EXPECT_EQ(player.state, PlayerState::Jump);
    EXPECT_EQ(player.vy, -320.0f);
}
TEST_F(Hazards, PlayerStepsOnARidingPlatformAndJumpsOff) {
    // Platform at y 150 shuttling right; no tiles anywhere near.
    MovingPlatformDef def;
    def.x0 = 1980.0f;
    def.x1 = 2080.0f;
    def.y0 = def.y1 = 150.0f;
    def.speed = 30.0f;
    std::vector<MovingPlatform> ps = {makeMovingPlatform(def)};
    // Starting 12 px above standing height, the player falls onto the platform through its own
    // update; 30 steps give it time to land.
    player = Player(1990.0f, 120.0f);  // drops onto it
    PlayerInput idle;
    auto step = [&](const PlayerInput& in) {
        updateMovingPlatforms(ps, player, kDt);
        player.update(kDt, in, *map);
        holdRiderOnPlatforms(ps, player, in, *map);
    };
    for (int k = 0; k < 30; ++k) step(idle);
    ASSERT_TRUE(ps[0].carrying);
    // The gap to the platform must stay the same while the platform moves, which shows the player
    // is carried rather than left behind.
    const float offset = player.x - ps[0].x;
    for (int k = 0; k < 60; ++k) step(idle);
    ASSERT_TRUE(ps[0].carrying);
    EXPECT_EQ(player.y, 132.0f);
    EXPECT_EQ(player.state, PlayerState::Idle);
    EXPECT_NEAR(player.x - ps[0].x, offset, 0.01f);  // carried along, 30 px in those 2 s

    PlayerInput jump;
    // jumpPressed is cleared after the first step, and only jumpHeld stays on, as when the key is
    // kept down.
    jump.jumpPressed = jump.jumpHeld = true;
    step(jump);
    EXPECT_LT(player.vy, -300.0f);
    EXPECT_EQ(player.state, PlayerState::Jump);
    jump.jumpPressed = false;
    float top = player.y;
    for (int k = 0; k < 20; ++k) {
        step(jump);
        EXPECT_FALSE(ps[0].carrying) << k;
        top = std::min(top, player.y);
    }
    // Within 20 steps the peak must rise more than 60 px above standing height, and the platform
    // must never catch the rising player.
    EXPECT_LT(top, 132.0f - 60.0f);
}

TEST(HazardsInGame, StageLoadListsTheLavaTilesThatThrowFireballs) {
    testsupport::TempWorkDir dir;
    std::string text = "# Drevin Level File v1\nMAP\n";
    // Row 25 has 'L' at columns 10..15 and 20, and row 10 has one at column 4: eight cells in all,
    // listed with row 10 first.
    for (int r = 0; r < 30; ++r) text += r == 25 ? "SSSSSSSSSSLLLLLLSSSSL\n" : r == 10 ? "____L\n" : "_\n";
    text += "END_MAP\n";
    testsupport::writeFile(dir.path / "data" / "1-1.dat", text);
    testsupport::HeadlessWindow window;
    GameState game{window.window, window.renderer};
    // loadStage(0) reads the data/1-1.dat that the test has just written into the work dir.
    game.loadStage(0);
    ASSERT_EQ(game.lavaVents.size(), 8u);
    EXPECT_EQ(game.lavaVents[0].col, 4);
    EXPECT_EQ(game.lavaVents[0].row, 10);
    EXPECT_EQ(game.lavaVents[7].col, 20);
    // The generator is reset after loading so the spawn draws start fresh; at least one fireball
    // must appear within ten seconds.
    gameRandReset();
    for (int k = 0; k < 600 && game.lavaFireballs.empty(); ++k) game.updateLavaFireballs(kDt);
    EXPECT_FALSE(game.lavaFireballs.empty());
}
