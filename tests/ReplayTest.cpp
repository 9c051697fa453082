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

// Where the run must stand at the end of a segment: x worked out from the
// speeds (walk 70 px/s, run 140 px/s, a step of 1/60 s, nothing in the way),
// y on a floor's top or, in mid-air, as the run was first recorded, and where
// the one crate is.
struct Anchor {
    float x, y;
    bool onGround;
    PlayerState state;
    int crateRow, crateCol;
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

// The anchors, one per segment of kDescentRun. The floor's top is y 130 and
// the crate's, once in the pit, y 150: standing on them puts y at 112 and 132.
const std::vector<Anchor> kDescentAnchors = {
    {50.0f, 112.0f, true, PlayerState::Idle, 6, 16},                         // landed where it spawned
    {50.0f + 10 * 70.0f / 60, 112.0f, true, PlayerState::Walk, 6, 16},       // ten steps of walking
    {50.0f + 70 * 70.0f / 60, 46.1667f, false, PlayerState::Fall, 6, 16},    // over the ledge, coming down
    {50.0f + 104 * 70.0f / 60, 52.4167f, false, PlayerState::Fall, 15, 17},  // the crate has fallen into the pit
    {50.0f + 104 * 70.0f / 60, 132.0f, true, PlayerState::Idle, 15, 17},     // standing on it
    {50.0f + 104 * 70.0f / 60 + 70 * 140.0f / 60, 64.0833f, false, PlayerState::Fall, 15, 17},
    {50.0f + 194 * 70.0f / 60 + 70 * 140.0f / 60, 112.0f, true, PlayerState::Walk, 15, 17},  // at the exit
};

int crateCount(const TileMap& map) {
    int n = 0;
    for (const auto& row : map.tiles)
        for (uint8_t code : row) n += code == kTileCrate ? 1 : 0;
    return n;
}

}  // namespace

TEST(Replay, DescentRunPassesItsAnchors) {
    ASSERT_EQ(kDescentAnchors.size(), kDescentRun.size());
    LevelRegistry::instance().ensureBuilt();
    const Level* level = LevelRegistry::instance().findLevel(1);
    ASSERT_NE(level, nullptr);
    TileMap map;
    map.load(level->grids[0]);
    ASSERT_EQ(crateCount(map), 1);
    Player p(50.0f, 103.0f);
    for (size_t k = 0; k < kDescentRun.size(); ++k) {
        const Segment& s = kDescentRun[k];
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
        const Anchor& a = kDescentAnchors[k];
        EXPECT_NEAR(p.x, a.x, 0.01f) << "segment " << k;
        EXPECT_NEAR(p.y, a.y, 0.01f) << "segment " << k;
        EXPECT_EQ(p.onGround, a.onGround) << "segment " << k;
        EXPECT_EQ(p.state, a.state) << "segment " << k;
        EXPECT_EQ(map.tiles[a.crateRow][a.crateCol], kTileCrate) << "segment " << k;
        EXPECT_EQ(crateCount(map), 1) << "segment " << k;
    }
    // The player's box reaches into the exit portal's (447..463).
    EXPECT_GT(p.x + kPlayerWidth, 455.0f - 8.0f);
}
