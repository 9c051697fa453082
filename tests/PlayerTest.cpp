#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/Player.h"
#include "core/TileMap.h"

namespace {

// A map from rows of stage-file characters placed at the grid's top-left; the
// rest of the grid is air.
TileMap mapFrom(const std::vector<std::string>& rows) {
    TileGrid grid{};
    const std::string codes = "_SPCBXLRr";
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const size_t code = codes.find(rows[r][c]);
            grid[r][c] = static_cast<uint8_t>(code == std::string::npos ? 0 : code);
        }
    TileMap map;
    map.load(grid);
    return map;
}

// A flat floor with its top at y 130 (row 13).
TileMap flatFloor() {
    std::vector<std::string> rows(13, "");
    rows.push_back(std::string(60, 'S'));
    return mapFrom(rows);
}

// A player standing on the floor whose top is at `floorTop`, settled.
Player standingAt(float x, float floorTop, TileMap& map) {
    Player p(x, floorTop - kPlayerHeight);
    p.update(kStep, PlayerInput{}, map);
    return p;
}

PlayerInput held(bool left, bool right, bool run = false, bool down = false) {
    PlayerInput in;
    in.left = left;
    in.right = right;
    in.run = run;
    in.down = down;
    return in;
}

// The highest point (smallest y) of a jump pressed on the first update.
float jumpApex(bool holdJump) {
    TileMap map = flatFloor();
    Player p = standingAt(100, 130, map);
    float top = p.y;
    for (int i = 0; i < 120; ++i) {
        PlayerInput in;
        in.jumpPressed = i == 0;
        in.jumpHeld = holdJump;
        p.update(kStep, in, map);
        top = std::min(top, p.y);
    }
    EXPECT_TRUE(p.onGround);
    return 112.0f - top;
}

}  // namespace

TEST(Player, HorizontalSpeedsAndStates) {
    struct Case {
        PlayerInput in;
        float speed;
        PlayerState state;
    };
    const Case cases[] = {
        {held(false, true), 70.0f, PlayerState::Walk},
        {held(true, false), -70.0f, PlayerState::Walk},
        {held(false, true, true), 140.0f, PlayerState::Run},
        {held(false, true, true, true), 40.0f, PlayerState::Crouch},  // down wins over run
        {held(true, true), 0.0f, PlayerState::Idle},
        {held(false, false, true), 0.0f, PlayerState::Idle},
    };
    // A body standing on a floor sinks by one step of gravity before the
    // collision lifts it back; where it overlaps the next floor tile by less
    // than that sink, the contact counts as a wall for that step and vx is 0.
    // So speeds are checked over the steps that moved and the distance loosely.
    for (const Case& c : cases) {
        TileMap map = flatFloor();
        Player p = standingAt(200, 130, map);
        const float startX = p.x;
        int moved = 0;
        for (int i = 0; i < 60; ++i) {
            p.update(kStep, c.in, map);
            if (p.vx == c.speed) {
                ++moved;
                EXPECT_EQ(p.state, c.state);
            }
            EXPECT_FLOAT_EQ(p.y, 112.0f);
        }
        EXPECT_GE(moved, 55);
        EXPECT_NEAR(p.x - startX, c.speed, 0.5f);
    }
}

TEST(Player, HeldJumpRisesTenTilesAndTappedJumpIsCut) {
    const float full = jumpApex(true);
    const float tapped = jumpApex(false);
    EXPECT_GT(full, 99.0f);
    EXPECT_LT(full, 100.0f);  // a ten-tile wall stays out of reach
    EXPECT_LT(tapped, 40.0f);
    EXPECT_GT(tapped, 20.0f);
}

TEST(Player, CoyoteTimeAllowsAJumpUntilItsLastStep) {
    // Jumps allowed on the j-th update in the air while 0.1 - j steps > 0,
    // summed as the player sums it.
    int lastAllowed = 0;
    for (float t = 0.1f - kStep; t > 0.0f; t -= kStep) ++lastAllowed;
    ASSERT_GE(lastAllowed, 5);

    for (int j : {1, lastAllowed, lastAllowed + 1}) {
        TileMap map = flatFloor();
        Player p = standingAt(100, 130, map);
        for (int c = 0; c < 60; ++c) map.tiles[13][c] = 0;  // the floor is gone
        map.load(map.tiles);
        p.update(kStep, PlayerInput{}, map);  // still counted as on the ground
        ASSERT_FALSE(p.onGround);
        for (int i = 1; i <= j; ++i) {
            PlayerInput in;
            in.jumpPressed = i == j;
            in.jumpHeld = true;
            p.update(kStep, in, map);
        }
        if (j <= lastAllowed)
            EXPECT_LT(p.vy, 0.0f) << "air step " << j;
        else
            EXPECT_GT(p.vy, 0.0f) << "air step " << j;
    }
}

