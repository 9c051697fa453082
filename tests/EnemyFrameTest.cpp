#include <gtest/gtest.h>

#include "core/Enemies.h"
#include "render/EnemyPaint.h"
#include "render/WorldDraw.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

Enemy enemyOf(int type, float x, float y, int hp = 1, bool stompable = true) {
    Enemy e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.hp = hp;
    e.stompable = stompable;
    const bool known = type >= 0 && type < kEnemyTypeCount;
    e.width = known ? kEnemyTypes[type].width : 12.0f;
    e.height = known ? kEnemyTypes[type].height : 14.0f;
    return e;
}

struct Scene {
    HeadlessWindow w;
    RenderTarget canvas{w.renderer};
    void draw(const Enemy& e, float t = 0.0f) {
        drawEnemy(w.renderer, e, 0.0f, 0.0f, t);
        canvas.read();
    }
};

}  // namespace

TEST(EnemyFrame, CulledOnlyFivePixelsPastTheLeftEdge) {
    Scene s;
    // A Spiky cannot be stomped: at t = 0 its first sparkle reaches 11 px right
    // of its centre, onto the screen's first columns.
    Enemy e = enemyOf(2, -16.0f, 80.0f, 1, false);  // right edge at -4
    s.draw(e);
    EXPECT_GT(s.canvas.changedIn(0, 0, 4, 180), 0);
    s.canvas.clear(0, 0, 0);
    e.x = -17.0f;  // right edge at -5
    s.draw(e);
    EXPECT_EQ(s.canvas.changedAll(), 0);
}

TEST(EnemyFrame, EffectsAreNotCulledByTheBody) {
    Scene s;
    Enemy e = enemyOf(0, -30.0f, 80.0f);
    e.spawning = true;
    e.spawnTimer = 0.2f;  // portal radius 16 around x = -24
    s.draw(e);
    EXPECT_EQ(s.canvas.changedAll(), 0);  // nothing reaches the screen, but no cull either
    s.canvas.clear(0, 0, 0);
    e.x = -20.0f;  // centre at -14: the ring reaches x = 2
    s.draw(e);
    EXPECT_GT(s.canvas.changedIn(0, 0, 4, 180), 0);
    s.canvas.clear(0, 0, 0);
    e.spawning = false;
    s.draw(e);  // the bare body ends at -8: culled
    EXPECT_EQ(s.canvas.changedAll(), 0);
}

TEST(EnemyFrame, HpBarHiddenAtOneFullAtTwo) {
    Scene s;
    Enemy crab = enemyOf(6, 100.0f, 100.0f, 1);  // 14x10, two hit points
    s.draw(crab);
    EXPECT_EQ(s.canvas.changedIn(90, 90, 130, 100), 0);
    s.canvas.clear(0, 0, 0);
    crab.hp = 2;
    s.draw(crab);
    for (int x = 99; x <= 114; ++x) EXPECT_EQ(s.canvas.at(x, 97), rgb(204, 68, 68)) << x;
    EXPECT_FALSE(s.canvas.changed(98, 97));
    EXPECT_FALSE(s.canvas.changed(115, 97));
}

TEST(EnemyFrame, HpBarOfAFacingLeftEnemyGrowsFromTheRight) {
    Scene s;
    Enemy armour = enemyOf(10, 100.0f, 100.0f, 2);  // 14 wide, three hit points: 16 * 2 / 3 = 10 px
    armour.facingLeft = true;
    s.draw(armour);
    EXPECT_EQ(s.canvas.at(114, 97), rgb(136, 136, 136));
    EXPECT_EQ(s.canvas.at(105, 97), rgb(136, 136, 136));
    EXPECT_EQ(s.canvas.at(104, 97), rgb(34, 0, 0));
}

TEST(EnemyFrame, TypesOutsideTheTableDrawTheStandIn) {
    Scene s;
    for (int type : {80, -1, 1000000}) {
        s.canvas.clear(0, 0, 0);
        s.draw(enemyOf(type, 100.0f, 100.0f, 5));
        EXPECT_EQ(s.canvas.at(106, 108), rgb(128, 128, 128)) << type;
        EXPECT_EQ(s.canvas.changedIn(0, 0, 320, 100), 0) << "no HP bar for type " << type;
    }
}

TEST(EnemyFrame, StandInTakesTheTypeColourAndFacing) {
    Scene s;
    // Every table type has a drawing of its own, so the figure is called
    // directly, with a 12x8 body in the Bat's colour.
    EnemyPaint p;
    p.renderer = s.w.renderer;
    p.sx = 100;
    p.sy = 100;
    p.W = 12;
    p.H = 8;
    p.R = 34;
    p.G = 34;
    p.B = 68;
    drawFallbackFigure(p);
    s.canvas.read();
    EXPECT_EQ(s.canvas.at(106, 105), rgb(34, 34, 68));
    // Facing right the eye is on the right (front) side, at local x W - 5.
    EXPECT_EQ(s.canvas.at(107, 103), rgb(255, 255, 204));
    EXPECT_EQ(s.canvas.at(108, 103), rgb(17, 0, 0));
    EXPECT_EQ(s.canvas.at(102, 103), rgb(34, 34, 68));
    s.canvas.clear(0, 0, 0);
    p.F = true;  // mirrored with the body: the eye leads on the left
    drawFallbackFigure(p);
    s.canvas.read();
    EXPECT_EQ(s.canvas.at(102, 103), rgb(255, 255, 204));
    EXPECT_EQ(s.canvas.at(103, 103), rgb(17, 0, 0));
    EXPECT_EQ(s.canvas.at(107, 103), rgb(34, 34, 68));
}

