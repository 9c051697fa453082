/*
 * Builds a whole stage through an EditorBench, calling the editor's placement and commit methods
 * in the order a user would. It saves the stage as data/1-1.dat, loads it with
 * GameState::loadStage(0), and checks that each object sits where the editor put it. Positions
 * follow 10 px cells: a shard or the exit sits at its cell's centre, while scrolls, platforms and
 * enemies sit at the cell's top-left corner. A short run of game updates then shows the stage
 * plays.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameState.h"
#include "tests/EditorBench.h"

namespace fs = std::filesystem;
using editortest::EditorBench;

// A stage made only with the editor's tools and dialogs, saved by the
// editor and loaded by the game, holds everything where it was put and plays.
TEST(EditorBuiltStage, SavedByTheEditorLoadsAndPlaysInTheGame) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.filePath.clear();

    // A floor along row 20, one stroke.
    b.select(0, 1);
    b.press(0, 20);
    // press already began the stroke on column 0, and strokeTile paints columns 1 through 79 into
    // that same stroke, so the floor spans all 80 columns of row 20.
    for (int col = 1; col < 80; ++col) ed.strokeTile(col, 20, 1);
    b.select(0, 6);
    b.press(70, 19);  // the exit

    b.select(1, 0);
    b.press(30, 18);  // shard SH1 at (305, 185)
    // An empty id lets commitShard number the shard itself, one past the SH1 the press placed, at
    // the pending cell's centre (405, 185).
    ed.shardIdText = "";
    ed.pendingCol = 40;
    ed.pendingRow = 18;
    ASSERT_TRUE(ed.commitShard());  // SH2 at (405, 185)

    b.select(1, 1);
    b.press(12, 18);
    // The scroll takes the cell the press chose and, as the stage's first, the id SC01; the game
    // reads it at that cell's corner (120, 180).
    ed.scrollLine1Text = "Shards open";
    ed.scrollLine2Text = "the way";
    ASSERT_TRUE(ed.commitScroll());
    ed.dialog = DIALOG_NONE;

    b.select(2, 1);
    b.press(20, 15);
    // Point A is the pressed cell's corner (200, 150); the default speed 30 and width 3 reach the
    // game unchanged, and the stage's first platform gets id 1.
    ed.pointBX = 250.0f;  // the endpoint click
    ed.pointBY = 150.0f;
    ed.endpointPending = false;
    ASSERT_TRUE(ed.commitMovingPlatform());

    b.select(4, 3);
    b.press(50, 18);

    b.select(2, 2);
    b.press(60, 10);
    ed.triggerMode = 1;
    ed.secondsText = "20";
    ASSERT_TRUE(ed.commitDemonTrigger());
    ed.dialog = DIALOG_NONE;

    b.select(3, 1);
    b.press(8, 17);

    ed.openStageSettings();
    ed.stageNameText = "Built Here";
    ed.shardsNeededValue = 2;
    ASSERT_TRUE(ed.commitStageProps());
    ed.dialog = DIALOG_NONE;

    fs::create_directories("data");
    // The status names only the file, not its folder; loadStage(0) below reads this same file.
    ed.saveTo("data/1-1.dat");
    ASSERT_EQ(ed.statusText, "Saved: 1-1.dat");

    testsupport::HeadlessWindow window;
    GameState game{window.window, window.renderer};
    game.loadStage(0);
    EXPECT_EQ(game.stageName, "Built Here");
    EXPECT_EQ(game.stageShards, (std::vector<ShardDef>{{"SH1", 305, 185}, {"SH2", 405, 185}}));
    EXPECT_EQ(game.collectibles.totalShards, 2);
    ASSERT_EQ(game.hintScrolls.size(), 1u);
    EXPECT_EQ(game.hintScrolls[0].id, "SC01");
    EXPECT_FLOAT_EQ(game.hintScrolls[0].x, 120.0f);
    EXPECT_FLOAT_EQ(game.hintScrolls[0].y, 180.0f);
    EXPECT_EQ(game.hintScrolls[0].line1, "Shards open");
    EXPECT_EQ(game.hintScrolls[0].line2, "the way");
    ASSERT_EQ(game.movingPlatforms.size(), 1u);
    EXPECT_EQ(static_cast<const MovingPlatformDef&>(game.movingPlatforms[0]),
              (MovingPlatformDef{200, 150, 250, 150, 30.0f, 3, true, 1}));
    ASSERT_EQ(game.enemies.size(), 1u);
    EXPECT_EQ(game.enemies[0].type, 3);
    EXPECT_FLOAT_EQ(game.enemies[0].spawnX, 500.0f);
    EXPECT_FLOAT_EQ(game.enemies[0].spawnY, 180.0f);
    ASSERT_EQ(game.demonTriggers.size(), 1u);
    EXPECT_FLOAT_EQ(game.demonTriggers[0].x, 650.0f);
    EXPECT_FLOAT_EQ(game.demonTriggers[0].y, 190.0f);
    EXPECT_EQ(game.demonTriggers[0].mode, 1);
    EXPECT_FLOAT_EQ(game.demonTriggers[0].countdown, 20.0f);
    EXPECT_TRUE(game.demonEnabled);
    ASSERT_EQ(game.decorations.size(), 1u);
    EXPECT_EQ(game.decorations[0].kind, "torch");
    EXPECT_FLOAT_EQ(game.portalX, 705.0f);  // the exit tile's centre
    EXPECT_FLOAT_EQ(game.portalY, 195.0f);

    // It plays: the player lands on the painted floor and takes a shard.
    game.countdownActive = false;
    // With the countdown off, up to 120 fixed steps let the player fall until it stands; the
    // floor's row 20 begins at y 200.
    for (int i = 0; i < 120 && !game.player.onGround; ++i) game.update(kStep);
    ASSERT_TRUE(game.player.onGround);
    EXPECT_FLOAT_EQ(game.player.y, 182.0f);
    // x 300 puts the player over SH1 at x 305, so a single step collects it.
    game.player.x = 300.0f;
    game.update(kStep);
    EXPECT_EQ(game.shardsCollected, 1);
}
