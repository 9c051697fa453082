#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/PlayFixture.h"
#include "tests/RenderTarget.h"

using playtest::flatStage;
using playtest::LogLines;
using playtest::PlayGame;
using playtest::stepsPast;
using playtest::stepsToReach;

// The player lands at (50, 182); its hitbox is x 50..60, y 182..200.
TEST(GamePlay, LastShardOpensThePortalAndEnteringItLoadsTheNextStage) {
    PlayGame g;
    LogLines log;
    g.write(flatStage(""), 1);
    // The portal stands 200 px right of the first shard, on the floor: (255, 190).
    g.load(flatStage("SHARDS_NEEDED 2\nSHARD S1 55 190\nSHARD S2 300 190\n"));
    GameState& game = g.game;
    EXPECT_EQ(game.shardsCollected, 1);  // taken while landing
    EXPECT_EQ(log.count("Shard 1/2"), 1);
    EXPECT_EQ(game.portalState, kPortalClosed);
    ASSERT_FLOAT_EQ(game.portalX, 255.0f);
    ASSERT_FLOAT_EQ(game.portalY, 190.0f);

    game.player.x = 295.0f;
    g.step();
    EXPECT_EQ(game.collectibles.remainingShards(), 0);
    EXPECT_EQ(game.portalState, kPortalClosed);  // the portal updates before the pickups
    g.step();
    EXPECT_EQ(game.portalState, kPortalActivating);
    EXPECT_EQ(log.count("Portal activating"), 1);
    const int opening = stepsPast(0.5f);
    g.step(opening - 1);
    EXPECT_EQ(game.portalState, kPortalActivating);
    g.step();
    EXPECT_EQ(game.portalState, kPortalOpen);
    EXPECT_TRUE(game.portalFlash);
    EXPECT_EQ(log.count("Portal active"), 1);

    game.player.x = 240.0f;  // hitbox 240..250 reaches into the portal's 247..263
    g.step();
    ASSERT_EQ(game.mode, STAGE_COMPLETE);
    EXPECT_TRUE(game.fadingOut);
    EXPECT_TRUE(game.portalPull);
    EXPECT_EQ(log.count("Stage 0 complete \u2014 progress saved"), 1);
    const std::string save = testsupport::readFile("data/duvezu_rede.riv");
    EXPECT_NE(save.find("STAGE 1\n"), std::string::npos);
    EXPECT_NE(save.find("HIGHEST_STAGE 1\n"), std::string::npos);
    EXPECT_NE(save.find("CONTINUES 5\n"), std::string::npos);

    // The pull draws the player toward the portal's centre during the fade.
    const float before = std::fabs(game.player.x + 5.0f - game.portalX);
    g.step(20);
    EXPECT_LT(std::fabs(game.player.x + 5.0f - game.portalX), before);
    EXPECT_EQ(game.mode, STAGE_COMPLETE);

    int n = 0;
    while (game.mode == STAGE_COMPLETE && n < 200) {
        g.step();
        ++n;
    }
    EXPECT_EQ(game.mode, PLAYING);
    EXPECT_EQ(game.stageIndex, 1);
    EXPECT_TRUE(game.countdownActive);
    EXPECT_FALSE(game.portalPull);
    EXPECT_FLOAT_EQ(game.player.x, 50.0f);
}

TEST(GamePlay, ShardsNeededZeroOpensThePortalAtLoad) {
    PlayGame g;
    g.load(flatStage("SHARDS_NEEDED 0\nSHARD S1 300 190\n"));
    EXPECT_EQ(g.game.portalState, kPortalOpen);
    g.step(10);
    EXPECT_EQ(g.game.portalState, kPortalOpen);
    g.game.player.x = 500.0f;  // portal at (500, 190)
    g.step();
    EXPECT_EQ(g.game.mode, STAGE_COMPLETE);
}

