/*
 * Tests Collectibles directly, covering reset, update against a player rectangle with a callback,
 * and the bob phase. It then tests hint scrolls through a whole GameState built by PlayGame. A
 * scroll touched during the countdown opens its popup only on the step that ends the countdown. An
 * open popup freezes the player while stageClock keeps running, and overlapping scrolls open one
 * per step. Step counts are found by summing kStep in float as the game does, so they match
 * exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/Collectibles.h"
#include "tests/PlayFixture.h"

using playtest::flatStage;
using playtest::LogLines;
using playtest::PlayGame;

TEST(Collectibles, ResetCountsShardsButNotScrollMarkersAndSpreadsPhases) {
    Collectibles c;
    // Shards come first and scroll markers after them, so index 3 is the marker; totalShards
    // counts only the first list. Phases are spread by index: item 2 of 4 gets 2 × 2π / 4 = π.
    c.reset({{10, 10}, {20, 10}, {30, 10}}, {{40, 10}});
    EXPECT_EQ(c.totalShards, 3);
    EXPECT_EQ(c.count(), 4);
    EXPECT_EQ(c.items[3].kind, kPickupScroll);
    EXPECT_FLOAT_EQ(c.items[2].bobPhase, 2.0f * 2.0f * std::numbers::pi_v<float> / 4.0f);
    c.reset({}, {});
    EXPECT_EQ(c.totalShards, 0);
    EXPECT_EQ(c.count(), 0);
}

TEST(Collectibles, TouchedItemsReportTheirRestingPointAndStopBobbing) {
    Collectibles c;
    c.reset({{100, 50}, {200, 50}}, {{104, 50}});
    std::vector<CollectedEvent> taken;
    const auto record = [&](const CollectedEvent& e) { taken.push_back(e); };
    // The rectangle spans x 96 to 106, taking the shard at 100 and the marker at 104 but not the
    // shard at 200.
    c.update(kStep, {96, 40, 10, 18}, record);  // over the first shard and the marker
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].kind, kPickupShard);
    // Events give the item's resting point, not its bobbed position.
    EXPECT_EQ(taken[0].x, 100.0f);
    EXPECT_EQ(taken[0].y, 50.0f);
    EXPECT_EQ(taken[1].kind, kPickupScroll);
    EXPECT_EQ(c.remainingShards(), 1);
    const float frozen = c.items[0].bobPhase;
    // A collected item's phase stops while the other keeps bobbing, and a taken item never reports
    // again.
    c.update(kStep, {0, 0, 1, 1}, record);
    EXPECT_EQ(c.items[0].bobPhase, frozen);
    EXPECT_NE(c.items[1].bobOffset, 0.0f);
    EXPECT_EQ(taken.size(), 2u);
}

TEST(Collectibles, BobPhaseWrapsOncePerStep) {
    Collectibles c;
    // The last argument is the starting phase; the rectangle at 1000,1000 touches nothing, so only
    // the bobbing runs.
    c.add(kPickupShard, 0, 0, 6.2f);
    c.update(0.5f, {1000, 1000, 1, 1}, {});  // 6.2 + 2pi: one wrap leaves it above 2pi
    EXPECT_NEAR(c.items[0].bobPhase, 6.2f, 1e-4f);
    // The offset is 1.5 × sin(phase).
    EXPECT_NEAR(c.items[0].bobOffset, 1.5f * std::sin(6.2f), 1e-4f);
}

TEST(HintScrolls, FirstHintWaitsForGoAndStaysThirtySeconds) {
    PlayGame g;
    LogLines log;
    g.write(flatStage("SCROLL SC01 55 190 FIRST LINE|SECOND|THIRD\nSCROLL SC02 300 190 OTHER\n"), 0);
    GameState& game = g.game;
    // Reads data/1-1.dat, written for index 0 above.
    game.loadStage(0);  // the player lands on the scroll during the countdown
    while (game.countdownActive) {
        EXPECT_FALSE(game.popupOpen);
        g.step();
    }
    ASSERT_TRUE(game.popupOpen);  // taken in the step that says "GO"
    EXPECT_EQ(game.popupId, "SC01");
    EXPECT_EQ(game.popupLines[0], "FIRST LINE");
    EXPECT_EQ(game.popupLines[2], "THIRD");
    // SC01 gets 30 s; the other cases get 19 s.
    EXPECT_FLOAT_EQ(game.popupTimer, 30.0f);
    EXPECT_EQ(log.count("Hint SC01 collected: FIRST LINE"), 1);

    // The world stands still while it is read.
    game.frameInput.right = true;
    const float x = game.player.x;
    const float clock = game.stageClock;
    g.step(10);
    EXPECT_EQ(game.player.x, x);
    EXPECT_GT(game.stageClock, clock);

    // Starts at 10 to count the steps already taken while the popup was open.
    int n = 10;
    while (game.popupOpen && n < 5000) {
        g.step();
        ++n;
    }
    int expected = 0;  // counted down from 30 the way the popup does it
    // Mirrors the popup's float countdown, so n must match to the step.
    for (float left = 30.0f; left > 0.0f; left -= kStep) ++expected;
    EXPECT_EQ(n, expected);
    // Once the popup closes, the held input moves the player again.
    g.step(5);
    EXPECT_GT(game.player.x, x);
}

// A popup taken during the countdown would lie under the stage card: every
// scroll, not only the first, waits for "GO".
TEST(HintScrolls, EveryHintWaitsForGo) {
    PlayGame g;
    g.write(flatStage("SCROLL SC03 55 190 AT THE SPAWN\n"), 0);
    GameState& game = g.game;
    game.loadStage(0);
    while (game.countdownActive) {
        EXPECT_FALSE(game.popupOpen);
        g.step();
    }
    ASSERT_TRUE(game.popupOpen);
    EXPECT_EQ(game.popupId, "SC03");
    // This sole scroll, although taken first in its stage, gets 19 s rather than SC01's 30 s.
    EXPECT_FLOAT_EQ(game.popupTimer, 19.0f);
}

TEST(HintScrolls, OverlappingScrollsAreTakenOnePerStep) {
    PlayGame g;
    g.load(flatStage("SCROLL A1 300 190 ONE\nSCROLL A2 302 190 TWO\n"));
    GameState& game = g.game;
    // From x 296 the player touches both scrolls at 300 and 302.
    game.player.x = 296.0f;
    g.step();
    ASSERT_TRUE(game.popupOpen);
    EXPECT_EQ(game.popupId, "A1");
    EXPECT_FLOAT_EQ(game.popupTimer, 19.0f);
    // Clearing popupOpen lets the next step take the second overlapping scroll.
    game.popupOpen = false;  // read and closed
    g.step();
    ASSERT_TRUE(game.popupOpen);
    EXPECT_EQ(game.popupId, "A2");
    EXPECT_EQ(game.popupLines[0], "TWO");
}
