#include <gtest/gtest.h>

#include <vector>

#include "core/Demon.h"
#include "core/GameState.h"
#include "core/Player.h"
#include "core/TileMap.h"

namespace {

// Steps a phase timer the way the demon sums it and returns how many updates
// it takes to reach `duration`.
int stepsToReach(float duration) {
    float t = 0.0f;
    int n = 0;
    while (!(t >= duration)) {
        t += kStep;
        ++n;
    }
    return n;
}

// Updates until the phase changes; returns the number of updates taken.
int updatesInPhase(Demon& demon, Player& player, const TileMap& map) {
    const DemonPhase start = demon.phase;
    int n = 0;
    while (demon.phase == start && n < 100000) {
        demon.update(kStep, player, map);
        ++n;
    }
    return n;
}

// Calls the demon and runs it through WARNING and ARRIVAL into SCANNING.
void startScanning(Demon& demon, Player& player, const TileMap& map) {
    demon.trigger();
    updatesInPhase(demon, player, map);
    updatesInPhase(demon, player, map);
}

}  // namespace

TEST(Demon, EveryPhaseTakesItsLength) {
    Demon demon(1234u);
    Player player(-500.0f, -500.0f);  // nowhere near the beam
    TileMap map;
    const float idle = demon.idleTime;
    EXPECT_EQ(updatesInPhase(demon, player, map), stepsToReach(idle));
    const struct {
        DemonPhase phase;
        float seconds;
    } cycle[] = {{DEMON_WARNING, 5.0f},   {DEMON_ARRIVAL, 3.0f}, {DEMON_SCANNING, 12.0f},
                 {DEMON_DEPARTING, 2.0f}, {DEMON_POST, 10.0f}};
    for (const auto& step : cycle) {
        ASSERT_EQ(demon.phase, step.phase);
        EXPECT_EQ(updatesInPhase(demon, player, map), stepsToReach(step.seconds)) << static_cast<int>(step.phase);
    }
    EXPECT_EQ(demon.phase, DEMON_IDLE);
    EXPECT_GE(demon.idleTime, 18.0f);
    EXPECT_LT(demon.idleTime, 30.0f);
}

TEST(Demon, SameSeedRollsTheSameWaits) {
    Demon a(77u), b(77u), c(78u);
    EXPECT_EQ(a.idleTime, b.idleTime);
    EXPECT_NE(a.idleTime, c.idleTime);
    a.setInterval(10.0f);
    b.setInterval(10.0f);
    EXPECT_EQ(a.idleTime, b.idleTime);
    EXPECT_GE(a.idleTime, 8.5f);
    EXPECT_LT(a.idleTime, 11.5f);
}

TEST(Demon, ResetRollsFromTheStartUpRangeWhateverTheInterval) {
    Demon demon(5u);
    demon.setInterval(6.0f);  // 5.1 would be below the floor: 5..6.9
    EXPECT_FLOAT_EQ(demon.idleMin, 5.1f);
    EXPECT_FLOAT_EQ(demon.idleMax, 6.9f);
    for (int i = 0; i < 50; ++i) {
        demon.reset();
        EXPECT_GE(demon.idleTime, 18.0f);
        EXPECT_LT(demon.idleTime, 30.0f);
    }
    demon.setInterval(2.0f);
    EXPECT_FLOAT_EQ(demon.idleMin, 5.0f);
}

TEST(Demon, TriggerWarnsAtOnceAndLightsFollowThePhase) {
    Demon demon(9u);
    Player player(-500.0f, -500.0f);
    TileMap map;
    demon.trigger();
    EXPECT_EQ(demon.phase, DEMON_WARNING);
    EXPECT_EQ(demon.timer, 0.0f);
    for (int i = 0; i < 150; ++i) demon.update(kStep, player, map);  // halfway through WARNING
    EXPECT_NEAR(demon.edgeLight, 20, 1);
    EXPECT_NEAR(demon.glowLight, 40, 1);
    updatesInPhase(demon, player, map);
    updatesInPhase(demon, player, map);
    ASSERT_EQ(demon.phase, DEMON_SCANNING);
    EXPECT_EQ(demon.edgeLight, 120);
    EXPECT_EQ(demon.glowLight, 220);
    EXPECT_TRUE(demon.beamActive);
}

TEST(Demon, SweepSpeedZeroKeepsTheBeamJustLeftOfTheScreen) {
    Demon demon(3u);
    Player player(0.0f, 100.0f);
    TileMap map;
    demon.setScanSpeed(0.0f);
    startScanning(demon, player, map);
    ASSERT_EQ(demon.phase, DEMON_SCANNING);
    updatesInPhase(demon, player, map);
    EXPECT_EQ(demon.beamX, -14.0f);
    EXPECT_EQ(player.health, 5);
}

namespace {

// Runs a whole sweep past a player standing at x 150 and returns its health.
int healthAfterSweep(bool hiddenBehindDecoration, bool inCoverZone, bool scans = true) {
    Demon demon(11u);
    Player player(150.0f, 100.0f);
    TileMap map;
    if (inCoverZone) {
        map.tiles[11][16] = 3;  // a cover block right beside the player's feet
        map.load(map.tiles);
    }
    demon.scans = scans;
    demon.setScanSpeed(180.0f);
    demon.trigger();
    while (demon.phase != DEMON_DEPARTING) {
        demon.playerHidden = hiddenBehindDecoration;
        demon.cameraX = 0.0f;
        demon.update(kStep, player, map);
    }
    return player.health;
}

}  // namespace

TEST(Demon, BeamHurtsOnlyAPlayerInTheOpen) {
    EXPECT_EQ(healthAfterSweep(false, false), 4);  // one hit: the crossing is shorter than the 3 s of invulnerability
    EXPECT_EQ(healthAfterSweep(true, false), 5);
    EXPECT_EQ(healthAfterSweep(false, true), 5);
    EXPECT_EQ(healthAfterSweep(false, false, false), 5);  // a sweep that only looks
}

TEST(Demon, BeamParkedOnThePlayerHurtsOncePerSecond) {
    Demon demon(4u);
    Player player(150.0f, 100.0f);
    TileMap map;
    demon.setScanSpeed(0.0f);
    startScanning(demon, player, map);
    ASSERT_EQ(demon.phase, DEMON_SCANNING);
    demon.beamX = 148.0f;  // over the player, and it stays there
    // The player's own invulnerability is lifted each update, so only the
    // beam's cooldown spaces the hits.
    std::vector<int> hits;
    for (int k = 0; k < 150; ++k) {
        player.invulnerableTimer = 0.0f;
        const int before = player.health;
        demon.update(kStep, player, map);
        if (player.health < before) hits.push_back(k);
    }
    float cooldown = 1.0f;
    int gap = 0;
    while (cooldown > 0.0f) {
        cooldown -= kStep;
        ++gap;
    }
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], 0);
    EXPECT_EQ(hits[1], gap);
    EXPECT_EQ(hits[2], 2 * gap);
}

TEST(Demon, BeamFollowsTheCamera) {
    Demon demon(2u);
    Player player(2150.0f, 100.0f);  // on screen only for a camera at 2000
    TileMap map;
    demon.setScanSpeed(180.0f);
    demon.trigger();
    while (demon.phase != DEMON_DEPARTING) {
        demon.cameraX = 2000.0f;
        demon.update(kStep, player, map);
    }
    EXPECT_EQ(player.health, 4);
}