TEST(GamePlay, DeathLeadsToTheContinuePromptOrGameOver) {
    const struct {
        int continues;
        uint32_t mode;
    } cases[] = {{1, DIED}, {0, GAME_OVER}};
    for (const auto& c : cases) {
        PlayGame g;
        LogLines log;
        g.load(flatStage(""));
        g.game.continues = c.continues;
        g.game.player.health = 0;
        g.step();
        EXPECT_EQ(g.game.mode, c.mode);
        EXPECT_EQ(g.game.deaths, 1);
        EXPECT_EQ(log.count("Death #1 (continues=" + std::to_string(c.continues) + ")"), 1);
    }
}

TEST(GamePlay, FallingOutOfTheWorldKillsInOneStep) {
    PlayGame g;
    LogLines log;
    g.load(flatStage(""));
    g.game.player.invulnerableTimer = 3.0f;  // no shield against the fall
    g.game.player.x = 1000.0f;               // past the floor's end
    g.game.player.y = 2195.0f;
    g.game.player.vy = 480.0f;
    g.step();
    EXPECT_EQ(g.game.player.health, 0);
    EXPECT_EQ(g.game.mode, DIED);
    EXPECT_EQ(log.count("FALL-OFF at y=2203"), 1);
}

// The status strip always covers the view's bottom 20 rows: a floor on the
// world's last row, and whoever stands on it, must show above the strip.
TEST(GamePlay, AFloorOnTheWorldsLastRowShowsAboveTheStatusStrip) {
    PlayGame g;
    g.load(flatStage("", kStageRows - 1));
    ASSERT_TRUE(g.game.player.onGround);
    ASSERT_EQ(g.game.player.y + kPlayerHeight, 2170.0f);
    g.step(120);  // the camera settles on him
    RenderTarget target{g.window.renderer};
    g.game.renderWorldFrame(0.0f);
    target.read();
    EXPECT_EQ(g.game.camera.y, 2020.0f);
    EXPECT_EQ(static_cast<int>(g.game.player.y + kPlayerHeight - g.game.camera.y), 150);
    // The floor's tiles, clear of the torch's glow, start on view row 150 with
    // their lit top-left corners; below the world the strip lies over no tile.
    for (int x : {150, 200, 250, 300}) {
        EXPECT_EQ(target.at(x, 150), rgb(0xA8, 0x97, 0xB4)) << x;
        EXPECT_NE(target.at(x, 149), rgb(0xA8, 0x97, 0xB4)) << x;
    }
}

TEST(GamePlay, TriggersFireTogetherAndTheLastSpeedWins) {
    PlayGame g;
    // Two timers that run out in the first step, and two position triggers
    // whose areas end exactly on and just short of the player's centre (55, 191).
    g.load(flatStage("DTRIG 0 0 1 0.01 0 1\nDTRIG 0 0 1 0.01 0 3\nDTRIG 105 191 0 0 0 4\nDTRIG 105.5 191 0 0 0 2\n"));
    GameState& game = g.game;
    ASSERT_EQ(game.demonTriggers.size(), 4u);
    game.player.x = 50.0f;
    game.player.y = 182.0f;
    g.step();
    EXPECT_EQ(game.demon.phase, DEMON_WARNING);
    EXPECT_TRUE(game.demonTriggers[0].fired);
    EXPECT_TRUE(game.demonTriggers[1].fired);
    EXPECT_TRUE(game.demonTriggers[2].fired);
    EXPECT_FALSE(game.demonTriggers[3].fired);
    EXPECT_EQ(game.demon.scanSpeed, 180.0f);
    EXPECT_TRUE(game.demon.scans);

    // Triggers wait while the demon is out.
    game.player.x = 55.5f;
    g.step(10);
    EXPECT_FALSE(game.demonTriggers[3].fired);
}

TEST(GamePlay, TriggerLevelSetsTheSweepSpeed) {
    const struct {
        int level;
        float speed;
        bool scans;
    } cases[] = {
        {-1, 0.0f, false}, {0, 0.0f, false},  {1, 22.0f, true},  {2, 45.0f, true},
        {3, 90.0f, true},  {4, 180.0f, true}, {9, 180.0f, true},
    };
    for (const auto& c : cases) {
        PlayGame g;
        g.load(flatStage("DTRIG 0 0 1 0.01 0 " + std::to_string(c.level) + "\n"));
        g.step();
        ASSERT_EQ(g.game.demon.phase, DEMON_WARNING) << c.level;
        EXPECT_EQ(g.game.demon.scanSpeed, c.speed) << c.level;
        EXPECT_EQ(g.game.demon.scans, c.scans) << c.level;
    }
}

