/*
 * Tests decoration drawing by rendering to a headless window and reading the pixels back into a
 * RenderTarget canvas, then counting changed pixels or checking single colours. The kind-level
 * tests call drawDecorationKind on one anchor and compare the result with each shape's extent or
 * with a second draw. Others go through drawDecorations or GameState::renderDecorations to check
 * layer choice, anchor culling and the cover glow. Each test makes its own window and canvas, so
 * no state carries over between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Cover.h"
#include "core/GameState.h"
#include "render/DecorationShapes.h"
#include "render/WorldDraw.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

// An odd grey no part uses, so black parts show as changes too.
constexpr uint8_t kBack = 37;

// Builds a decoration at a world position; behind defaults to true, and LayerAndAnchorCulling
// shows layer 1 draws those and layer 0 draws the others.
Decoration deco(const std::string& kind, float x, float y, bool behind = true) {
    Decoration d;
    d.kind = kind;
    d.x = x;
    d.y = y;
    d.behindTiles = behind;
    return d;
}

}  // namespace

// Every kind, at several moments of its animation, touches at least one pixel
// and none outside its extent.
TEST(Decorations, EveryKindStaysInsideItsExtent) {
    HeadlessWindow w;
    RenderTarget canvas{w.renderer, kBack, kBack, kBack};
    // Pins the shape table at 58 kinds, so adding or removing a kind fails here until this count
    // changes too.
    ASSERT_EQ(kDecorationKindCount, 58);
    for (const DecorationShape& shape : kDecorationShapes) {
        // Several animation moments, up to 61234 ms, so a part that drifts or pulses out of its
        // extent at some moment is caught.
        for (uint32_t ms : {0u, 377u, 1250u, 2999u, 61234u}) {
            canvas.clear(kBack, kBack, kBack);
            ASSERT_TRUE(drawDecorationKind(w.renderer, std::string(shape.name), 160, 90, ms));
            canvas.read();
            const DecoExtent& e = shape.extent;
            // The extent is relative to the anchor (160, 90); if the total change equals the
            // change inside it, no pixel was touched outside.
            const int inside = canvas.changedIn(160 + e.x0, 90 + e.y0, 160 + e.x1, 90 + e.y1);
            EXPECT_GT(inside, 0) << shape.name << " at " << ms;
            EXPECT_EQ(canvas.changedAll(), inside) << shape.name << " at " << ms;
        }
    }
}

TEST(Decorations, NamesMatchExactly) {
    HeadlessWindow w;
    RenderTarget canvas{w.renderer};
    for (const char* name : {"Rock", "rock ", " rock", "", "rocks", "ROCK_LARGE"}) {
        EXPECT_FALSE(drawDecorationKind(w.renderer, name, 160, 90, 0)) << name;
        EXPECT_EQ(findDecorationShape(name), nullptr) << name;
    }
    // None of the rejected names drew anything, so the canvas is still blank.
    canvas.read();
    EXPECT_EQ(canvas.changedAll(), 0);
    EXPECT_TRUE(drawDecorationKind(w.renderer, "rock", 160, 90, 0));
}

TEST(Decorations, LayerAndAnchorCulling) {
    HeadlessWindow w;
    RenderTarget canvas{w.renderer};
    // "banner" reaches 17 px right of its anchor.
    std::vector<Decoration> list = {deco("banner", 100.0f, 100.0f, false), deco("banner", -33.0f, 60.0f),
                                    deco("banner", -32.0f, 140.0f)};
    // The banner at -32 passes the anchor cull, but its 17 px reach ends at -15, left of the
    // screen.
    drawDecorations(w.renderer, list, 1, 0.0f, 0.0f, -1, 0);
    canvas.read();
    EXPECT_EQ(canvas.changedIn(0, 0, 320, 100), 0) << "the front one and the one 33 px out are skipped";
    EXPECT_EQ(canvas.changedAll(), 0) << "the one at -32 is drawn wholly off screen";
    drawDecorations(w.renderer, list, 0, 0.0f, 0.0f, -1, 0);
    canvas.read();
    // The front banner at (100, 100) appears only in layer 0; this box covers its anchor and 17 px
    // reach.
    EXPECT_GT(canvas.changedIn(98, 80, 118, 108), 0);
}

TEST(Decorations, DarkSkyStarsRepeatOnEveryPatch) {
    HeadlessWindow w;
    RenderTarget canvas{w.renderer};
    // Two patches at different places and clock values: an equal 41x41 window around each anchor
    // shows the stars depend on neither.
    drawDecorationKind(w.renderer, "bg_dark_sky", 60, 60, 0);
    drawDecorationKind(w.renderer, "bg_dark_sky", 200, 100, 99999);
    canvas.read();
    int stars = 0;
    for (int dy = -20; dy <= 20; ++dy)
        for (int dx = -20; dx <= 20; ++dx) {
            EXPECT_EQ(canvas.at(60 + dx, 60 + dy), canvas.at(200 + dx, 100 + dy));
            stars += canvas.at(60 + dx, 60 + dy) == rgb(255, 255, 204) ? 1 : 0;
        }
    EXPECT_GE(stars, 6);  // eight stars, two may share a pixel
}

TEST(Decorations, OnlyTheHidingRockGlows) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    RenderTarget canvas{w.renderer};
    // Camera at the origin, so world and screen coordinates match.
    game.camera.x = game.camera.y = 0.0f;
    game.decorations = {deco("rock_large", 60.0f, 120.0f), deco("rock_large", 200.0f, 120.0f)};
    game.player.x = 195.0f;
    game.player.y = 104.0f;  // crouched behind the second rock
    game.playerHidden = true;
    game.renderDecorations(1);
    canvas.read();
    // The glow's corner lies outside the boulder: green tint there only.
    EXPECT_EQ(canvas.at(60 - 21, 120 - 27), 0u);
    EXPECT_NE(canvas.at(200 - 21, 120 - 27), 0u);
    // The player's box at x 195 overlaps the second rock only, giving index 1; at x 120 it
    // overlaps neither, giving -1.
    EXPECT_EQ(coverDecorationIndex(game.decorations, Rect{195.0f, 104.0f, 10.0f, 18.0f}), 1);
    EXPECT_EQ(coverDecorationIndex(game.decorations, Rect{120.0f, 104.0f, 10.0f, 18.0f}), -1);

    canvas.clear(0, 0, 0);
    game.playerHidden = false;
    game.renderDecorations(1);
    canvas.read();
    EXPECT_EQ(canvas.at(200 - 21, 120 - 27), 0u);
}

TEST(Decorations, PulsingKindsBlend) {
    HeadlessWindow w;
    RenderTarget canvas{w.renderer};
    // The frost rune's alpha swings between 160 and 220: over black it is
    // never the full rune colour.
    drawDecorationKind(w.renderer, "frost_glyph", 160, 90, 0);
    canvas.read();
    // A point 2 px above the anchor lies on the rune; blended, it matches neither plain rune
    // colour.
    const uint32_t rune = canvas.at(160, 88);
    EXPECT_NE(rune, rgb(136, 204, 255));
    EXPECT_NE(rune, rgb(102, 153, 187));
}
