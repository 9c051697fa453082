#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/Enemies.h"
#include "core/GameState.h"
#include "render/BackgroundThemes.h"
#include "render/DecorationShapes.h"
#include "render/EnemyPaint.h"
#include "render/Intro.h"
#include "render/Renderer.h"
#include "render/WorldDraw.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

// Art review, not a check: draws every decoration kind and the enemy figures
// (facing right, then left) into one picture for a person to look at. Run it
// with --gtest_also_run_disabled_tests; it writes only under /tmp.
TEST(ContactSheet, DISABLED_WritesDecorationsAndEnemies) {
    constexpr int kW = 600, kH = 470, kCell = 60;
    HeadlessWindow w;
    SDL_Renderer* r = w.renderer;
    Renderer text(w.window, r);  // first: it sets the game's logical size
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ASSERT_NE(target, nullptr);
    SDL_SetRenderTarget(r, target);
    SDL_RenderSetLogicalSize(r, kW, kH);
    SDL_SetRenderDrawColor(r, 40, 24, 40, 255);
    SDL_RenderClear(r);

    for (int i = 0; i < kDecorationKindCount; ++i) {
        const int cx = (i % 10) * kCell, cy = 50 + (i / 10) * 70;
        SDL_SetRenderDrawColor(r, 24, 14, 24, 255);
        SDL_Rect cell{cx + 1, cy + 1, kCell - 2, 68};
        SDL_RenderFillRect(r, &cell);
        drawDecorationKind(r, std::string(kDecorationShapes[i].name), cx + 30, cy + 40, 1234);
        text.renderText(std::string(kDecorationShapes[i].name).substr(0, 9), cx + 2, cy + 62, 0xFFAAAAAAu, 0);
    }
    const int types[] = {0, 79, 6, 19, 80};
    for (int k = 0; k < 5; ++k)
        for (int facing = 0; facing < 2; ++facing) {
            Enemy e;
            e.type = types[k];
            const bool known = e.type < kEnemyTypeCount;
            e.width = known ? kEnemyTypes[e.type].width : 12.0f;
            e.height = known ? kEnemyTypes[e.type].height : 14.0f;
            e.hp = known ? kEnemyTypes[e.type].hp : 1;
            e.stompable = !known || kEnemyTypes[e.type].stompable != 0;
            e.facingLeft = facing == 1;
            // Enemies past x 324 are culled: keep them in the first 320 columns.
            e.x = static_cast<float>(k * 60 + facing * 28 + 20);
            e.y = 20.0f;
            drawEnemy(r, e, 0.0f, 0.0f, 0.35f);
        }

    std::vector<uint32_t> pixels(kW * kH);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(target);
    ASSERT_TRUE(writeSheet(pixels, kW, kH, "drevin_contact_sheet", 300));
}

// Art review of the world objects and overlays over a plain backdrop; writes
// /tmp/drevin_world_things.png.
TEST(ContactSheet, DISABLED_WritesWorldThings) {
    HeadlessWindow w;
    GameState g(w.window, w.renderer);
    SDL_Renderer* r = w.renderer;
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 320, 180);
    SDL_SetRenderTarget(r, target);
    SDL_RenderSetLogicalSize(r, 320, 180);
    SDL_SetRenderDrawColor(r, 30, 12, 30, 255);
    SDL_RenderClear(r);
    g.camera.x = g.camera.y = 0.0f;
    MovingPlatform p;
    p.x = 20.0f;
    p.y = 150.0f;
    p.widthTiles = 4;
    g.movingPlatforms = {p};
    LavaZoneState lava;
    lava.active = true;
    lava.fill = 0.8f;
    lava.phase = 1.0f;
    lava.points = {{10.0f, 120.0f}, {120.0f, 130.0f}, {200.0f, 110.0f}};
    g.lavaZones = {lava};
    EnemyFireball f;
    f.x = 250.0f;
    f.y = 60.0f;
    f.vx = 100.0f;
    f.size = 1;
    g.enemyFireballs = {f};
    LavaFireball lf;
    lf.x = 140.0f;
    lf.y = 100.0f;
    lf.vy = -30.0f;
    lf.active = true;
    lf.duration = 1.0f;
    g.lavaFireballs = {lf};
    g.portalState = 2;
    g.portalX = 290.0f;
    g.portalY = 140.0f;
    g.portalSpin = 1.0f;
    HintScroll h;
    h.x = 230.0f;
    h.y = 140.0f;
    g.hintScrolls = {h};
    g.boss.state = BOSS_ACTIVE;
    g.boss.x = 160.0f;
    g.boss.y = 60.0f;
    g.boss.hp = 3;
    g.renderMovingPlatforms();
    g.renderLavaZones();
    g.renderEnemyFireballs();
    g.renderBoss();
    g.renderPortal();
    g.renderLavaFireballs();
    g.renderScrollPickups();
    g.popupOpen = true;
    g.popupId = "SC02";
    g.popupLines[0] = "PUSH CRATES INTO GAPS";
    g.popupLines[1] = "HOLD DOWN TO CROUCH";
    g.popupTimer = 8.0f;
    g.renderScrollPopup();

    std::vector<uint32_t> pixels(320 * 180);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 320 * 4);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(target);
    ASSERT_TRUE(writeSheet(pixels, 320, 180, "drevin_world_things", 400));
}