namespace {

struct CoverCase {
    const char* name;
    std::string records;
    std::vector<std::string> rowsAbove;
    bool crouch;
    int health;
};

}  // namespace

TEST(GamePlay, TheBeamMissesAPlayerInCover) {
    const CoverCase cases[] = {
        {"crouched behind a rock", "DECO rock 55 200 1\n", {}, true, 5},
        {"crouched behind a bone pile", "DECO bone_pile 62 200 0\n", {}, true, 5},
        {"standing behind a rock", "DECO rock 55 200 1\n", {}, false, 4},
        {"crouched behind a torch", "DECO torch 55 200 1\n", {}, true, 4},
        {"crouched in the open", "", {}, true, 4},
        {"standing in a cover zone", "", {"______C"}, false, 5},
    };
    for (const CoverCase& c : cases) {
        PlayGame g;
        LogLines log;
        // A timer that calls the demon at once, sweeping at the fastest level.
        g.load(flatStage("DEMON_SCANS 1\nDTRIG 0 0 1 0.01 0 4\n" + c.records, 20, 80, c.rowsAbove));
        GameState& game = g.game;
        ASSERT_EQ(game.player.health, 5) << c.name;
        game.frameInput.down = c.crouch;
        bool ducked = false, hiddenSeen = false;
        int n = 0;
        while (game.demon.phase != DEMON_DEPARTING && n < 2000) {
            g.step();
            ducked = ducked || game.demonMusicDucked;
            hiddenSeen = hiddenSeen || game.playerHidden;
            ++n;
        }
        ASSERT_EQ(game.demon.phase, DEMON_DEPARTING) << c.name;
        EXPECT_EQ(game.player.health, c.health) << c.name;
        EXPECT_EQ(hiddenSeen, c.crouch && c.health == 5) << c.name;
        EXPECT_TRUE(ducked) << c.name;
        EXPECT_FALSE(game.demonMusicDucked) << c.name;
        EXPECT_EQ(log.count("Demon \u2192 WARNING: ducking music to 25%"), 1) << c.name;
        EXPECT_EQ(log.count("Demon \u2192 ARRIVAL"), 1) << c.name;
        EXPECT_EQ(log.count("Demon \u2192 DEPARTING: restoring music"), 1) << c.name;
    }
}

TEST(GamePlay, CoverBoxIsTwentyPxSquareStandingOnTheDecorationsPoint) {
    PlayGame g;
    g.load(flatStage("DEMON_ENABLED 1\n"));
    GameState& game = g.game;
    // The player crouches at x 50..60; standing, his body spans y 182..200.
    const struct {
        const char* kind;
        float x, y;
        bool hidden;
    } cases[] = {
        {"rock", 55.0f, 200.0f, true},
        {"rock_large", 55.0f, 200.0f, true},
        {"stalactite", 55.0f, 200.0f, true},
        {"stalagmite", 55.0f, 200.0f, true},
        {"bone_pile", 55.0f, 200.0f, true},
        {"torch", 55.0f, 200.0f, false},
        {"rock", 40.0f, 200.0f, false},  // the box's right edge touches his left
        {"rock", 40.5f, 200.0f, true},
        {"rock", 70.0f, 200.0f, false},
        {"rock", 69.5f, 200.0f, true},
        {"rock", 55.0f, 182.0f, false},  // the box's bottom touches his head
        {"rock", 55.0f, 182.5f, true},   // above the crouched hitbox: the standing body counts
        {"rock", 55.0f, 220.0f, false},
        {"rock", 55.0f, 219.5f, true},
    };
    game.frameInput.down = true;
    for (const auto& c : cases) {
        game.decorations = {Decoration{c.kind, c.x, c.y, true}};
        g.step();
        ASSERT_TRUE(game.player.isCrouching());
        ASSERT_EQ(game.player.x, 50.0f);
        EXPECT_EQ(game.playerHidden, c.hidden) << c.kind << " at " << c.x << "," << c.y;
    }
}

