#include <gtest/gtest.h>

#include <vector>

#include "render/RectBatch.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

// A line added to a batch lights exactly the pixels SDL's own line does, for
// every direction and slope the background layers use, and off-screen ends.
TEST(RectBatch, LinesLightTheSamePixelsAsSdlLines) {
    HeadlessWindow window;
    RenderTarget target{window.renderer};
    const SDL_Rect lines[] = {
        {0, 5, 320, 5},      // horizontal, full width and one past
        {40, 9, 12, 9},      // horizontal, right to left
        {7, 0, 7, 20},       // vertical
        {9, 30, 9, 12},      // vertical, upwards
        {20, 40, 35, 41},    // a crack: 15 across, 1 down
        {60, 60, 100, 76},   // a brace
        {100, 60, 60, 76},   // the other brace
        {150, 0, 146, 22},   // a steep vine segment, leaning left
        {160, 0, 166, 22},   // and right
        {200, 50, 200, 50},  // one pixel
        {-10, 100, 30, 130}, // starting off screen
        {300, 170, 340, 190},
    };
    for (const SDL_Rect& l : lines) {
        target.clear(0, 0, 0);
        SDL_SetRenderDrawColor(window.renderer, 255, 255, 255, 255);
        SDL_RenderDrawLine(window.renderer, l.x, l.y, l.w, l.h);
        target.read();
        const std::vector<uint32_t> want = target.pixels;

        target.clear(0, 0, 0);
        RectBatch batch;
        batch.addLine(l.x, l.y, l.w, l.h);
        batch.flush(window.renderer, 255, 255, 255, 255);
        EXPECT_TRUE(batch.rects.empty());
        target.read();
        EXPECT_EQ(target.pixels, want) << "line " << l.x << "," << l.y << " to " << l.w << "," << l.h;
    }
}

// Two translucent lines meeting end to end blend their shared pixel twice,
// as two separate SDL lines do.
TEST(RectBatch, SharedEndsBlendAsSeparateLinesDo) {
    HeadlessWindow window;
    RenderTarget target{window.renderer};
    SDL_SetRenderDrawBlendMode(window.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(window.renderer, 255, 255, 255, 100);
    SDL_RenderDrawLine(window.renderer, 10, 10, 20, 30);
    SDL_RenderDrawLine(window.renderer, 20, 30, 25, 50);
    target.read();
    const std::vector<uint32_t> want = target.pixels;

    target.clear(0, 0, 0);
    SDL_SetRenderDrawBlendMode(window.renderer, SDL_BLENDMODE_BLEND);
    RectBatch batch;
    batch.addLine(10, 10, 20, 30);
    batch.addLine(20, 30, 25, 50);
    batch.flush(window.renderer, 255, 255, 255, 100);
    SDL_SetRenderDrawBlendMode(window.renderer, SDL_BLENDMODE_NONE);
    target.read();
    EXPECT_EQ(target.pixels, want);
    EXPECT_GT(red(target.at(20, 30)), red(target.at(15, 20)));
}

TEST(RectBatch, RectanglesWithoutAreaAreDropped) {
    RectBatch batch;
    batch.add(0, 0, 0, 5);
    batch.add(0, 0, 5, -1);
    batch.add(0, 0, -3, -3);
    batch.add(1, 2, 3, 4);
    ASSERT_EQ(batch.rects.size(), 1u);
    EXPECT_EQ(batch.rects[0].x, 1);
    EXPECT_EQ(batch.rects[0].h, 4);
}
