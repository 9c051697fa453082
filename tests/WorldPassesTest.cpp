/*
 * Tests each Renderer pass on a 320 by 180 target: sky, tiles, HUD, collectibles, demon light,
 * player and fade. The WorldPasses fixture owns the window, the game and the target. frame()
 * builds the FrameState that every draw call reads, with pointers into the game's player, demon,
 * collectibles and camera. Helpers add tiles and shards and put the demon in the scanning phase.
 * Tests draw, read the target, and compare exact colours or use near() against blends computed
 * with over().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

// A game with its renderer drawing into a 320x180 target.
struct WorldPasses : ::testing::Test {
    // The members are built in order: the window's renderer must exist before the game and the
    // target.
    HeadlessWindow window;
    GameState game{window.window, window.renderer};
    RenderTarget target{window.renderer};

    // The FrameState points into the fixture's game, so it is only valid while the fixture lives.
    // totalShards is copied at call time, so frame() must come after every addShard.
    FrameState frame() {
        FrameState f;
        f.game = &game;
        f.player = &game.player;
        f.demon = &game.demon;
        f.collectibles = &game.collectibles;
        f.camera = &game.camera;
        f.totalShards = game.collectibles.totalShards;
        return f;
    }
    // Each tile is a 10 by 10 rectangle at (x, y) with its type code.
    void addTile(float x, float y, uint8_t code) { game.tileMap.typedRects.push_back({{x, y, 10.0f, 10.0f}, code}); }
    // Adds a kind-0 item and counts it in totalShards, which gives the shard panel one slot per
    // shard, taken or not.
    void addShard(float x, float y, bool taken) {
        game.collectibles.items.push_back({0, x, y, taken, 0.0f, 0.0f});
        ++game.collectibles.totalShards;
    }
    // Makes the demon close, so the HUD draws at full alpha.
    void demonScanning() {
        game.demon.phase = DEMON_SCANNING;
        game.demon.beamActive = true;
        game.demon.beamX = 150.0f;
        game.demon.edgeLight = 120;
        game.demon.glowLight = 220;
        game.demon.lightIntensity = 0.8f;
    }
    // Pixels in (x, y, w, h) that are bright flame colours.
    int flamePixels(int x, int y, int w, int h) const {
        // A lit pip passes 10 such pixels in its 7 by 11 box, while an ember has none.
        int n = 0;
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx) {
                const uint32_t c = target.at(xx, yy);
                n += (red(c) > 200 && green(c) > 120) ? 1 : 0;
            }
        return n;
    }
};

// The panel colour is blended over black, and the border colour is blended over the panel.
const uint32_t kPanel = over(0, 20, 6, 34, 180);
const uint32_t kPanelBorder = over(kPanel, 204, 152, 32, 160);

}  // namespace

TEST_F(WorldPasses, SkyBandsWithDitheredSeams) {
    game.renderer.drawBackground(frame());
    target.read();
    // Left of the ridge and the glow the bands show bare.
    EXPECT_EQ(target.at(0, 0), rgb(15, 0, 38));
    EXPECT_EQ(target.at(5, 28), rgb(15, 0, 38));
    EXPECT_EQ(target.at(0, 29), rgb(15, 0, 38));
    EXPECT_EQ(target.at(1, 29), rgb(38, 4, 45));
    EXPECT_EQ(target.at(4, 59), rgb(38, 4, 45));
    EXPECT_EQ(target.at(5, 59), rgb(69, 7, 23));
    EXPECT_EQ(target.at(2, 100), rgb(91, 15, 7));
    EXPECT_EQ(target.at(318, 179), rgb(152, 45, 7));
    EXPECT_EQ(target.at(319, 179), rgb(91, 23, 0));
    EXPECT_EQ(target.at(40, 160), rgb(152, 45, 7));
    // The ridge darkens the sky between its crest and y 110.
    EXPECT_NE(target.at(70, 100), rgb(91, 15, 7));
    EXPECT_EQ(target.at(70, 40), rgb(38, 4, 45));
}

TEST_F(WorldPasses, SolidTileDrawnFromItsSpriteWhereTheCameraPutsIt) {
    // With the camera at (40, 20), the tile at (100, 50) lands at (60, 30) and covers x 60 to 69
    // and y 30 to 39. The tile at x 700 lands at screen x 660, beyond the 320 px target.
    game.camera.x = 40.0f;
    game.camera.y = 20.0f;
    addTile(100.0f, 50.0f, 1);
    addTile(700.0f, 50.0f, 1);  // off screen
    addTile(100.0f, 80.0f, 0);  // air is never drawn
    game.renderer.drawTiles(frame());
    target.read();
    EXPECT_EQ(target.at(60, 30), rgb(0xA8, 0x97, 0xB4));  // lit top-left corner
    EXPECT_EQ(target.at(65, 34), rgb(0x22, 0x18, 0x2A));  // mortar row
    EXPECT_EQ(target.at(70, 30), 0u);
    EXPECT_EQ(target.at(59, 30), 0u);
    EXPECT_EQ(target.at(60, 60), 0u);
}

TEST_F(WorldPasses, RopeTileIsAVerticalLineAtItsMiddle) {
    addTile(20.0f, 20.0f, 8);
    game.renderer.drawTiles(frame());
    target.read();
    // The rope at x 20 is one column at x 25, running the tile's full 10 rows and no further.
    for (int y = 20; y < 30; ++y) EXPECT_EQ(target.at(25, y), rgb(120, 68, 24));
    EXPECT_EQ(target.at(25, 30), 0u);
    EXPECT_EQ(target.at(24, 25), 0u);
}

TEST_F(WorldPasses, HudWithHealthThreeShowsThreeFlamesAndTwoEmbers) {
    demonScanning();
    game.player.health = 3;
    // Several clock values give different flame frames, and each one must still read as lit or
    // out.
    for (float t : {0.0f, 0.09f, 0.2f, 0.26f}) {
        game.renderer.clock = t;
        target.clear(0, 0, 0);
        game.renderer.drawHud(frame());
        target.read();
        for (int i = 0; i < 5; ++i) {
            const int bright = flamePixels(4 + 9 * i, 3, 7, 11);
            if (i < 3)
                EXPECT_GT(bright, 10) << "pip " << i << " at t " << t;
            else
                EXPECT_EQ(bright, 0) << "pip " << i << " at t " << t;
        }
    }
    // Panel and its gold border.
    EXPECT_TRUE(near(target.at(52, 10), kPanelBorder));
    EXPECT_TRUE(near(target.at(48, 1), kPanel));
    EXPECT_EQ(target.at(60, 5), 0u);
}

// One pip per point of the health the stage began with, never fewer than
// five; the panel is as wide as its pips (53 for five).
TEST_F(WorldPasses, HudHasAPipForEachPointOfTheStartingHealth) {
    demonScanning();
    // The pips number the larger of startHealth and 5. The panel is 9 px per pip plus 8 wide: 53
    // for five, 71 for seven, 98 for ten.
    const struct {
        int startHealth, health, pips, panelW;
    } cases[] = {
        {7, 7, 7, 71}, {7, 5, 7, 71}, {5, 5, 5, 53}, {5, 2, 5, 53}, {4, 4, 5, 53}, {1, 1, 5, 53}, {10, 10, 10, 98},
    };
    for (const auto& c : cases) {
        game.player.startHealth = c.startHealth;
        game.player.health = c.health;
        target.clear(0, 0, 0);
        game.renderer.drawHud(frame());
        target.read();
        const std::string label = std::to_string(c.startHealth) + "/" + std::to_string(c.health);
        for (int i = 0; i < c.pips; ++i) {
            const int bright = flamePixels(4 + 9 * i, 3, 7, 11);
            if (i < c.health)
                EXPECT_GT(bright, 10) << label << " pip " << i;
            else
                EXPECT_EQ(bright, 0) << label << " pip " << i;
            // Every pip draws something in its box, even an ember that is out.
            EXPECT_GT(target.changedIn(4 + 9 * i, 3, 11 + 9 * i, 14), 10) << label << " pip " << i;
        }
        EXPECT_TRUE(near(target.at(c.panelW - 1, 10), kPanelBorder)) << label;
        EXPECT_TRUE(near(target.at(c.panelW - 2, 18), kPanelBorder)) << label;
        EXPECT_TRUE(near(target.at(c.panelW - 2, 1), kPanel)) << label;
        // Nothing right of the panel changes in the HUD's top rows.
        EXPECT_EQ(target.changedIn(c.panelW, 0, 120, 20), 0) << label;
    }
}

// EASY's seven points of health: the first two hits each put out a pip.
TEST_F(WorldPasses, HitsOnEasyShowFromTheFirst) {
    testsupport::TempWorkDir dir;
    // Inside the temporary work folder an empty data folder is enough.
    std::filesystem::create_directory("data");  // the built-in level will do
    game.difficulty = getDifficultyPreset(0);
    game.loadStage(0);
    demonScanning();
    // Difficulty preset 0 starts the player with 7 health.
    ASSERT_EQ(game.player.health, 7);
    for (int hits = 0; hits <= 2; ++hits) {
        target.clear(0, 0, 0);
        game.renderer.drawHud(frame());
        target.read();
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(flamePixels(4 + 9 * i, 3, 7, 11) > 10, i < 7 - hits) << hits << " hits, pip " << i;
        // The timer is reset so that each takeDamage counts as a hit.
        game.player.invulnerableTimer = 0.0f;
        game.player.takeDamage();
    }
}

TEST_F(WorldPasses, ShardPanelWithNoShardsIsTheBareBox) {
    game.renderer.drawHud(frame());
    target.read();
    const uint32_t panel = kPanel;
    const uint32_t border = kPanelBorder;
    EXPECT_TRUE(near(target.at(315, 5), panel));
    EXPECT_TRUE(near(target.at(311, 14), panel));
    // With no shards the box spans x 310 to 319 and y 0 to 15, bordered at its edges, with nothing
    // left of it or below it.
    EXPECT_TRUE(near(target.at(310, 5), border));
    EXPECT_TRUE(near(target.at(319, 15), border));
    EXPECT_EQ(target.at(309, 5), 0u);
    EXPECT_EQ(target.at(315, 16), 0u);
}

TEST_F(WorldPasses, ShardPanelShowsTakenShardsAsIconsAndTheRestAsSlots) {
    demonScanning();
    addShard(10.0f, 10.0f, true);
    addShard(20.0f, 10.0f, false);
    game.renderer.drawHud(frame());
    target.read();
    // Two slots: the panel starts at 294; the taken shard's icon covers
    // 298..303, the open slot is the 4x4 square at 307.
    EXPECT_EQ(target.at(293, 5), 0u);
    EXPECT_GT(red(target.at(300, 7)), 150);
    EXPECT_GT(green(target.at(300, 7)), 120);
    EXPECT_EQ(target.at(308, 8), rgb(68, 48, 16));
    EXPECT_EQ(target.at(307, 6), rgb(102, 68, 24));
}

TEST_F(WorldPasses, FullFadeBlackensEverythingTheRendererDrew) {
    demonScanning();
    addTile(100.0f, 100.0f, 1);
    addShard(50.0f, 50.0f, false);
    game.player.x = 150.0f;
    game.player.y = 100.0f;
    FrameState f = frame();
    f.fade = 1.0f;
    game.renderer.render(f);
    target.read();
    // At full fade every sampled pixel is black, on every third row and column.
    for (int y = 0; y < 180; y += 3)
        for (int x = 0; x < 320; x += 3) ASSERT_EQ(target.at(x, y), 0u) << x << "," << y;
}

TEST_F(WorldPasses, PlayerWithoutHealthIsNotDrawn) {
    game.player.x = 100.0f;
    game.player.y = 100.0f;
    game.player.torchLit = false;
    game.player.health = 0;
    game.renderer.drawPlayer(frame());
    target.read();
    for (int y = 95; y < 125; ++y)
        for (int x = 90; x < 120; ++x) ASSERT_EQ(target.at(x, y), 0u);
    // The target is not cleared here, since the first draw changed nothing.
    game.player.health = 1;
    game.renderer.drawPlayer(frame());
    target.read();
    EXPECT_NE(target.at(105, 103), 0u);  // the face
}

TEST_F(WorldPasses, PlayerFallsBackToAPlainBoxWithoutSprites) {
    game.player.x = 100.0f;
    game.player.y = 100.0f;
    game.player.torchLit = false;
    game.renderer.sprites.ready = 0;
    game.renderer.drawPlayer(frame());
    target.read();
    // The plain box is 10 by 18 from (100, 100), filling x 100 to 109 and y 100 to 117.
    EXPECT_EQ(target.at(100, 100), rgb(40, 56, 80));
    EXPECT_EQ(target.at(109, 117), rgb(40, 56, 80));
    EXPECT_EQ(target.at(110, 117), 0u);
}

TEST_F(WorldPasses, ThemeCoversTheSkyAndTheDemonDarkensIt) {
    // Lava Abyss IV: at (160, 90), below the demon's figure and above the fire
    // columns, nothing shows but the base under the tint.
    game.backgroundIndex = 7;
    // The expected theme colour: the tint blended over the base.
    const uint32_t themed = over(rgb(44, 10, 0), 85, 14, 0, 80);

    game.renderer.render(frame());
    target.read();
    EXPECT_TRUE(near(target.at(160, 90), themed));

    game.demon.glowLight = 255;
    game.renderer.render(frame());
    target.read();
    // A full demon glow lays black at alpha 45 over the themed sky.
    EXPECT_TRUE(near(target.at(160, 90), over(themed, 0, 0, 0, 45)));
}

TEST_F(WorldPasses, EveryDrawerPutsBlendModeAndTextureModulationBack) {
    demonScanning();
    // The flash, hidden state, tile types, cover zone, fade and pause are set so that each
    // drawer's tint and alpha paths run.
    game.player.flashTimer = 0.6f;
    game.player.state = PlayerState::Hidden;
    addTile(100.0f, 100.0f, 5);
    addTile(110.0f, 100.0f, 6);
    addShard(30.0f, 30.0f, true);
    addShard(60.0f, 30.0f, false);
    game.collectibles.items.push_back({1, 80.0f, 40.0f, false, 0.0f, 0.0f});
    game.tileMap.coverZones.push_back({{90.0f, 90.0f, 14.0f, 14.0f}, 1});
    game.player.x = 95.0f;
    game.player.y = 90.0f;
    FrameState f = frame();
    f.playerHidden = 1;
    f.fade = 0.4f;
    f.paused = 1;
    Renderer& r = game.renderer;

    const std::vector<std::pair<std::string, std::function<void()>>> drawers = {
        {"background", [&] { r.drawBackground(f); }},
        {"sky veil", [&] { r.drawSkyVeil(f); }},
        {"theme", [&] { game.backgroundIndex = 39; game.renderBackground(); }},
        {"demon", [&] { r.drawDemon(f); }},
        {"tiles", [&] { r.drawTiles(f); }},
        {"collectibles", [&] { r.drawCollectibles(f); }},
        {"demon light", [&] { r.drawDemonLight(f); }},
        {"player", [&] { r.drawPlayer(f); }},
        {"torch light", [&] { r.drawTorchLight(f); }},
        {"cover zones", [&] { r.drawCoverZones(f); }},
        {"hud", [&] { r.drawHud(f); }},
        {"red edges", [&] { r.drawRedLightEdges(f); }},
        {"fade", [&] { r.drawFade(f); }},
        {"overlay", [&] { r.drawOverlay(f); }},
        {"whole renderer", [&] { r.render(f); }},
        {"title", [&] { game.renderTitleScreen(); }},
        {"main menu", [&] { game.renderMainMenu(); }},
        {"settings", [&] { game.renderSettings(); }},
        {"pause menu", [&] { game.renderPauseMenu(); }},
        {"world frame", [&] { game.mode = PAUSED; game.renderWorldFrame(0.5f); }},
    };
    // The drawers run one after another on shared state. Each one must leave the draw blend mode
    // at NONE and every sprite with full colour and alpha modulation and BLEND mode, or the check
    // right after it fails under its name.
    for (const auto& [name, draw] : drawers) {
        draw();
        SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
        SDL_GetRenderDrawBlendMode(window.renderer, &mode);
        EXPECT_EQ(mode, SDL_BLENDMODE_NONE) << name;
        for (int slot = 0; slot < kSpriteCount; ++slot) {
            SDL_Texture* t = r.sprites[slot];
            Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
            SDL_BlendMode tm = SDL_BLENDMODE_INVALID;
            SDL_GetTextureColorMod(t, &cr, &cg, &cb);
            SDL_GetTextureAlphaMod(t, &ca);
            SDL_GetTextureBlendMode(t, &tm);
            EXPECT_TRUE(cr == 255 && cg == 255 && cb == 255 && ca == 255) << name << " slot " << slot;
            EXPECT_EQ(tm, SDL_BLENDMODE_BLEND) << name << " slot " << slot;
        }
    }
}

TEST_F(WorldPasses, RendererClockAdvancesOneStepPerWorldFrame) {
    for (int i = 0; i < 3; ++i) game.renderer.render(frame());
    float expected = 0.0f;
    // The expected value is built by the same three float additions, so the exact comparison
    // matches the clock's rounding.
    for (int i = 0; i < 3; ++i) expected += 1.0f / 60.0f;
    EXPECT_EQ(game.renderer.clock, expected);
}

TEST_F(WorldPasses, DemonEdgeGlowSkipsStripsWithoutAlpha) {
    game.demon.beamActive = true;
    game.demon.beamX = 250.0f;
    game.demon.lightIntensity = 0.35f;  // strip 0 at alpha 5, strip 1 would be -1
    target.clear(0, 0, 200);
    game.renderer.drawDemonLight(frame());
    target.read();
    // Only strip 0 at x 0 is tinted. x 1 and the far edge keep the sky colour, since a strip whose
    // alpha would be below zero is skipped.
    EXPECT_TRUE(near(target.at(0, 100), over(rgb(0, 0, 200), 255, 0, 0, 5)));
    EXPECT_EQ(target.at(1, 100), rgb(0, 0, 200));
    EXPECT_EQ(target.at(318, 100), rgb(0, 0, 200));
}

TEST_F(WorldPasses, DemonBeamIsAFaintGlowARedBandASolidCoreAndABrightTopLine) {
    game.demon.beamActive = true;
    game.demon.beamX = 150.0f;         // 14 wide
    game.demon.lightIntensity = 0.0f;  // no edge glow, cones or eye light
    target.clear(0, 0, 200);
    game.renderer.drawDemonLight(frame());
    target.read();
    const uint32_t sky = rgb(0, 0, 200);
    const uint32_t glow = over(sky, 255, 68, 0, 20);   // x 115..184
    const uint32_t band = over(glow, 255, 32, 0, 144);  // x 132..166
    // Row 10 lies above the eyes' cones and below the top line.
    EXPECT_EQ(target.at(114, 10), sky);
    EXPECT_TRUE(near(target.at(115, 10), glow));
    EXPECT_TRUE(near(target.at(131, 10), glow));
    EXPECT_TRUE(near(target.at(132, 10), band));
    EXPECT_TRUE(near(target.at(149, 10), band));
    EXPECT_EQ(target.at(150, 10), rgb(255, 68, 68));
    EXPECT_EQ(target.at(163, 10), rgb(255, 68, 68));
    EXPECT_TRUE(near(target.at(164, 10), band));
    EXPECT_TRUE(near(target.at(184, 10), glow));
    EXPECT_EQ(target.at(185, 10), sky);
    // The top line flickers between alpha 200 and 255 over the glow.
    const uint32_t top = target.at(120, 0);
    const uint32_t dim = over(glow, 255, 255, 136, 200);
    // The allowance of 2 per channel absorbs blend rounding, with alpha between 200 and 255 over
    // the glow.
    EXPECT_GE(red(top), red(dim) - 2);
    EXPECT_GE(green(top), green(dim) - 2);
    EXPECT_GE(blue(top), 136 - 2);
    EXPECT_LE(blue(top), blue(dim) + 2);
}

TEST_F(WorldPasses, ScrollMarkerAndShardSitAtTheirBobbedPoints) {
    game.camera.x = 10.0f;
    game.collectibles.items.push_back({1, 60.0f, 50.0f, false, 0.0f, 2.0f});
    addShard(150.0f, 100.0f, false);
    addShard(200.0f, 100.0f, true);
    game.renderer.drawCollectibles(frame());
    target.read();
    // Scroll marker: its point minus 3, plus the bob, minus the camera: (47, 49).
    EXPECT_EQ(target.at(48, 49), rgb(255, 96, 96));
    // The marker's x is 60 - 3 - 10 = 47 and its y is 50 - 3 + 2 = 49, taking the item's last
    // field, 2, as the bob.
    EXPECT_EQ(target.at(50, 50), rgb(255, 96, 96));
    EXPECT_TRUE(near(target.at(49, 50), over(rgb(255, 96, 96), 255, 255, 255, 160)));
    EXPECT_TRUE(near(target.at(48, 52), over(0, 255, 32, 32, 240)));
    EXPECT_EQ(target.at(47, 49), 0u);
    // The shard's sparkle covers (137, 97, 6, 6) inside its glow; a taken one is gone.
    EXPECT_GT(red(target.at(139, 99)), 200);
    EXPECT_NE(target.at(135, 95), 0u);
    EXPECT_EQ(target.at(189, 99), 0u);
}

TEST_F(WorldPasses, PlayerPoseAndFacingPickTheSprite) {
    struct Case {
        PlayerState state;
        int32_t animFrame;
        float vx;
        int slot;
    };
    // Each case pairs a pose, an animation frame and a velocity with the slot drawPlayer must use.
    // The sign of vx picks the facing.
    const Case cases[] = {
        {PlayerState::Idle, 0, 0.0f, 7},     {PlayerState::Walk, 1, 70.0f, 9},     {PlayerState::Run, 2, -140.0f, 13},
        {PlayerState::Walk, 3, -70.0f, 14},  {PlayerState::Crouch, 0, 40.0f, 10}, {PlayerState::Hidden, 0, -40.0f, 15},
        {PlayerState::Jump, 0, -1.0f, 16},   {PlayerState::Fall, 0, -0.4f, 11},   {PlayerState::Dying, 0, 0.0f, 7},
        {PlayerState::Dead, 0, -70.0f, 12},
    };
    game.camera.x = 100.0f;
    game.player.x = 150.0f;
    game.player.y = 100.0f;
    game.player.torchLit = false;
    for (const Case& c : cases) {
        game.player.state = c.state;
        game.player.animFrame = c.animFrame;
        game.player.vx = c.vx;
        target.clear(0, 0, 0);
        game.renderer.drawPlayer(frame());
        target.read();
        const std::vector<uint32_t> drawn = target.pixels;
        // Crouching and hiding squeeze the frame into the 12 px hitbox at the feet.
        const bool low = c.state == PlayerState::Crouch || c.state == PlayerState::Hidden;
        target.clear(0, 0, 0);
        // The expected image is the slot drawn straight at the player's screen spot, x 150 - 100 =
        // 50. Low poses are 12 tall at y 106, so their feet stay at y 118, level with the 18 px
        // frame at y 100.
        Renderer::drawTexture(window.renderer, game.renderer.sprites[c.slot], 50, low ? 106 : 100, 10, low ? 12 : 18);
        target.read();
        EXPECT_EQ(drawn, target.pixels) << "state " << static_cast<int>(c.state) << " vx " << c.vx;
    }
}