TEST(GamePlay, PlatformsMoveBeforeThePlayerSoARiderNeverEndsAStepInAWall) {
    // A platform at y 150 running right at 1 px a step; a wall at x 200..210
    // stands in the rider's way, its foot level with the platform's top.
    const std::string wall = std::string(20, '_') + "S";
    PlayGame g;
    g.load(flatStage("MPLAT 1 100 150 300 150 60 3 1\n", 20, 80, {wall, wall, "_", "_", "_", "_", "_"}));
    GameState& game = g.game;
    ASSERT_EQ(game.movingPlatforms.size(), 1u);
    game.player.x = game.movingPlatforms[0].x + 10.0f;
    game.player.y = 132.0f;
    game.player.vy = 0.0f;
    std::vector<Rect> inside;
    int pressed = 0;
    for (int k = 0; k < 150; ++k) {
        g.step();
        ASSERT_EQ(game.tileMap.collectSolidRects(game.player.getHitbox(), inside), 0) << "step " << k;
        pressed += game.movingPlatforms[0].carrying && game.player.x == 190.0f;
    }
    EXPECT_GT(pressed, 10);  // he was held against the wall while it slid on
}

TEST(GamePlay, FallOffDepthIsExactly2200) {
    // A platform below the world holds the player's top exactly where the test needs it.
    const struct {
        float top;
        bool alive;
    } cases[] = {{2218.0f, true}, {2218.25f, false}};
    for (const auto& c : cases) {
        PlayGame g;
        g.load(flatStage("MPLAT 1 1000 300 1100 300 30 3 1\n"));
        GameState& game = g.game;
        MovingPlatform& p = game.movingPlatforms.at(0);
        p.y0 = p.y1 = p.y = c.top;
        game.player.x = p.x + 10.0f;
        game.player.y = c.top - 18.0f;
        game.player.vy = 0.0f;
        g.step();
        EXPECT_TRUE(p.carrying) << c.top;
        EXPECT_EQ(game.player.y, c.top - 18.0f) << c.top;
        EXPECT_EQ(game.player.health > 0, c.alive) << c.top;
    }
}

// The built-in stages take only their grids and shards from the level: the
// beam hurts in each of its demon stages, whatever an earlier stage file set.
TEST(GamePlay, TheBeamHurtsInTheOpenInEachBuiltinDemonStage) {
    for (int index : {1, 2}) {
        PlayGame g;
        GameState& game = g.game;
        g.load(flatStage("DEMON_ENABLED 1\nDEMON_SCANS 0\n"));
        ASSERT_FALSE(game.demon.scans);

        game.loadStage(index);  // no file of its own: the built-in stage
        ASSERT_TRUE(game.demonTakesPart()) << index;
        game.countdownActive = false;
        for (int i = 0; i < 120 && !game.player.onGround; ++i) g.step();
        game.player.invulnerableTimer = 0.0f;
        ASSERT_FALSE(game.tileMap.inCoverZone(game.player.getHitbox())) << index;

        game.demon.setScanSpeed(180.0f);  // crosses the view well within the scan
        game.demon.trigger();
        // The hint at the spawn stops the world while it is read: up to 19 s more.
        for (int n = 0; n < 5000 && game.demon.phase != DEMON_DEPARTING; ++n) g.step();
        ASSERT_EQ(game.demon.phase, DEMON_DEPARTING) << index;
        EXPECT_EQ(game.player.health, 4) << "built-in stage " << index;
    }
}

TEST(GamePlay, DemonStaysAwayFromStagesWithoutIt) {
    PlayGame g;
    g.load(flatStage(""));
    g.game.demon.idleTime = 0.1f;
    g.step(60);
    EXPECT_EQ(g.game.demon.phase, DEMON_IDLE);
    EXPECT_EQ(g.game.demon.timer, 0.0f);
}

