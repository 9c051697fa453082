#include <gtest/gtest.h>

#include <vector>

#include "core/LevelRegistry.h"
#include "core/Player.h"
#include "core/TileMap.h"

namespace {

// One segment of a recorded run: hold these inputs for `steps` updates.
// `press` sends a fresh jump press on the segment's first update.
struct Segment {
    int steps;
    bool left, right, run, down, jump, press;
};

struct RunResult {
    Player player;
    TileGrid tiles;
};

// The first stage of the built-in level, from its spawn: climb to the crate
// ledge, push the crate into the pit, drop onto it, sprint-jump across and
// walk to the exit.
const std::vector<Segment> kDescentRun = {
    {30, false, false, false, false, false, false},  // land from the spawn
    {10, false, true, false, false, false, false},   // walk towards the ledge
    {60, false, true, false, false, true, true},     // jump up onto it
    {34, false, true, false, false, false, false},   // push the crate off its end
    {40, false, false, false, false, false, false},  // drop onto it
    {70, false, true, true, false, true, true},      // sprint-jump to the far floor
    {90, false, true, false, false, false, false},   // walk to the exit
};

RunResult replay(const std::vector<Segment>& segments) {
    LevelRegistry::instance().ensureBuilt();
    const Level* level = LevelRegistry::instance().findLevel(1);
    TileMap map;
    map.load(level->grids[0]);
    Player p(50.0f, 103.0f);
    for (const Segment& s : segments)
        for (int i = 0; i < s.steps; ++i) {
            PlayerInput in;
            in.left = s.left;
            in.right = s.right;
            in.run = s.run;
            in.down = s.down;
            in.jumpHeld = s.jump;
            in.jumpPressed = s.press && i == 0;
            p.update(1.0f / 60.0f, in, map);
        }
    return {p, map.tiles};
}

}  // namespace

TEST(Replay, DescentRunEndsTheSameEveryTime) {
    const RunResult a = replay(kDescentRun);
    const RunResult b = replay(kDescentRun);
    EXPECT_EQ(a.player.x, b.player.x);
    EXPECT_EQ(a.player.y, b.player.y);
    EXPECT_EQ(a.player.vx, b.player.vx);
    EXPECT_EQ(a.player.vy, b.player.vy);
    EXPECT_EQ(a.player.state, b.player.state);
    EXPECT_EQ(a.tiles, b.tiles);


    // The run itself: the crate left its ledge and rests in the pit, and the
    // player walked into the exit portal's box on the far floor.
    EXPECT_EQ(a.tiles[6][16], 0);
    EXPECT_EQ(a.tiles[15][17], 4);
    EXPECT_TRUE(a.player.onGround);
    EXPECT_FLOAT_EQ(a.player.y, 112.0f);
    EXPECT_NEAR(a.player.x, 439.33f, 0.01f);
    EXPECT_GT(a.player.x + kPlayerWidth, 455.0f - 8.0f);
}