TEST(Player, JumpBufferPerformsAnEarlyPressOnLanding) {
    // Find the update on which a dropped player lands.
    TileMap map = flatFloor();
    Player probe(100, 40);
    int landing = 0;
    while (!probe.onGround) {
        probe.update(kStep, PlayerInput{}, map);
        ++landing;
    }
    // The jump is taken on the update after landing, with the buffer lowered
    // once per update since the press.
    int lastAhead = 0;
    for (float t = 0.12f - kStep; t > 0.0f; t -= kStep) ++lastAhead;

    for (int ahead : {1, lastAhead, lastAhead + 1}) {
        Player p(100, 40);
        const int pressAt = landing + 1 - ahead;
        ASSERT_GE(pressAt, 1);
        for (int i = 1; i <= landing + 1; ++i) {
            PlayerInput in;
            in.jumpPressed = i == pressAt;
            in.jumpHeld = true;
            p.update(kStep, in, map);
        }
        if (ahead <= lastAhead)
            EXPECT_LT(p.vy, 0.0f) << "pressed " << ahead << " updates ahead";
        else
            EXPECT_FLOAT_EQ(p.vy, 0.0f) << "pressed " << ahead << " updates ahead";
    }
}

TEST(Player, OneWayPlatformCatchesFromAboveAndLetsThroughFromBelow) {
    std::vector<std::string> rows(9, "");
    rows.push_back("__________PPPP");  // row 9, top y 90
    rows.resize(13, "");
    rows.push_back(std::string(60, 'S'));
    TileMap map = mapFrom(rows);

    // From below: the jump passes the platform and the fall ends on it.
    Player p = standingAt(110, 130, map);
    bool above = false;
    for (int i = 0; i < 120; ++i) {
        PlayerInput in;
        in.jumpPressed = i == 0;
        in.jumpHeld = true;
        p.update(kStep, in, map);
        above = above || p.y + kPlayerHeight < 90.0f;
    }
    EXPECT_TRUE(above);
    EXPECT_TRUE(p.onGround);
    EXPECT_FLOAT_EQ(p.y, 90.0f - kPlayerHeight);

    // At the fall cap the tolerance below the top is 480/60 + 2 = 10 px.
    Player fast(110, 90.0f - kPlayerHeight + 9.5f);
    fast.vy = kMaxFallSpeed;
    fast.onGround = false;
    fast.y -= kMaxFallSpeed * kStep;  // so the move puts the feet 9.5 px below the top
    fast.update(kStep, PlayerInput{}, map);
    EXPECT_TRUE(fast.onGround);
    EXPECT_FLOAT_EQ(fast.y, 90.0f - kPlayerHeight);
}

TEST(Player, WalkingPushesALoneCrateAndStopsAtOneAgainstAWall) {
    std::vector<std::string> rows(12, "");
    rows.push_back("______________B__________BS");  // row 12: crates at 14 and 25, wall at 26
    rows.push_back(std::string(60, 'S'));
    TileMap map = mapFrom(rows);

    Player p = standingAt(100, 130, map);
    for (int i = 0; i < 60; ++i) p.update(kStep, held(false, true), map);
    // A second of walking is 70 px: the crate went ahead of the player.
    EXPECT_EQ(map.getTile(14, 12), 0);
    int crateCol = -1;
    for (int c = 15; c < 25; ++c)
        if (map.getTile(c, 12) == 4) crateCol = c;
    ASSERT_GT(crateCol, 14);
    EXPECT_LE(p.x + kPlayerWidth, crateCol * 10.0f + 1.5f);

    // The crate now meets the one against the wall: the run cannot move.
    for (int i = 0; i < 300; ++i) p.update(kStep, held(false, true), map);
    EXPECT_EQ(map.getTile(24, 12), 4);
    EXPECT_EQ(map.getTile(25, 12), 4);
    EXPECT_FLOAT_EQ(p.x, 230.0f);
    EXPECT_FLOAT_EQ(p.vx, 0.0f);
}