TEST(GamePlay, PlacedBossEntersAfterItsDelay) {
    PlayGame g;
    g.load(flatStage("BOSS 3 0.5 4 3\n"));
    GameState& game = g.game;
    ASSERT_TRUE(game.boss.placed);
    EXPECT_EQ(game.boss.maxHp, 3);
    EXPECT_NE(game.boss.frames[0], nullptr);
    int n = 0;
    while (game.boss.state != BOSS_ACTIVE && n < 600) {
        g.step();
        ++n;
    }
    EXPECT_EQ(game.boss.state, BOSS_ACTIVE);
    // Landing took some of the delay; entry mode 4 then lasts 1.5 s.
    EXPECT_LE(n, stepsToReach(0.5f) + stepsPast(2.5f, 1.0f));

    PlayGame none;
    none.load(flatStage(""));
    EXPECT_FALSE(none.game.boss.placed);
    none.step(stepsPast(10.0f) + 10);
    EXPECT_EQ(none.game.boss.state, BOSS_WAIT);
}

namespace {

// An active boss on its floor and a player placed against it; one boss step.
struct BossContact {
    PlayGame g;
    BossContact() {
        g.load(flatStage("BOSS 0 0 0 3\n"));
        Boss& boss = g.game.boss;
        boss.state = BOSS_ACTIVE;
        boss.x = 2000.0f;
        boss.y = kBossFloorY;
        boss.grounded = true;
        boss.timer = 1.0f;  // between dashes
        bossContactTimer() = 0.0f;
    }
    void touch(float feetBelowTop, float vy) {
        Player& p = g.game.player;
        p.x = g.game.boss.x + 30.0f;
        p.y = g.game.boss.y + feetBelowTop - kPlayerHeight;
        p.vy = vy;
        p.invulnerableTimer = 0.0f;
        g.game.updateBossStep(kStep);
    }
};

}  // namespace

TEST(GamePlay, BossIsStompedOnlyFromAboveWithinItsTopTenPixels) {
    const struct {
        float feet, vy;
        bool stomp;
    } cases[] = {
        {0.5f, 200.0f, true}, {10.0f, 200.0f, true}, {11.0f, 200.0f, false}, {5.0f, 0.0f, false}, {5.0f, -50.0f, false},
    };
    for (const auto& c : cases) {
        BossContact t;
        const float y0 = t.g.game.boss.y + c.feet - kPlayerHeight;
        t.touch(c.feet, c.vy);
        const std::string what = std::to_string(c.feet) + "/" + std::to_string(c.vy);
        if (c.stomp) {
            EXPECT_EQ(t.g.game.boss.hp, 2) << what;
            EXPECT_EQ(t.g.game.boss.state, BOSS_HURT) << what;
            EXPECT_EQ(t.g.game.player.y, y0 - 8.0f) << what;
            EXPECT_EQ(t.g.game.player.vy, 0.0f) << what;
            EXPECT_EQ(t.g.game.player.health, 5) << what;
        } else {
            EXPECT_EQ(t.g.game.boss.hp, 3) << what;
            EXPECT_EQ(t.g.game.player.health, 4) << what;  // the run's first touch hurts at once
        }
    }
}

TEST(GamePlay, TouchingTheBossHurtsEveryTwoSecondsAtMost) {
    BossContact t;
    t.touch(50.0f, 0.0f);
    EXPECT_EQ(t.g.game.player.health, 4);
    const int again = stepsToReach(2.0f);
    for (int i = 1; i < again; ++i) t.touch(50.0f, 0.0f);
    EXPECT_EQ(t.g.game.player.health, 4);
    t.touch(50.0f, 0.0f);
    EXPECT_EQ(t.g.game.player.health, 3);
}

TEST(GamePlay, BossFallsAfterItsHitPointsAndIsGone) {
    BossContact t;
    Boss& boss = t.g.game.boss;
    int stomps = 0;
    for (int i = 0; i < 2000 && boss.state != BOSS_GONE; ++i) {
        if (boss.state == BOSS_ACTIVE && boss.invulnerable == 0) {
            t.touch(2.0f, 200.0f);
            if (boss.state != BOSS_ACTIVE) ++stomps;
        } else {
            t.g.game.player.x = 0.0f;  // stand clear while it recovers
            t.g.game.updateBossStep(kStep);
        }
    }
    EXPECT_EQ(stomps, 3);
    EXPECT_EQ(boss.state, BOSS_GONE);
    EXPECT_EQ(boss.hp, 0);
    const float x = boss.x;
    t.g.game.updateBossStep(kStep);
    EXPECT_EQ(boss.x, x);
}

