#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Enemies.h"
#include "render/EnemyPaint.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

// Every type's own drawing, called directly (no culling, effects or shimmer),
// checked against one row per type: what it animates by and how far it
// reaches beyond its body.

namespace {

enum Input : unsigned {
    kStill = 0,
    kStep = 1,       // the step toggle A
    kPulse = 2,      // the glow pulse
    kClock = 4,      // the wall clock t
    kAnimClock = 8,  // the enemy's own animation clock
};
// Feet step in and out with A, so every drawing with feet animates by A.
constexpr unsigned kFeet = kStep;

struct ArtRow {
    int type;
    unsigned inputs;
    int margin;  // px the drawing may reach beyond its body on any side
};

// clang-format off
constexpr ArtRow kArtRows[] = {
    { 0, kStill,                  0},
    { 1, kStill,                  0},
    { 2, kStill,                  0},
    { 3, kStep,                   0},
    { 4, kPulse,                  4},
    { 5, kStep,                   4},
    { 6, kStep,                   4},
    { 7, kStep,                   0},
    { 8, kAnimClock,              2},
    { 9, kStep,                   1},
    {10, kFeet,                   4},
    {11, kAnimClock,              4},
    {12, kPulse,                  2},
    {13, kStep | kPulse,          2},
    {14, kPulse,                  4},
    {15, kStep | kPulse,          2},
    {16, kStill,                  4},
    {17, kStep | kFeet,           3},
    {18, kFeet,                   4},
    {19, kStep,                   4},
    // Infernal Caverns
    {20, kStep | kPulse,          3},
    {21, kPulse,                  0},
    {22, kStep,                   0},
    {23, kStill,                  4},
    {24, kFeet,                   0},
    {25, kFeet,                   4},
    // Lava Abyss
    {26, kPulse | kFeet,          4},
    {27, kPulse,                  2},
    {28, kStep | kFeet,           4},
    {29, kStep,                   2},
    {30, kClock,                  1},
    {31, kFeet,                   4},
    // Bone Cathedral
    {32, kFeet,                   4},
    {33, kStep,                   0},
    {34, kStep | kFeet,           4},
    {35, kStill,                  4},
    {36, kStep | kPulse,          2},
    {37, kStep,                   4},
    // Demon Citadel
    {38, kFeet,                   4},
    {39, kPulse,                  2},
    {40, kStep | kClock | kFeet,  4},
    {41, kStep,                   4},
    {42, kPulse | kFeet,          4},
    {43, kStill,                  0},
    // Frozen Torment
    {44, kStep,                   0},
    {45, kStep,                   1},
    {46, kStep | kPulse | kFeet,  4},
    {47, kPulse,                  2},
    {48, kFeet,                   4},
    {49, kClock,                  2},
    // Plague Marshes
    {50, kStep | kPulse | kFeet,  4},
    {51, kStep,                   0},
    {52, kStep,                   4},
    {53, kFeet,                   4},
    {54, kClock | kPulse,         2},
    {55, kStep,                   4},
    // Soul Furnace
    {56, kStill,                  2},
    {57, kPulse | kFeet,          4},
    {58, kPulse,                  0},
    {59, kFeet,                   4},
    {60, kStep,                   4},
    {61, kPulse | kFeet,          4},
    // Blood Wastes
    {62, kStep,                   0},
    {63, kStep,                   4},
    {64, kFeet,                   4},
    {65, kPulse,                  2},
    {66, kStep,                   4},
    {67, kPulse,                  1},
    // Void Abyss
    {68, kStep,                   2},
    {69, kStill,                  0},
    {70, kPulse | kFeet,          4},
    {71, kPulse,                  3},
    {72, kStep | kPulse | kFeet,  4},
    {73, kPulse,                  4},
    // Pandemonium
    {74, kStill,                  4},
    {75, kFeet,                   4},
    {76, kClock | kPulse | kFeet, 4},
    {77, kFeet,                   4},
    {78, kStep | kFeet,           4},
    {79, kClock,                  0},
};
// clang-format on

// Enemies past 4 px beyond the view are culled, so no part may reach further.
constexpr int kCullingMargin = 4;

constexpr int kSx = 100, kSy = 80;

struct Pose {
    bool facingLeft = false;
    bool step = false;
    float pulse = 0.5f;
    float t = 0.3f;
    float animClock = 0.2f;
    int hp = -1;  // -1: every hit point of the type
};

struct ArtCanvas {
    HeadlessWindow w;
    RenderTarget canvas{w.renderer};

    // The type's drawing with its body's top-left at (sx, sy); returns the
    // whole picture.
    std::vector<uint32_t> draw(int type, const Pose& pose, int sx = kSx, int sy = kSy) {
        const EnemyType& et = kEnemyTypes[type];
        EnemyPaint p;
        p.renderer = w.renderer;
        p.sx = sx;
        p.sy = sy;
        p.W = static_cast<int>(et.width);
        p.H = static_cast<int>(et.height);
        p.R = et.colour.r;
        p.G = et.colour.g;
        p.B = et.colour.b;
        p.t = pose.t;
        p.pulse = pose.pulse;
        p.F = pose.facingLeft;
        p.A = pose.step;
        p.animClock = pose.animClock;
        p.typeHp = std::max(et.hp, 1);
        p.hp = pose.hp < 0 ? p.typeHp : pose.hp;
        canvas.clear(0, 0, 0);
        enemyArt(type)(p);
        canvas.read();
        return canvas.pixels;
    }
};

int width(int type) { return static_cast<int>(kEnemyTypes[type].width); }
int height(int type) { return static_cast<int>(kEnemyTypes[type].height); }

}  // namespace