// Art review of all 80 enemy drawings, one row per hell (the generic types
// take the first rows). Each cell shows the type facing right with A clear and
// set, then facing left the same way, with every hit point left, the wall
// clock fixed and the enemy's own clock a step on while A is set; no shimmer. Writes /tmp/drevin_enemies.png at 4x.
TEST(ContactSheet, DISABLED_WritesEveryEnemyType) {
    constexpr int kPerRow = 6, kCellW = 124, kCellH = 46, kW = kPerRow * kCellW, kRows = 4 + 10;
    constexpr int kH = kRows * kCellH;
    HeadlessWindow w;
    SDL_Renderer* r = w.renderer;
    Renderer text(w.window, r);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ASSERT_NE(target, nullptr);
    SDL_SetRenderTarget(r, target);
    SDL_RenderSetLogicalSize(r, kW, kH);
    SDL_SetRenderDrawColor(r, 20, 12, 20, 255);
    SDL_RenderClear(r);
    const float t = 0.35f;
    for (int type = 0; type < kEnemyTypeCount; ++type) {
        const bool generic = type < 20;
        const int row = generic ? type / kPerRow : 4 + (type - 20) / 6;
        const int col = generic ? type % kPerRow : (type - 20) % 6;
        const int cx = col * kCellW, cy = row * kCellH;
        SDL_SetRenderDrawColor(r, 52, 40, 52, 255);
        SDL_Rect cell{cx + 1, cy + 1, kCellW - 2, kCellH - 2};
        SDL_RenderFillRect(r, &cell);
        const EnemyType& et = kEnemyTypes[type];
        for (int k = 0; k < 4; ++k) {
            EnemyPaint p;
            p.renderer = r;
            p.W = static_cast<int>(et.width);
            p.H = static_cast<int>(et.height);
            p.sx = cx + 5 + k * 30;
            p.sy = cy + 32 - p.H;
            p.R = et.colour.r;
            p.G = et.colour.g;
            p.B = et.colour.b;
            p.t = t;
            p.pulse = 0.5f + 0.5f * std::sin(4.0f * t);
            p.F = k >= 2;
            p.A = k % 2 == 1;
            p.animClock = p.A ? 0.7f : 0.2f;  // as the enemy's clock sets A
            p.hp = p.typeHp = std::max(et.hp, 1);
            if (EnemyArtFn art = enemyArt(type))
                art(p);
            else
                drawFallbackFigure(p);
        }
        text.renderText(std::to_string(type) + " " + et.name, cx + 3, cy + 37, 0xFFBBBBBBu, 1);
    }
    std::vector<uint32_t> pixels(kW * kH);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(target);
    ASSERT_TRUE(writeSheet(pixels, kW, kH, "drevin_enemies", 400));
}

// Art review of the cut-scene: every scene at its start, middle and end, one
// scene per row, with the shake off. Writes /tmp/drevin_intro_strip.png at 2x.
TEST(ContactSheet, DISABLED_WritesIntroStrip) {
    constexpr int kCols = 3, kW = 320 * kCols, kH = 180 * 8;
    constexpr float kMoments[kCols] = {0.03f, 0.5f, 0.97f};
    HeadlessWindow w;
    Renderer renderer(w.window, w.renderer);
    SDL_Renderer* r = w.renderer;
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 320, 180);
    ASSERT_NE(target, nullptr);
    SDL_SetRenderTarget(r, target);
    SDL_RenderSetLogicalSize(r, 320, 180);
    std::vector<uint32_t> sheet(static_cast<size_t>(kW) * kH), frame(320 * 180);
    float clock = 3.0f;
    for (int scene = 0; scene < 8; ++scene)
        for (int col = 0; col < kCols; ++col) {
            const float t = kMoments[col] * kIntroSceneSeconds[scene];
            drawIntroFrame(renderer, IntroFrame{scene, t, 0.0f, clock + t});
            SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.data(), 320 * 4);
            for (int y = 0; y < 180; ++y)
                std::copy_n(&frame[static_cast<size_t>(y) * 320], 320,
                            &sheet[static_cast<size_t>(scene * 180 + y) * kW + static_cast<size_t>(col) * 320]);
            if (col == kCols - 1) clock += kIntroSceneSeconds[scene];
        }
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(target);
    ASSERT_TRUE(writeSheet(sheet, kW, kH, "drevin_intro_strip", 200));
}

// Art review of all forty background themes at two camera positions, one
// hell per row, stages I to IV left to right, each at camera (0, 0) and then
// (1337, 420). Writes /tmp/drevin_backgrounds.png.
TEST(ContactSheet, DISABLED_WritesBackgroundThemes) {
    constexpr int kCols = 8, kRows = 10, kGap = 4;
    constexpr int kW = kCols * (320 + kGap), kH = kRows * (180 + kGap);
    HeadlessWindow w;
    RenderTarget target{w.renderer};
    std::vector<uint32_t> sheet(static_cast<size_t>(kW) * kH, 0xFF202020u);
    for (int i = 0; i < kBackgroundThemeCount; ++i)
        for (int view = 0; view < 2; ++view) {
            const float cameraX = view == 0 ? 0.0f : 1337.0f, cameraY = view == 0 ? 0.0f : 420.0f;
            drawBackgroundTheme(w.renderer, i, cameraX, cameraY, 2600);
            target.read();
            const int cx = ((i % 4) * 2 + view) * (320 + kGap), cy = (i / 4) * (180 + kGap);
            for (int y = 0; y < 180; ++y)
                std::copy_n(&target.pixels[static_cast<size_t>(y) * 320], 320,
                            &sheet[static_cast<size_t>(cy + y) * kW + static_cast<size_t>(cx)]);
        }
    ASSERT_TRUE(writeSheet(sheet, kW, kH, "drevin_backgrounds", 100));
}
