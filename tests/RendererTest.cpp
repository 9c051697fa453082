/*
 * Checks the Renderer's sprite set and drawing helpers on a headless renderer, reading pixels back
 * through a 320x180 RenderTarget. Slots 12 to 16 have no picture pixels of their own; they are
 * checked as left-facing hero poses mirrored from the five hero poses. The helper tests compare
 * exact read-back colours with values worked out by hand, and compare the batched circle with SDL
 * lines drawn one row at a time. Each test makes its own window and Renderer, so no state carries
 * between tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/Renderer.h"
#include "render/SpriteArt.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

TEST(SpriteSet, AllSlotsBuiltAndLogicalSizeFixedWhateverTheWindow) {
    HeadlessWindow window(640, 400);
    // The logical size is cleared before the Renderer is made, so the 320x180 checked below must
    // have been set by the Renderer's constructor.
    SDL_RenderSetLogicalSize(window.renderer, 0, 0);
    Renderer renderer(window.window, window.renderer);
    EXPECT_EQ(renderer.sprites.ready, 1);
    for (int slot = 0; slot < kSpriteCount; ++slot) {
        ASSERT_NE(renderer.sprites[slot], nullptr) << slot;
        int w = 0, h = 0;
        SDL_QueryTexture(renderer.sprites[slot], nullptr, nullptr, &w, &h);
        // Slots 12 to 16 carry no pixels, so their texture size is checked against the picture
        // five slots earlier.
        const SpritePicture own = spritePicture(slot >= 12 && slot <= 16 ? slot - 5 : slot);
        EXPECT_EQ(w, own.width) << slot;
        EXPECT_EQ(h, own.height) << slot;
    }
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(window.renderer, &lw, &lh);
    EXPECT_EQ(lw, 320);
    EXPECT_EQ(lh, 180);
    EXPECT_EQ(renderer.clock, 0.0f);
}

TEST(SpriteSet, RendererThatMakesNoTexturesLeavesSlotsNullButReady) {
    SpriteSet set;
    // With a null renderer no texture can be made, yet create still marks the set ready, leaving
    // every slot null.
    set.create(nullptr);
    EXPECT_EQ(set.ready, 1);
    for (int slot = 0; slot < kSpriteCount; ++slot) EXPECT_EQ(set[slot], nullptr);
}

TEST(SpriteSet, PicturesAreOpaqueOrFullyTransparent) {
    for (int slot = 0; slot < kSpriteCount; ++slot) {
        const SpritePicture p = spritePicture(slot);
        if (slot >= 12 && slot <= 16) {
            EXPECT_TRUE(p.pixels.empty());
            continue;
        }
        ASSERT_EQ(p.pixels.size(), static_cast<size_t>(p.width * p.height)) << slot;
        for (uint32_t argb : p.pixels) ASSERT_TRUE((argb >> 24) == 0 || (argb >> 24) == 255) << slot;
    }
    // Crouching: the top six rows are empty and so is the bottom row.
    const SpritePicture crouch = spritePicture(kSpriteHeroCrouch);
    for (int x = 0; x < 10; ++x) {
        // The picture is 10 wide, so pixel (x, y) sits at y * 10 + x; rows 0 to 5 and row 17 must
        // be fully transparent.
        for (int y = 0; y < 6; ++y) EXPECT_EQ(crouch.pixels[static_cast<size_t>(y * 10 + x)], 0u);
        EXPECT_EQ(crouch.pixels[static_cast<size_t>(17 * 10 + x)], 0u);
    }
}

TEST(SpriteSet, LeftFacingHeroMirrorsTheTable) {
    HeadlessWindow window;
    Renderer renderer(window.window, window.renderer);
    RenderTarget target(window.renderer);
    for (int pose = 0; pose < 5; ++pose) {
        const SpritePicture table = spritePicture(kSpriteHeroStand + pose);
        target.clear(0, 0, 0);
        Renderer::drawTexture(window.renderer, renderer.sprites[kSpriteHeroStandLeft + pose], 0, 0, 10, 18);
        target.read();
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 10; ++x) {
                // Column x of the left-facing texture comes from column 9 - x of the table; a
                // transparent source pixel shows the black background and reads back as 0.
                const uint32_t src = table.pixels[static_cast<size_t>(y * 10 + (9 - x))];
                const uint32_t want = (src >> 24) ? (src & 0xFFFFFFu) : 0u;
                ASSERT_EQ(target.at(x, y), want) << "pose " << pose << " at " << x << "," << y;
            }
    }
}

TEST(RendererHelpers, CircleGradientAndRectangles) {
    HeadlessWindow window;
    Renderer renderer(window.window, window.renderer);
    RenderTarget target(window.renderer);

    // Radius zero lights only the centre pixel; its four neighbours are checked below.
    renderer.fillCircle(50, 50, 0, packColor(255, 255, 255));
    renderer.fillCircle(100, 100, 3, packColor(0, 255, 0));
    // One row of two colours: the first colour, without a division by zero.
    renderer.drawGradient(10, 150, 5, 1, packColor(200, 100, 50), packColor(0, 0, 0));
    renderer.drawGradient(200, 10, 4, 3, packColor(0, 0, 0), packColor(200, 100, 50));
    renderer.fillRect(300, 170, 2, 2, 0xFF4477CC);
    renderer.drawGradient(250, 100, 4, 0, packColor(255, 255, 255), packColor(255, 255, 255));
    target.read();

    EXPECT_EQ(target.at(50, 50), rgb(255, 255, 255));
    EXPECT_EQ(target.at(49, 50), 0u);
    EXPECT_EQ(target.at(51, 50), 0u);
    EXPECT_EQ(target.at(50, 49), 0u);
    EXPECT_EQ(target.at(103, 100), rgb(0, 255, 0));
    EXPECT_EQ(target.at(100, 97), rgb(0, 255, 0));
    EXPECT_EQ(target.at(103, 103), 0u);  // outside the disc: hw = trunc(sqrt(0))
    EXPECT_EQ(target.at(10, 150), rgb(200, 100, 50));
    EXPECT_EQ(target.at(15, 150), rgb(200, 100, 50));  // the line runs to x + w
    EXPECT_EQ(target.at(200, 10), rgb(0, 0, 0));
    // Three rows from black to (200, 100, 50) put the middle row halfway, at (100, 50, 25).
    EXPECT_EQ(target.at(200, 11), rgb(100, 50, 25));
    EXPECT_EQ(target.at(200, 12), rgb(200, 100, 50));
    // 0xFF4477CC reads back as red 204 and blue 68, so fillRect takes the low byte as red and 0x44
    // as blue.
    EXPECT_EQ(target.at(301, 171), rgb(204, 119, 68));
    // A gradient of height zero draws nothing.
    EXPECT_EQ(target.at(250, 100), 0u);

    // A null texture is skipped.
    Renderer::drawTexture(window.renderer, nullptr, 0, 0, 10, 10);
}

TEST(RendererHelpers, BatchedCircleLightsTheSamePixelsAsOneLinePerRow) {
    HeadlessWindow window;
    Renderer renderer(window.window, window.renderer);
    RenderTarget target(window.renderer);
    SDL_SetRenderDrawBlendMode(window.renderer, SDL_BLENDMODE_BLEND);
    for (int r : {1, 15, 30, 48}) {
        target.clear(10, 20, 30);
        // At alpha 35 any pixel drawn twice blends twice and shows, so exact equality means the
        // batch draws each row once, just as one SDL line per row does.
        renderer.fillCircle(150, 90, r, packColor(255, 136, 0, 35));
        target.read();
        const std::vector<uint32_t> batched = target.pixels;
        target.clear(10, 20, 30);
        SDL_SetRenderDrawColor(window.renderer, 255, 136, 0, 35);
        for (int dy = -r; dy <= r; ++dy) {
            // Each row dy spans 150 - hw to 150 + hw; for r = 1 that gives single pixels at dy =
            // -1 and 1 and three pixels at dy = 0.
            const int hw = static_cast<int>(std::sqrt(static_cast<float>(r * r - dy * dy)));
            SDL_RenderDrawLine(window.renderer, 150 - hw, 90 + dy, 150 + hw, 90 + dy);
        }
        target.read();
        EXPECT_EQ(batched, target.pixels) << r;
    }
    SDL_SetRenderDrawBlendMode(window.renderer, SDL_BLENDMODE_NONE);
}