TEST(EnemyArt, EveryDrawnTypeHasARowAndEveryRowADrawing) {
    for (int type = 0; type < kEnemyTypeCount; ++type) {
        const bool hasRow = std::any_of(std::begin(kArtRows), std::end(kArtRows),
                                        [type](const ArtRow& row) { return row.type == type; });
        EXPECT_EQ(hasRow, enemyArt(type) != nullptr) << "type " << type;
    }
    for (int type = 0; type < kEnemyTypeCount; ++type) EXPECT_NE(enemyArt(type), nullptr) << "type " << type;
}

TEST(EnemyArt, DrawsInsideItsBodyAndMargin) {
    ArtCanvas c;
    for (const ArtRow& row : kArtRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type);
        EXPECT_LE(row.margin, kCullingMargin);
        const int m = row.margin;
        for (int pose = 0; pose < 4; ++pose) {
            c.draw(row.type, {.facingLeft = pose / 2 == 1, .step = pose % 2 == 1});
            const int drawn = c.canvas.changedAll();
            EXPECT_GT(drawn, 0);
            EXPECT_EQ(drawn, c.canvas.changedIn(kSx - m, kSy - m, kSx + width(row.type) + m, kSy + height(row.type) + m))
                << "pose " << pose;
        }
    }
}

TEST(EnemyArt, FacingLeftIsTheExactMirror) {
    ArtCanvas c;
    for (const ArtRow& row : kArtRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type);
        const int W = width(row.type), H = height(row.type);
        for (bool step : {false, true}) {
            const std::vector<uint32_t> right = c.draw(row.type, {.facingLeft = false, .step = step});
            const std::vector<uint32_t> left = c.draw(row.type, {.facingLeft = true, .step = step});
            int mismatches = 0;
            for (int y = kSy - kCullingMargin; y < kSy + H + kCullingMargin; ++y)
                for (int x = -kCullingMargin; x < W + kCullingMargin; ++x) {
                    const uint32_t a = right[static_cast<size_t>(y * 320 + kSx + x)];
                    const uint32_t b = left[static_cast<size_t>(y * 320 + kSx + W - 1 - x)];
                    mismatches += a != b ? 1 : 0;
                }
            EXPECT_EQ(mismatches, 0) << "step " << step;
        }
    }
}

TEST(EnemyArt, HpBarExactlyForTypesOfTwoOrMoreHitPoints) {
    ArtCanvas c;
    for (const ArtRow& row : kArtRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type);
        const std::vector<uint32_t> two = c.draw(row.type, {.hp = 2});
        const std::vector<uint32_t> one = c.draw(row.type, {.hp = 1});
        if (kEnemyTypes[row.type].hp < 2) {
            EXPECT_EQ(two, one);
            continue;
        }
        // With two hit points left the bar shows in its three rows above the
        // body; with one it is gone, and nothing else changes.
        int inBar = 0, elsewhere = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) {
                if (two[static_cast<size_t>(y * 320 + x)] == one[static_cast<size_t>(y * 320 + x)]) continue;
                const bool bar = y >= kSy - 4 && y < kSy - 1 && x >= kSx - 1 && x <= kSx + width(row.type);
                (bar ? inBar : elsewhere) += 1;
            }
        EXPECT_GT(inBar, 0);
        EXPECT_EQ(elsewhere, 0);
    }
}

TEST(EnemyArt, AnimatesOnlyThroughItsInputs) {
    ArtCanvas c;
    for (const ArtRow& row : kArtRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type);
        for (bool facingLeft : {false, true}) {
            const Pose base{.facingLeft = facingLeft};
            Pose step = base, pulse = base, clock = base, anim = base;
            step.step = true;
            pulse.pulse = 0.95f;
            clock.t = 1.1f;
            anim.animClock = 0.45f;  // not a quarter turn on: a cross would look the same
            const std::vector<uint32_t> still = c.draw(row.type, base);
            EXPECT_EQ(c.draw(row.type, step) != still, (row.inputs & kStep) != 0) << "step toggle A";
            EXPECT_EQ(c.draw(row.type, pulse) != still, (row.inputs & kPulse) != 0) << "pulse";
            EXPECT_EQ(c.draw(row.type, clock) != still, (row.inputs & kClock) != 0) << "wall clock";
            EXPECT_EQ(c.draw(row.type, anim) != still, (row.inputs & kAnimClock) != 0) << "animation clock";
        }
    }
}

TEST(EnemyArt, GoombaBodyAndCapRimWhereTheyBelong) {
    ArtCanvas c;
    constexpr uint32_t kBody = rgb(170, 102, 34), kRim = rgb(85, 17, 0), kOutline = rgb(56, 34, 11);
    for (bool facingLeft : {false, true}) {
        SCOPED_TRACE(testing::Message() << "facing left " << facingLeft);
        c.draw(0, {.facingLeft = facingLeft}, 100, 50);
        // The body (101, 55, 10, 9) shows down both its sides between the cap
        // and the feet; the cap rim (100, 50, 12, 6) shows in its bottom row,
        // under the cap; the outline covers the rim's ends.
        for (int y = 56; y < 60; ++y) {
            EXPECT_EQ(c.canvas.at(101, y), kBody) << "y " << y;
            EXPECT_EQ(c.canvas.at(110, y), kBody) << "y " << y;
        }
        for (int x = 101; x < 111; ++x) EXPECT_EQ(c.canvas.at(x, 55), kRim) << "x " << x;
        EXPECT_EQ(c.canvas.at(100, 55), kOutline);
        EXPECT_EQ(c.canvas.at(111, 55), kOutline);
        EXPECT_EQ(c.canvas.at(105, 54), rgb(170, 34, 0));  // the cap over the rim
    }
}
