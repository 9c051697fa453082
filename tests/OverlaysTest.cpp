#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

struct Scene {
    HeadlessWindow w;
    GameState game{w.window, w.renderer};
    RenderTarget canvas{w.renderer};
};

constexpr uint32_t kBoxEdge = rgb(170, 119, 34);

}  // namespace

TEST(Overlays, PopupWithOneShortLine) {
    Scene s;
    s.game.popupOpen = true;
    s.game.popupId = "SC01";
    s.game.popupLines[0] = "0123456789";
    s.game.popupTimer = 15.0f;  // half of the first scroll's 30 s
    s.game.renderScrollPopup();
    s.canvas.read();
    // cw 126, bw 164, x0 78, height 47.
    EXPECT_EQ(s.canvas.at(78, 10), kBoxEdge);
    EXPECT_EQ(s.canvas.at(241, 10), kBoxEdge);
    EXPECT_FALSE(s.canvas.changed(77, 10));
    EXPECT_FALSE(s.canvas.changed(242, 10));
    EXPECT_EQ(s.canvas.at(78, 56), kBoxEdge);
    // The timer bar at y 55: half of 164 px.
    EXPECT_EQ(s.canvas.at(78 + 81, 55), kBoxEdge);
    EXPECT_NE(s.canvas.at(78 + 82, 55), kBoxEdge);
}

TEST(Overlays, LongPopupLineClampsTheBoxToTheScreen) {
    Scene s;
    s.game.popupOpen = true;
    s.game.popupId = "SC07";
    s.game.popupLines[0] = std::string(50, 'W');
    s.game.popupLines[1] = "second";
    s.game.popupTimer = 19.0f;  // other scrolls fill over 19 s
    s.game.renderScrollPopup();
    s.canvas.read();
    EXPECT_EQ(s.canvas.at(4, 10), kBoxEdge);
    EXPECT_EQ(s.canvas.at(315, 10), kBoxEdge);
    EXPECT_FALSE(s.canvas.changed(3, 30));
    EXPECT_FALSE(s.canvas.changed(316, 30));
    // Bar at y 65 with a second line, full width.
    EXPECT_EQ(s.canvas.at(4, 65), kBoxEdge);
    EXPECT_EQ(s.canvas.at(315, 65), kBoxEdge);
}

TEST(Overlays, CountdownZeroShowsGreenGo) {
    Scene s;
    s.game.stageName = "Ember Halls";
    s.game.countdownValue = 0;
    s.game.renderStageIntro();
    s.canvas.read();
    // "GO" at scale 4 from x 136: two cells of 24 px, 28 px high, in green.
    int inside = 0, outside = 0;
    for (int y = 76; y < 104; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool go = s.canvas.at(x, y) == rgb(34, 255, 68);
            if (x >= 136 && x < 184) inside += go ? 1 : 0;
            else outside += go ? 1 : 0;
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);

    s.canvas.clear(0, 0, 0);
    s.game.countdownValue = 3;
    s.game.renderStageIntro();
    s.canvas.read();
    int red = 0;
    for (int y = 76; y < 104; ++y)
        for (int x = 148; x < 172; ++x) red += s.canvas.at(x, y) == rgb(255, 34, 34) ? 1 : 0;
    EXPECT_GT(red, 10);
}

// The status strip's text fills rows 162..176; a screen drawn over it keeps
// its own small line just above the strip.
TEST(Overlays, CardAndPauseFooterSitAboveTheStatusStrip) {
    const struct {
        const char* name;
        void (GameState::*draw)();
        uint32_t colour;  // the line's own colour, found nowhere else on its screen
    } cases[] = {
        {"stage card's continues", &GameState::renderStageIntro, rgb(0x88, 0x55, 0x33)},
        {"pause menu's footer", &GameState::renderPauseMenu, rgb(0x55, 0x33, 0x22)},
    };
    for (const auto& c : cases) {
        Scene s;
        s.game.mode = PAUSED;
        s.game.renderDebugOverlay();
        (s.game.*c.draw)();
        s.canvas.read();
        int top = 180, bottom = -1;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x)
                if (s.canvas.at(x, y) == c.colour) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_EQ(top, 152) << c.name;
        EXPECT_LE(bottom, 158) << c.name;
    }
}

TEST(Overlays, StageCardOfAHugeNameShowsTheScreensWidthOfIt) {
    // Centred, a name of 2 MB and one of 30 characters put their glyphs on the
    // same columns across the whole screen, so the cards match.
    Scene s;
    s.game.countdownValue = 3;
    s.game.stageName = std::string(30, 'W');
    s.game.renderStageIntro();
    s.canvas.read();
    const std::vector<uint32_t> shortName = s.canvas.pixels;
    s.canvas.clear(0, 0, 0);
    s.game.stageName = std::string(2000000, 'W');
    s.game.renderStageIntro();
    s.canvas.read();
    EXPECT_EQ(s.canvas.pixels, shortName);
}

