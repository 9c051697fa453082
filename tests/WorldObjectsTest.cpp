/*
 * Draws single world objects from GameState into an offscreen target and checks their pixels.
 * Scene builds a headless window, a game on its renderer and a RenderTarget to read back. It puts
 * the camera at the origin, so world and screen coordinates agree unless a test moves it. Each
 * test sets the game's fields, calls one render method, reads the canvas, and checks exact colours
 * or counts of changed pixels within a region. platform() and zone() build the smallest objects
 * those methods need.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameState.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

// The members are built in order: the window first, because the game and the canvas both use its
// renderer.
struct Scene {
    HeadlessWindow w;
    GameState game{w.window, w.renderer};
    RenderTarget canvas{w.renderer};
    Scene() {
        game.camera.x = 0.0f;
        game.camera.y = 0.0f;
    }
};

// Only position, width in tiles and direction are set; every other field keeps its default.
MovingPlatform platform(float x, float y, int tiles, float direction) {
    MovingPlatform p;
    p.x = x;
    p.y = y;
    p.widthTiles = tiles;
    p.direction = direction;
    return p;
}

// An active zone along the given path, filled up to the given fraction.
LavaZoneState zone(std::vector<LavaPoint> points, float fill) {
    LavaZoneState z;
    z.points = std::move(points);
    z.active = true;
    z.fill = fill;
    return z;
}

}  // namespace

TEST(WorldObjects, ThreeTilePlatformIsA30By10Bar) {
    Scene s;
    s.game.camera.x = 20.0f;  // world x 120 lands on screen x 100
    s.game.movingPlatforms = {platform(120.0f, 60.0f, 3, -1.0f)};
    s.game.renderMovingPlatforms();
    s.canvas.read();
    // Three tiles of 10 by 10 make 300 pixels, all inside the bar's rectangle on screen.
    EXPECT_EQ(s.canvas.changedAll(), 300);
    EXPECT_EQ(s.canvas.changedIn(100, 60, 130, 70), 300);
    EXPECT_EQ(s.canvas.at(110, 60), rgb(238, 170, 68));  // lit top edge
    EXPECT_EQ(s.canvas.at(110, 64), rgb(187, 128, 34));
    EXPECT_EQ(s.canvas.at(110, 69), rgb(102, 64, 16));  // shaded bottom edge
    EXPECT_EQ(s.canvas.at(115, 61), rgb(187, 128, 34));  // no chevron going back
}

TEST(WorldObjects, PlatformHeadingOutShowsChevron) {
    Scene s;
    s.game.movingPlatforms = {platform(100.0f, 60.0f, 3, 1.0f)};
    s.game.renderMovingPlatforms();
    s.canvas.read();
    // Heading out changes this pixel, yet the count stays 300, so the chevron is drawn inside the
    // bar.
    EXPECT_NE(s.canvas.at(115, 61), rgb(187, 128, 34));
    EXPECT_EQ(s.canvas.changedAll(), 300);
}

TEST(WorldObjects, LavaZoneDrawsOnlyWhatHasFlowed) {
    Scene s;
    s.game.lavaZones = {zone({{40, 90}, {240, 90}}, 0.0f), zone({{40, 30}}, 1.0f)};
    s.game.renderLavaZones();
    s.canvas.read();
    EXPECT_EQ(s.canvas.changedAll(), 0) << "fill 0 and a one-point path draw nothing";

    // Half of the 200 px path from x 40 to 240 reaches x 140. Pixels may change up to that point,
    // and none from x 150 on.
    s.game.lavaZones = {zone({{40, 90}, {240, 90}}, 0.5f)};
    s.game.renderLavaZones();
    s.canvas.read();
    EXPECT_GT(s.canvas.changedIn(40, 84, 141, 97), 0);
    EXPECT_EQ(s.canvas.changedIn(150, 0, 320, 180), 0) << "only the first half has flowed";
}

TEST(WorldObjects, LavaZoneSkipsRepeatedPoints) {
    Scene s;
    // The repeated points are segments of length 0; the stroke must still
    // reach along the real segments and nowhere else.
    s.game.lavaZones = {zone({{60, 90}, {60, 90}, {160, 90}, {160, 90}, {160, 90}}, 1.0f)};
    s.game.renderLavaZones();
    s.canvas.read();
    EXPECT_GT(s.canvas.changedIn(60, 84, 161, 97), 0);
    EXPECT_TRUE(s.canvas.changed(160, 90));
    // Every changed pixel lies within 2 px of the span from x 60 to 160, so the zero-length
    // segments add nothing.
    EXPECT_EQ(s.canvas.changedAll(), s.canvas.changedIn(58, 84, 163, 97));
}

TEST(WorldObjects, BossBarShowsHitPointsLeft) {
    Scene s;
    // A frame with no pixels uploaded. It only makes the boss count as having sprites, so the bar
    // is tested on its own.
    SDL_Texture* frame = SDL_CreateTexture(s.w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 24, 36);
    s.game.boss.frames[0] = s.game.boss.frames[1] = frame;
    s.game.boss.state = BOSS_ACTIVE;
    s.game.boss.x = 50.0f;
    s.game.boss.y = 40.0f;
    s.game.boss.hp = 3;
    s.game.boss.maxHp = 5;
    s.game.renderBoss();
    s.canvas.read();
    // Inside the bar's frame (row 33): 3/5 of 72 px is 43 px of red.
    int red = 0;
    for (int x = 50; x < 122; ++x) red += s.canvas.at(x, 34) == rgb(255, 34, 34) ? 1 : 0;
    EXPECT_EQ(red, 42);  // 43 less the column the frame covers
    // The red ends at x 92, and the dark backing of the lost hit points starts at x 93.
    EXPECT_EQ(s.canvas.at(92, 34), rgb(255, 34, 34));
    EXPECT_EQ(s.canvas.at(93, 34), rgb(51, 0, 0));

    // No bar, and no division, for a boss without hit points to show.
    s.canvas.clear(0, 0, 0);
    s.game.boss.maxHp = 0;
    s.game.renderBoss();
    s.canvas.read();
    // Only the rows above the boss at y 40, where the bar would be, are checked.
    EXPECT_EQ(s.canvas.changedIn(0, 0, 320, 40), 0);
    // The game's pointers are cleared before the texture is destroyed, so it holds none to a freed
    // texture.
    s.game.boss.frames[0] = s.game.boss.frames[1] = nullptr;
    SDL_DestroyTexture(frame);
}

TEST(WorldObjects, BossWithoutSpritesIsAPurpleBlock) {
    Scene s;
    s.game.boss.state = BOSS_ENTER;
    s.game.boss.x = 10.0f;
    s.game.boss.y = 10.0f;
    s.game.renderBoss();
    s.canvas.read();
    // 72 by 108 is the 24 by 36 frame size at three times scale, all in one colour.
    EXPECT_EQ(s.canvas.changedAll(), 72 * 108);
    EXPECT_EQ(s.canvas.at(40, 60), rgb(102, 0, 170));
    s.canvas.clear(0, 0, 0);
    // In the waiting state the boss draws nothing at all.
    s.game.boss.state = BOSS_WAIT;
    s.game.renderBoss();
    s.canvas.read();
    EXPECT_EQ(s.canvas.changedAll(), 0);
}

TEST(WorldObjects, ClosedPortalDrawsNothing) {
    Scene s;
    s.game.portalX = 160.0f;
    s.game.portalY = 90.0f;
    s.game.portalState = 0;
    s.game.renderPortal();
    s.canvas.read();
    EXPECT_EQ(s.canvas.changedAll(), 0);
    s.game.portalState = 2;
    s.game.renderPortal();
    s.canvas.read();
    EXPECT_GT(s.canvas.changedIn(145, 75, 176, 106), 0);
    // An open portal centred at (160, 90) changes pixels only within x 145 to 175 and y 65 to 105,
    // reaching higher above its centre than below.
    EXPECT_EQ(s.canvas.changedAll(), s.canvas.changedIn(145, 65, 176, 106));
}

TEST(WorldObjects, RisingLavaFireballBurnsAtFullStrength) {
    Scene s;
    LavaFireball f;
    f.x = 100.0f;
    f.y = 100.0f;
    f.vy = -50.0f;
    f.elapsed = 0.9f;
    f.duration = 1.0f;
    f.active = true;
    s.game.lavaFireballs = {f};
    s.game.renderLavaFireballs();
    s.canvas.read();
    // Rising, the centre keeps its brightest colour, even at 0.9 of its life.
    EXPECT_EQ(s.canvas.at(100, 100), rgb(255, 255, 170));
    // Falling late in its life it has nearly faded.
    s.canvas.clear(0, 0, 0);
    s.game.lavaFireballs[0].vy = 50.0f;
    s.game.renderLavaFireballs();
    s.canvas.read();
    // Falling at the same age, the red channel of the centre drops below 80.
    EXPECT_LT(s.canvas.at(100, 100) >> 16, 80u);
}

TEST(WorldObjects, CollectedScrollIsNotDrawn) {
    Scene s;
    HintScroll h;
    h.x = 100.0f;
    h.y = 100.0f;
    s.game.hintScrolls = {h};
    s.game.renderScrollPickups();
    s.canvas.read();
    EXPECT_EQ(s.canvas.at(100, 98), rgb(68, 40, 10));  // a line of writing
    // All of the scroll lies within x 91 to 108 and y 89 to 110 around its point.
    EXPECT_EQ(s.canvas.changedAll(), s.canvas.changedIn(91, 89, 109, 111));
    s.canvas.clear(0, 0, 0);
    s.game.hintScrolls[0].collected = true;
    s.game.renderScrollPickups();
    s.canvas.read();
    EXPECT_EQ(s.canvas.changedAll(), 0);
}

TEST(WorldObjects, HurtBossBlinksEveryTwentiethOfASecond) {
    Scene s;
    // A plain white 24x36 frame, drawn three times larger.
    std::vector<uint32_t> white(24 * 36, 0xFFFFFFFFu);
    SDL_Texture* frame = SDL_CreateTexture(s.w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 24, 36);
    SDL_UpdateTexture(frame, nullptr, white.data(), 24 * 4);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_BLEND);
    s.game.boss.frames[0] = s.game.boss.frames[1] = frame;
    s.game.boss.state = BOSS_HURT;
    s.game.boss.x = 100.0f;
    s.game.boss.y = 40.0f;
    // At 3x, the frame at (100, 40) covers x 100 to 171 and y 40 to 147, so (130, 100) lies inside
    // it and the bar row 34 lies above it.
    for (float timer : {0.06f, 0.16f}) {  // in the 2nd and 4th twentieths: faint
        s.canvas.clear(0, 0, 0);
        s.game.boss.timer = timer;
        s.game.renderBoss();
        s.canvas.read();
        // A faint frame leaves the red channel of the white pixel near 80 out of 255.
        EXPECT_NEAR(int(s.canvas.at(130, 100) >> 16), 80, 1) << timer;
        EXPECT_EQ(s.canvas.at(110, 34), rgb(255, 34, 34)) << "the bar stays while hurt";
    }
    s.canvas.clear(0, 0, 0);
    s.game.boss.timer = 0.11f;  // in the 3rd twentieth: solid
    s.game.renderBoss();
    s.canvas.read();
    EXPECT_EQ(s.canvas.at(130, 100), rgb(255, 255, 255));
    s.game.boss.frames[0] = s.game.boss.frames[1] = nullptr;
    SDL_DestroyTexture(frame);
}