TEST(GamePlay, DemonLoopStopsOnDeathAndOnLeavingForTheMenu) {
    const struct {
        const char* name;
        void (*leave)(GameState&, PlayGame&);
    } cases[] = {
        {"death", [](GameState& game, PlayGame& g) {
             game.player.health = 0;
             g.step();
         }},
        {"pause menu", [](GameState& game, PlayGame&) {
             game.togglePause();
             game.menuSelection = 3;  // MAIN MENU
             game.activateMenuItem();
         }},
        {"settings opened from the pause menu", [](GameState& game, PlayGame&) {
             game.togglePause();
             game.menuSelection = 2;  // SETTINGS
             game.activateMenuItem();
             game.menuSelection = 4;  // BACK
             game.activateMenuItem();
         }},
    };
    for (const auto& c : cases) {
        PlayGame g;
        g.load(flatStage(""));
        GameState& game = g.game;
        game.audio.demonPlaying = true;  // as if the scan loop were sounding
        game.audio.demonPos = 0;
        c.leave(game, g);
        EXPECT_NE(game.mode, PLAYING) << c.name;
        EXPECT_FALSE(game.audio.demonPlaying) << c.name;
        EXPECT_EQ(game.audio.demonPos, -1) << c.name;
    }
}

TEST(GamePlay, StageClearOnlyFromPlayingWithoutAFade) {
    PlayGame g;
    g.load(flatStage(""));
    GameState& game = g.game;
    game.fadingOut = true;
    game.stageComplete();
    EXPECT_EQ(game.mode, PLAYING);
    game.fadingOut = false;
    game.togglePause();
    game.stageComplete();
    EXPECT_EQ(game.mode, PAUSED);
    EXPECT_FALSE(std::filesystem::exists("data/duvezu_rede.riv"));
    game.togglePause();
    game.stageComplete();
    EXPECT_EQ(game.mode, STAGE_COMPLETE);
    EXPECT_FLOAT_EQ(game.fadeSpeed, 0.8f);
    EXPECT_TRUE(std::filesystem::exists("data/duvezu_rede.riv"));
}

// A stage reached by a clear opens under a fade-in; clearing it again before
// the veil has lifted (F2, or a spawn beside an open exit) must still lead on.
TEST(GamePlay, AClearDuringTheFadeInLoadsTheNextStage) {
    PlayGame g;
    for (int i = 1; i <= 2; ++i) g.write(flatStage(""), i);
    g.load(flatStage(""));
    GameState& game = g.game;
    auto stepUntilPlaying = [&] {
        for (int n = 0; n < 400 && game.mode != PLAYING; ++n) g.step();
    };

    game.stageComplete();
    stepUntilPlaying();
    ASSERT_EQ(game.stageIndex, 1);
    ASSERT_TRUE(game.fadingIn);
    g.step(10);
    ASSERT_TRUE(game.fadingIn);  // still well inside the fade-in

    game.stageComplete();
    EXPECT_TRUE(game.fadingOut);
    EXPECT_FALSE(game.fadingIn);
    stepUntilPlaying();
    EXPECT_EQ(game.mode, PLAYING);
    EXPECT_EQ(game.stageIndex, 2);
}

TEST(GamePlay, OnlyShardsCount) {
    PlayGame g;
    LogLines log;
    g.load(flatStage("SHARDS_NEEDED 1\nSHARD S1 300 190\n"));
    g.game.onCollected({kPickupScroll, 10.0f, 10.0f});
    EXPECT_EQ(g.game.shardsCollected, 0);
    g.game.onCollected({kPickupShard, 300.0f, 190.0f});
    EXPECT_EQ(g.game.shardsCollected, 1);
    EXPECT_EQ(log.count("Shard 1/1"), 1);
}