TEST(EnemyFrame, GoombaLayout) {
    Scene s;
    Enemy g = enemyOf(0, 100.0f, 50.0f);
    s.draw(g);
    EXPECT_EQ(s.canvas.at(103, 59), rgb(204, 136, 51));  // lit half of the body
    EXPECT_EQ(s.canvas.at(108, 59), rgb(238, 170, 85));  // highlight
    EXPECT_EQ(s.canvas.at(107, 56), rgb(255, 255, 255));  // eye on the front (right) side
    g.facingLeft = true;
    s.canvas.clear(0, 0, 0);
    s.draw(g);
    EXPECT_EQ(s.canvas.at(104, 56), rgb(255, 255, 255));  // mirrored: leading on the left
    g.facingLeft = false;
    s.canvas.clear(0, 0, 0);
    s.draw(g);
    EXPECT_EQ(s.canvas.at(100, 50), rgb(56, 34, 11));  // outline, a third of the colour
    EXPECT_EQ(s.canvas.changedAll(), s.canvas.changedIn(100, 50, 112, 64));
}

TEST(EnemyFrame, TotalEntropyOuterSquareAtTimeZero) {
    Scene s;
    s.draw(enemyOf(79, 100.0f, 100.0f));
    // (128, 75, 31) at alpha 120 over black, then the next square over it.
    const uint32_t c = s.canvas.at(100, 101);
    EXPECT_NEAR(int(c >> 16), 128 * 120 / 255, 1);
    EXPECT_NEAR(int((c >> 8) & 255), 75 * 120 / 255, 1);
    EXPECT_EQ(s.canvas.at(104, 105), rgb(255, 255, 255));  // the core
    EXPECT_EQ(s.canvas.changedAll(), 64);
}

TEST(EnemyFrame, StompImmuneShimmerOnlyOutsideThePortal) {
    Scene s;
    Enemy e = enemyOf(2, 100.0f, 100.0f, 1, false);
    s.draw(e);
    // The shimmer frames the danger area (which starts 4 px down) 3 px out.
    EXPECT_TRUE(s.canvas.changed(97, 102));
    s.canvas.clear(0, 0, 0);
    e.spawning = true;
    e.spawnTimer = 0.9f;
    s.draw(e);
    EXPECT_FALSE(s.canvas.changed(97, 102));
}

TEST(EnemyFrame, VanishingAndLeavingDrawOnlyTheirEffect) {
    Scene s;
    Enemy e = enemyOf(0, 150.0f, 80.0f);
    e.vanishing = true;
    e.vanishTimer = 0.6f;
    s.draw(e);
    EXPECT_GT(s.canvas.changedAll(), 0);
    EXPECT_FALSE(s.canvas.at(152, 86) == rgb(255, 255, 255));  // no Goomba eye
    s.canvas.clear(0, 0, 0);
    e.vanishing = false;
    e.despawning = true;
    e.despawnTimer = 0.5f;
    e.portalX = 600.0f;  // the burst stands at its portal, far off screen
    e.portalY = 80.0f;
    s.draw(e);
    EXPECT_EQ(s.canvas.changedAll(), 0);
}

TEST(EnemyFrame, ShimmerFramesTheHeadOrWeaponAtTheFront) {
    // A column of the front part's frame that the body's frame leaves empty,
    // facing right; facing left it is mirrored across the body.
    struct Row {
        int type, hp;
        int x, y;
    };
    // clang-format off
    constexpr Row kRows[] = {
        {32, 2, 114, 83},  // Skeleton Knight 12x16: the weapon, 4 px wide, reaches a column past the body's frame
        {19, 2, 115, 79},  // Hell Hound 14x12: the head stands 2 px above the body's frame
    };
    // clang-format on
    Scene s;
    for (const Row& row : kRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type);
        Enemy e = enemyOf(row.type, 100.0f, 80.0f, row.hp, false);
        const int mirrored = 100 + static_cast<int>(e.width) - 1 - (row.x - 100);
        s.canvas.clear(0, 0, 0);
        s.draw(e);
        EXPECT_TRUE(s.canvas.changed(row.x, row.y));
        EXPECT_FALSE(s.canvas.changed(mirrored, row.y));
        s.canvas.clear(0, 0, 0);
        e.facingLeft = true;
        s.draw(e);
        EXPECT_TRUE(s.canvas.changed(mirrored, row.y));
        EXPECT_FALSE(s.canvas.changed(row.x, row.y));
    }
}
