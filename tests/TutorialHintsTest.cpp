/*
 * Checks the tutorial hints and stage zones that the game reads for each built-in stage. The hint
 * list depends on the stage, on the difficulty preset and on whether a pad is in use. The zones
 * depend only on the stage. A loaded game keeps hints only when it runs the built-in stage.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TutorialHints.h"
#include "tests/PlayFixture.h"

namespace {

// Sets flag0 only for id 0 and flag1 only for id 1, so id 2 gets a preset with both flags false.
DifficultyPreset preset(int id) {
    DifficultyPreset p;
    p.id = id;
    p.flag0 = id == 0;
    p.flag1 = id == 1;
    return p;
}

}  // namespace

TEST(TutorialHints, CountPerStageFollowsTheDifficulty) {
    const struct {
        int difficulty;
        size_t counts[5];
    } cases[] = {
        {0, {6, 2, 2, 1, 0}},  // EASY
        {1, {6, 2, 0, 0, 0}},  // MEDIUM
        {2, {0, 0, 0, 0, 0}},  // HARD
    };
    // Stage 4 has no hints at any difficulty, and the hard preset (id 2) has none on any stage.
    for (const auto& c : cases)
        for (int stage = 0; stage < 5; ++stage)
            EXPECT_EQ(tutorialHintsFor(stage, preset(c.difficulty), false).size(), c.counts[stage])
                << "difficulty " << c.difficulty << " stage " << stage;
}

// The pad flag changes only the control line of each hint: the crate hint's line3 reads the same
// either way, and the sixth hint has no control line and starts uncollected.
TEST(TutorialHints, TextsNameTheControlsOfTheInputDevice) {
    const auto keys = tutorialHintsFor(0, preset(0), false);
    const auto pad = tutorialHintsFor(0, preset(0), true);
    ASSERT_EQ(keys.size(), 6u);
    EXPECT_EQ(keys[0].id, "SC01");
    EXPECT_EQ(keys[0].x, 40.0f);
    EXPECT_EQ(keys[0].y, 120.0f);
    EXPECT_EQ(keys[0].line3, "ARROW KEYS OR WASD");
    EXPECT_EQ(pad[0].line3, "ARROWS/WASD  OR  LEFT STICK");
    EXPECT_EQ(keys[1].line3, "SPACE OR UP ARROW");
    EXPECT_EQ(pad[1].line3, "SPACE/UP  OR  A BUTTON");
    EXPECT_EQ(keys[2].line2, "PUSH IT OFF \u2014 IT WILL FALL INTO THE GAP.");
    EXPECT_EQ(keys[2].line3, "WALK INTO THE CRATE TO PUSH IT");
    EXPECT_EQ(pad[2].line3, keys[2].line3);
    EXPECT_EQ(keys[4].line3, "DOWN ARROW OR S");
    EXPECT_EQ(pad[4].line3, "DOWN/S  OR  D-PAD DOWN");
    EXPECT_EQ(keys[5].line3, "");
    EXPECT_FALSE(keys[5].collected);
    const auto last = tutorialHintsFor(3, preset(0), false);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].id, "SC11");
}

// Stages 1 and 2 both open with zone P02. A stage number outside 0..3, such as 4 or -1, yields an
// empty list.
TEST(StageZones, EveryBuiltInStageHasItsZones) {
    const struct {
        int stage;
        size_t count;
        const char* first;
    } cases[] = {{0, 3, "P01"}, {1, 3, "P02"}, {2, 3, "P02"}, {3, 2, "P04"}};
    for (const auto& c : cases) {
        const auto zones = stageZonesFor(c.stage);
        ASSERT_EQ(zones.size(), c.count) << c.stage;
        EXPECT_EQ(zones[0].id, c.first) << c.stage;
    }
    EXPECT_TRUE(stageZonesFor(4).empty());
    EXPECT_TRUE(stageZonesFor(-1).empty());
    const auto z = stageZonesFor(3)[1];
    EXPECT_EQ(z.x, 250.0f);
    EXPECT_EQ(z.w, 210.0f);
}

TEST(TutorialHints, OnlyTheBuiltInLevelBringsThem) {
    playtest::PlayGame g;
    g.game.difficulty = preset(0);
    g.game.loadStage(0);  // no stage file: the built-in stage
    EXPECT_EQ(g.game.hintScrolls.size(), 6u);
    EXPECT_EQ(g.game.stageZones.size(), 3u);
    // Loading a stage file clears the hints, but the three zones from the built-in stage stay.
    g.load(playtest::flatStage(""));
    EXPECT_TRUE(g.game.hintScrolls.empty());
    EXPECT_EQ(g.game.stageZones.size(), 3u);
}