// A crate bridge over a pit: ledges, a gap of two tiles, ten crates, a gap,
// ledges; nothing below. Air at both ends of the crate run lets any push
// succeed, so a floor contact taken for a wall would move the bridge.
TEST(Player, WalkingRunningAndStandingOnACrateBridgeLeaveItInPlace) {
    const std::string bridge = "SSSSSSSS__BBBBBBBBBB__" + std::string(38, 'S');  // crates in columns 10..19
    const struct {
        const char* name;
        float x;  // starts on the bridge, the body's edge 0.05 px across a seam at some step
        PlayerInput input;
        int steps;
    } cases[] = {
        {"walk right", 100.05f, held(false, true), 60},
        {"run right", 100.05f, held(false, true, true), 30},
        {"walk left", 179.95f, held(true, false), 60},
        {"run left", 179.95f, held(true, false, true), 30},
        {"stand across a seam, mostly right", 100.05f, PlayerInput{}, 60},
        {"stand across a seam, mostly left", 109.95f, PlayerInput{}, 60},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rows(13, "");
        rows.push_back(bridge);  // row 13, top y 130
        TileMap map = mapFrom(rows);
        Player p(c.x, 130.0f - kPlayerHeight);
        for (int i = 0; i < c.steps; ++i) p.update(kStep, c.input, map);
        for (int col = 0; col < 60; ++col) {
            const char tile = bridge[static_cast<size_t>(col)];
            EXPECT_EQ(map.getTile(col, 13), tile == 'B' ? 4 : tile == 'S' ? 1 : 0) << c.name << ", column " << col;
        }
        EXPECT_TRUE(p.onGround) << c.name;
        EXPECT_NEAR(p.y, 130.0f - kPlayerHeight, 0.01f) << c.name;
    }
}

TEST(Player, CrouchShrinksTheBoxUnderTheSameFeetAndSlowsTheWalk) {
    // A passage whose ceiling tile is one tile above a standing head.
    std::vector<std::string> rows(10, "");
    rows.push_back("____________SSSSSSSSSS");  // row 10, bottom y 110
    rows.resize(13, "");
    rows.push_back(std::string(60, 'S'));
    TileMap map = mapFrom(rows);
    Player p = standingAt(100, 130, map);
    float expectedX = p.x;
    for (int i = 0; i < 60; ++i) {
        p.update(kStep, held(false, true, false, true), map);
        expectedX += kCrouchSpeed * kStep;
    }
    EXPECT_EQ(p.state, PlayerState::Crouch);
    EXPECT_FLOAT_EQ(p.x, expectedX);
    const Rect box = p.getHitbox();
    EXPECT_FLOAT_EQ(box.h, 12.0f);
    EXPECT_FLOAT_EQ(box.bottom(), 130.0f);
    EXPECT_FLOAT_EQ(p.getGlowAnchor().y, p.y + 6.3f);
}

TEST(Player, CrouchingBesideACoverBlockHides) {
    std::vector<std::string> rows(12, "");
    rows.push_back("___________C");  // row 12, cover block at column 11
    rows.push_back(std::string(60, 'S'));
    TileMap map = mapFrom(rows);
    Player p = standingAt(100, 130, map);
    p.update(kStep, held(false, false, false, true), map);
    EXPECT_EQ(p.state, PlayerState::Hidden);
}

TEST(Player, DamageInvulnerabilityAndDying) {
    TileMap map = flatFloor();
    Player p = standingAt(100, 130, map);
    p.takeDamage();
    p.takeDamage();  // same update: the invulnerability swallows it
    EXPECT_EQ(p.health, 4);
    EXPECT_FLOAT_EQ(p.invulnerableTimer, 3.0f);

    // Hits count again once the 3 s have run down as the player sums them.
    int safeSteps = 0;
    for (float t = 3.0f; t > 0.0f; t -= kStep) ++safeSteps;
    for (int i = 0; i < safeSteps - 1; ++i) p.update(kStep, PlayerInput{}, map);
    p.takeDamage();
    EXPECT_EQ(p.health, 4);
    p.update(kStep, PlayerInput{}, map);
    p.takeDamage();
    EXPECT_EQ(p.health, 3);

    p.health = 1;
    p.invulnerableTimer = 0.0f;
    p.takeDamage();
    EXPECT_EQ(p.state, PlayerState::Dying);
    p.invulnerableTimer = 0.0f;
    p.takeDamage();  // no cost while dying
    EXPECT_EQ(p.health, 0);
    int dyingSteps = 0;
    for (float t = 2.0f; t > 0.0f; t -= kStep) ++dyingSteps;
    for (int i = 0; i < dyingSteps - 1; ++i) p.update(kStep, PlayerInput{}, map);
    EXPECT_EQ(p.state, PlayerState::Dying);
    p.update(kStep, PlayerInput{}, map);
    EXPECT_EQ(p.state, PlayerState::Dead);
    const float x = p.x;
    p.update(kStep, held(false, true), map);
    EXPECT_FLOAT_EQ(p.x, x);
}

TEST(Player, WorldEdgesClampX) {
    TileMap map = flatFloor();
    for (int c = 0; c < kStageCols; ++c) map.tiles[13][c] = 1;
    map.load(map.tiles);
    Player right = standingAt(4475, 130, map);
    EXPECT_FLOAT_EQ(right.x, 4470.0f);
    Player left = standingAt(0.5f, 130, map);
    for (int i = 0; i < 10; ++i) left.update(kStep, held(true, false), map);
    EXPECT_FLOAT_EQ(left.x, 0.0f);
    EXPECT_FLOAT_EQ(left.vx, 0.0f);
}