TEST(Overlays, CapturedMapFollowsThePlayerAndKeepsThePrompt) {
    Scene s;
    s.game.player.x = 2000.0f;
    s.game.player.y = 1000.0f;
    s.game.continues = 2;
    s.game.renderCapturedPrompt();
    s.game.renderCapturedMap();
    s.canvas.read();
    EXPECT_EQ(s.canvas.at(161, 91), rgb(255, 0, 0));  // the player at the centre
    EXPECT_EQ(s.canvas.at(112, 12), rgb(204, 0, 0));  // the title's first column

    // Tiles read against the veil; a zone under the player keeps its dot red.
    s.canvas.clear(0, 0, 0);
    s.game.tileMap.tiles[100][205] = 1;  // drawn at (190, 90)
    s.game.tileMap.load(s.game.tileMap.tiles);
    s.game.stageZones = {{"P1", 1900.0f, 900.0f, 300.0f, 300.0f}};
    s.game.renderCapturedMap();
    s.canvas.read();
    const uint32_t tile = s.canvas.at(193, 93), veil = s.canvas.at(250, 40);
    EXPECT_GT(std::abs(red(tile) - red(veil)) + std::abs(green(tile) - green(veil)) + std::abs(blue(tile) - blue(veil)),
              60);
    EXPECT_NE(tile, rgb(255, 0, 0));
    EXPECT_EQ(s.canvas.at(161, 91), rgb(255, 0, 0));

    // Near the stage's corner the map stops at its edge.
    s.canvas.clear(0, 0, 0);
    s.game.player.x = 20.0f;
    s.game.player.y = 30.0f;
    s.game.renderCapturedMap();
    s.canvas.read();
    EXPECT_EQ(s.canvas.at(13, 19), rgb(255, 0, 0));
}

TEST(Overlays, BannerFlashThenText) {
    Scene s;
    s.game.portalFlashTimer = 0.0f;
    s.game.renderPortalBanner();
    s.canvas.read();
    EXPECT_EQ(s.canvas.at(5, 170) >> 16, 200u);  // white at alpha 200 over black
    s.canvas.clear(0, 0, 0);
    s.game.portalFlashTimer = 1.0f;
    s.game.renderPortalBanner();
    s.canvas.read();
    EXPECT_EQ(s.canvas.changedAll(), s.canvas.changedIn(127, 6, 193, 13));
    EXPECT_GT(s.canvas.changedAll(), 0);
    s.canvas.clear(0, 0, 0);
    s.game.portalFlashTimer = 1.8f;
    s.game.renderPortalBanner();
    s.canvas.read();
    EXPECT_EQ(s.canvas.changedAll(), 0);
}

TEST(Overlays, StatusStripSkipsVanishingEnemies) {
    Scene s;
    Enemy a;
    a.x = 100.0f;
    a.y = 100.0f;
    a.width = 12.0f;
    a.type = 7;
    s.game.enemies = {a};
    s.game.renderDebugOverlay();
    s.canvas.read();
    EXPECT_GT(s.canvas.changedIn(96, 92, 112, 99), 0);  // "T7" above it
    s.canvas.clear(0, 0, 0);
    s.game.enemies[0].vanishing = true;
    s.game.renderDebugOverlay();
    s.canvas.read();
    EXPECT_EQ(s.canvas.changedIn(0, 0, 320, 160), 0);
}

TEST(Overlays, UnnamedStageTakesTheBuiltInName) {
    Scene s;
    auto nameSpan = [&] {
        int left = 320, right = -1;
        for (int y = 48; y < 62; ++y)
            for (int x = 0; x < 320; ++x)
                if (s.canvas.at(x, y) == rgb(255, 170, 68)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair{left, right};
    };
    s.game.stageIndex = 1;  // "First Shadows": 13 cells of 12 px from x 82
    s.game.stageName = "";
    s.game.renderStageIntro();
    s.canvas.read();
    auto [left, right] = nameSpan();
    EXPECT_GE(left, 82);
    EXPECT_LE(left, 84);
    EXPECT_GE(right, 82 + 12 * 12);
    EXPECT_LT(right, 82 + 13 * 12);

    s.canvas.clear(0, 0, 0);
    s.game.stageIndex = 7;  // past the built-in level: the plain word
    s.game.renderStageIntro();
    s.canvas.read();
    std::tie(left, right) = nameSpan();
    EXPECT_GE(left, 130);
    EXPECT_LT(right, 190);
}
