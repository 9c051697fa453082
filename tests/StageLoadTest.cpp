#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;
using testsupport::TempWorkDir;

namespace {

namespace fs = std::filesystem;

// Copies a fixture stage in as data/1-<n>.dat of the temporary work dir.
void installStage(const std::string& fixture, int stageNumber = 1) {
    fs::create_directories("data");
    fs::copy_file(fs::path(DREVIN_SOURCE_DIR) / "tests/fixtures/stages" / fixture,
                  "data/1-" + std::to_string(stageNumber) + ".dat", fs::copy_options::overwrite_existing);
}

// Collects SDL's log lines while alive.
struct LogCapture {
    LogCapture() {
        SDL_LogGetOutputFunction(&previous, &previousData);
        SDL_LogSetOutputFunction(&LogCapture::collect, this);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(previous, previousData); }
    static void collect(void* self, int, SDL_LogPriority, const char* message) {
        static_cast<LogCapture*>(self)->lines.emplace_back(message);
    }
    bool has(const std::string& line) const {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    std::vector<std::string> lines;
};

struct StageGame {
    HeadlessWindow window;
    GameState game{window.window, window.renderer};
};

}  // namespace

TEST(StageLoad, ExitTileSetsThePortalWhateverTheShards) {
    TempWorkDir dir;
    installStage("exit_tile.dat");
    StageGame g;
    LogCapture log;
    g.game.loadStage(0);
    EXPECT_TRUE(log.has("loadStage(0): datPath=data/1-1.dat loaded=YES"));
    EXPECT_TRUE(log.has("loadStage(0) complete (0 mplats)"));
    EXPECT_FLOAT_EQ(g.game.portalX, 305.0f);
    EXPECT_FLOAT_EQ(g.game.portalY, 125.0f);
    EXPECT_EQ(g.game.portalState, 0u);  // two shards, both needed
    EXPECT_EQ(g.game.stageShards.size(), 2u);
    EXPECT_EQ(g.game.stageName, "Exit Hall");
    EXPECT_EQ(g.game.mode, PLAYING);
    EXPECT_TRUE(g.game.countdownActive);
    // Spawn above the floor of column 5 (row 13).
    EXPECT_FLOAT_EQ(g.game.player.x, 50.0f);
    EXPECT_FLOAT_EQ(g.game.player.y, 103.0f);
}

TEST(StageLoad, PortalBesideTheFirstShardAndOpenWithoutShardsNeeded) {
    TempWorkDir dir;
    installStage("shard_portal.dat");
    StageGame g;
    g.game.loadStage(0);
    // First shard x 100 + 200 = 300: column 30, whose lowest floor is row 15.
    EXPECT_FLOAT_EQ(g.game.portalX, 300.0f);
    EXPECT_FLOAT_EQ(g.game.portalY, 140.0f);
    EXPECT_EQ(g.game.portalState, 2u);
}

TEST(StageLoad, EmptyColumnSpawnsLowAndPortalFallsBackToTheBottom) {
    TempWorkDir dir;
    installStage("empty.dat");
    StageGame g;
    g.game.portalY = 777.0f;  // a previous stage's value must not survive
    g.game.loadStage(0);
    EXPECT_FLOAT_EQ(g.game.player.x, 50.0f);
    EXPECT_FLOAT_EQ(g.game.player.y, 2113.0f);
    EXPECT_FLOAT_EQ(g.game.portalX, 2240.0f);
    EXPECT_FLOAT_EQ(g.game.portalY, 2160.0f);
    EXPECT_EQ(g.game.portalState, 2u);
}

TEST(StageLoad, TriggersLavaPlatformsBossAndLists) {
    TempWorkDir dir;
    installStage("busy.dat");
    StageGame g;
    GameState& game = g.game;
    gameRandReset();
    game.loadStage(0);

    ASSERT_EQ(game.demonTriggers.size(), 3u);
    const float randomCountdown = game.demonTriggers[0].countdown;
    EXPECT_GE(randomCountdown, 1.0f);  // 2 s plus -5..+4.9 s, never below 1
    EXPECT_LE(randomCountdown, 6.9f);
    EXPECT_FLOAT_EQ(game.demonTriggers[1].countdown, 4.0f);
    EXPECT_FLOAT_EQ(game.demonTriggers[2].countdown, -1.0f);
    for (const DemonTriggerState& t : game.demonTriggers) EXPECT_FALSE(t.fired);

    ASSERT_EQ(game.lavaZones.size(), 2u);
    EXPECT_FALSE(game.lavaZones[0].active);  // dormant
    EXPECT_TRUE(game.lavaZones[1].active);
    ASSERT_EQ(game.movingPlatforms.size(), 2u);
    EXPECT_FLOAT_EQ(game.movingPlatforms[0].t, 0.0f);
    EXPECT_FLOAT_EQ(game.movingPlatforms[1].t, 1.0f);  // starts at point B
    EXPECT_FLOAT_EQ(game.movingPlatforms[1].direction, 1.0f);
    EXPECT_EQ(game.enemies.size(), 2u);
    EXPECT_EQ(game.decorations.size(), 2u);
    EXPECT_EQ(game.hintScrolls.size(), 1u);
    EXPECT_EQ(game.stageName, "Busy Cellar");
    EXPECT_EQ(game.backgroundIndex, 3);
    EXPECT_TRUE(game.demonEnabled);
    EXPECT_EQ(game.boss.variant, 9);  // kept within the ten sprite sets
    EXPECT_EQ(game.boss.maxHp, 1);    // a boss line with 0 hit points still takes one hit
    EXPECT_EQ(game.boss.hp, 1);

    // The same start of the random sequence gives the same countdown.
    gameRandReset();
    game.loadStage(0);
    EXPECT_FLOAT_EQ(game.demonTriggers[0].countdown, randomCountdown);
}

TEST(StageLoad, MissingFileAfterAFileStageLeavesNoStaleLists) {
    TempWorkDir dir;
    installStage("busy.dat");
    StageGame g;
    GameState& game = g.game;
    game.loadStage(0);
    ASSERT_FALSE(game.enemies.empty());
    fs::remove("data/1-1.dat");
    game.lavaFireballs.push_back(LavaFireball{});  // one still in flight from the last stage
    game.lavaSpawnTimer = 0.04f;

    LogCapture log;
    game.loadStage(0);
    bool noted = false;
    for (const std::string& l : log.lines) noted = noted || l.rfind("loadStage(0): datPath=data/1-1.dat loaded=NO", 0) == 0;
    EXPECT_TRUE(noted);
    EXPECT_TRUE(log.has("loadStage(0) complete (0 mplats)"));
    EXPECT_TRUE(game.decorations.empty());
    EXPECT_TRUE(game.demonTriggers.empty());
    EXPECT_TRUE(game.lavaZones.empty());
    EXPECT_TRUE(game.enemies.empty());
    EXPECT_TRUE(game.enemyFireballs.empty());
    EXPECT_TRUE(game.movingPlatforms.empty());
    EXPECT_TRUE(game.lavaFireballs.empty());
    EXPECT_FLOAT_EQ(game.lavaSpawnTimer, 0.0f);
    EXPECT_EQ(game.stageName, "Descent");
    EXPECT_FALSE(game.demonEnabled);
    EXPECT_EQ(game.stageShards.size(), 4u);
    EXPECT_FLOAT_EQ(game.portalX, 455.0f);
    EXPECT_FLOAT_EQ(game.portalY, 125.0f);
    EXPECT_EQ(game.portalState, 0u);
}

TEST(StageLoad, BuiltinStagesSpawnOnTheirFloorsAndKeepTheirShardsInAir) {
    TempWorkDir dir;
    fs::create_directory("data");  // no stage files: the built-in level
    StageGame g;
    GameState& game = g.game;
    const char* names[] = {"Descent", "First Shadows", "The First Watch", "The Warden"};
    for (int i = 0; i < 4; ++i) {
        game.loadStage(i);
        EXPECT_EQ(game.stageName, names[i]);
        // The spawn is just above the rock found under it: the fall is short.
        Player probe = game.player;
        probe.update(kStep, PlayerInput{}, game.tileMap);
        for (int s = 0; s < 30; ++s) probe.update(kStep, PlayerInput{}, game.tileMap);
        EXPECT_TRUE(probe.onGround) << names[i];
        EXPECT_GE(probe.y, game.player.y - 1.0f) << names[i];
        EXPECT_LE(probe.y, game.player.y + 10.0f) << names[i];
        // Shards and the portal lie in open air inside the room.
        for (const ShardDef& s : game.stageShards)
            EXPECT_FALSE(TileMap::isSolid(game.tileMap.getTileAt(s.x, s.y))) << names[i] << " " << s.id;
        EXPECT_EQ(game.tileMap.getTileAt(455.0f, 125.0f), 0) << names[i];
        EXPECT_TRUE(TileMap::isSolid(game.tileMap.getTileAt(455.0f, 135.0f))) << names[i];
    }
    // Past the level's four stages the map stays and no shard is offered.
    game.loadStage(4);
    EXPECT_TRUE(game.stageShards.empty());
    EXPECT_EQ(game.portalState, 2u);
}

TEST(StageLoad, PresetHealthIsKeptWithinOneToTen) {
    TempWorkDir dir;
    fs::create_directory("data");  // the built-in level will do
    StageGame g;
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {1, 1}, {7, 7}, {10, 10}, {11, 10}};
    for (const auto& [preset, health] : cases) {
        g.game.difficulty.playerHealth = preset;
        g.game.loadStage(0);
        EXPECT_EQ(g.game.player.health, health) << preset;
    }
}
