#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "render/BackgroundThemes.h"
#include "render/WorldDraw.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

struct Backgrounds : ::testing::Test {
    HeadlessWindow window;
    RenderTarget target{window.renderer};

    // The whole picture of theme `index`, read back.
    std::vector<uint32_t> theme(int index, float cameraX, float cameraY, uint64_t ms) {
        drawBackgroundTheme(window.renderer, index, cameraX, cameraY, ms);
        target.read();
        return target.pixels;
    }
    // One layer alone on black, in white (colour2 blue, colour3 red), fully opaque.
    void layer(uint32_t kind, float parallaxX, float parallaxY, float cameraX, float cameraY, uint64_t ms = 0) {
        const BackgroundLayer l{parallaxX, parallaxY, kind, {255, 255, 255}, {0, 0, 200}, {200, 0, 0}, 255};
        target.clear(0, 0, 0);
        drawBackgroundLayer(window.renderer, l, cameraX, cameraY, ms);
        target.read();
    }
};

}  // namespace

TEST_F(Backgrounds, IndexOutsideTheTableIsClampedToItsEnds) {
    EXPECT_EQ(theme(45, 300.0f, 50.0f, 1500), theme(39, 300.0f, 50.0f, 1500));
    EXPECT_EQ(theme(-3, 300.0f, 50.0f, 1500), theme(0, 300.0f, 50.0f, 1500));
    EXPECT_NE(theme(38, 300.0f, 50.0f, 1500), theme(39, 300.0f, 50.0f, 1500));
    EXPECT_STREQ(backgroundThemeName(45), "Pandemonium IV");
    EXPECT_STREQ(backgroundThemeName(-3), "Infernal Caverns I");
    EXPECT_STREQ(backgroundTheme(16).name, "Frozen Torment I");
}

TEST_F(Backgrounds, BaseColourThenLayersThenTint) {
    // Lava Abyss IV: at (10, 60) no layer reaches, so the base shows under the tint.
    const std::vector<uint32_t> px = theme(7, 0.0f, 0.0f, 0);
    EXPECT_TRUE(near(px[60 * 320 + 10], over(rgb(44, 10, 0), 85, 14, 0, 80)));
    // A fire column stands at x 1..5; its top lies between y 98 and 118.
    EXPECT_GT(red(px[170 * 320 + 3]), 150);
    EXPECT_GT(green(px[170 * 320 + 3]), 40);
}

// The layout every theme is built on: tint, base colour, and layers 1 and 2
// as kind, parallax x and y, and alpha; layer 0 is always the opaque wash.
TEST(BackgroundThemes, RowsFollowTheirLayout) {
    struct Layer {
        uint32_t kind;
        float parallaxX, parallaxY;
        int alpha;
    };
    struct Row {
        ThemeRgba tint;
        ThemeRgb base;
        Layer one, two;
    };
    // clang-format off
    const Row rows[kBackgroundThemeCount] = {
        {{  0,  0,  0, 40}, {  6,  2,  2}, { 1, 0.20f, 0.00f, 200}, { 4, 0.50f, 0.10f,  80}},  // 0
        {{  8,  2,  0, 50}, { 10,  3,  2}, { 1, 0.20f, 0.00f, 200}, { 6, 0.50f, 0.10f,  90}},  // 1
        {{ 20,  4,  0, 60}, { 14,  4,  2}, { 1, 0.25f, 0.00f, 210}, { 6, 0.55f, 0.10f, 110}},  // 2
        {{ 34,  8,  0, 70}, { 20,  6,  3}, { 1, 0.30f, 0.00f, 220}, { 6, 0.60f, 0.15f, 130}},  // 3
        {{ 34,  6,  0, 50}, { 20,  4,  0}, { 6, 0.25f, 0.00f, 160}, { 3, 0.50f, 0.10f, 120}},  // 4
        {{ 51,  8,  0, 60}, { 28,  6,  0}, { 6, 0.30f, 0.00f, 180}, { 3, 0.55f, 0.15f, 140}},  // 5
        {{ 68, 10,  0, 70}, { 34,  8,  0}, { 6, 0.35f, 0.00f, 200}, {12, 0.60f, 0.20f, 150}},  // 6
        {{ 85, 14,  0, 80}, { 44, 10,  0}, {12, 0.40f, 0.00f, 220}, { 6, 0.70f, 0.20f, 180}},  // 7
        {{  0,  0,  0, 50}, { 12, 10,  8}, { 7, 0.20f, 0.05f, 180}, { 4, 0.45f, 0.10f,  80}},  // 8
        {{  0,  0,  0, 55}, { 16, 13, 10}, { 7, 0.25f, 0.05f, 190}, {10, 0.50f, 0.10f, 160}},  // 9
        {{  8,  4,  0, 60}, { 20, 16, 12}, {10, 0.30f, 0.05f, 200}, { 7, 0.55f, 0.10f, 180}},  // 10
        {{ 16,  8,  2, 65}, { 24, 20, 14}, {10, 0.35f, 0.05f, 210}, { 4, 0.60f, 0.15f, 100}},  // 11
        {{  0,  0,  0, 60}, { 12,  3,  3}, { 7, 0.20f, 0.05f, 200}, { 4, 0.45f, 0.10f,  90}},  // 12
        {{ 16,  2,  2, 65}, { 18,  5,  5}, { 7, 0.25f, 0.05f, 210}, {12, 0.50f, 0.10f, 120}},  // 13
        {{ 26,  4,  4, 70}, { 24,  7,  7}, { 7, 0.30f, 0.05f, 220}, { 3, 0.55f, 0.15f, 150}},  // 14
        {{ 34,  6,  6, 80}, { 32,  9,  9}, { 7, 0.35f, 0.05f, 230}, {12, 0.60f, 0.20f, 180}},  // 15
        {{ 68,136,204, 30}, {  5, 12, 24}, {13, 0.20f, 0.00f, 180}, { 3, 0.45f, 0.10f, 120}},  // 16
        {{102,170,255, 35}, {  6, 16, 30}, {13, 0.25f, 0.00f, 190}, { 4, 0.50f, 0.10f, 100}},  // 17
        {{136,204,255, 40}, {  8, 20, 34}, {13, 0.30f, 0.00f, 200}, { 3, 0.55f, 0.15f, 140}},  // 18
        {{170,221,255, 50}, { 10, 24, 40}, {13, 0.35f, 0.00f, 210}, { 4, 0.60f, 0.20f, 120}},  // 19
        {{  8, 24,  4, 50}, {  4, 12,  2}, { 9, 0.20f, 0.10f, 160}, { 3, 0.45f, 0.10f, 100}},  // 20
        {{ 10, 34,  6, 60}, {  6, 16,  3}, { 9, 0.25f, 0.10f, 170}, { 3, 0.50f, 0.15f, 120}},  // 21
        {{ 14, 42,  8, 70}, {  8, 20,  4}, { 9, 0.30f, 0.10f, 180}, { 3, 0.55f, 0.20f, 140}},  // 22
        {{ 20, 54, 10, 80}, { 10, 24,  5}, { 9, 0.35f, 0.10f, 190}, { 3, 0.60f, 0.20f, 160}},  // 23
        {{ 10,  4,  0, 50}, { 14,  7,  3}, { 5, 0.20f, 0.05f, 180}, { 4, 0.45f, 0.10f,  90}},  // 24
        {{ 20,  8,  0, 60}, { 20,  9,  4}, { 5, 0.25f, 0.05f, 190}, {12, 0.50f, 0.10f, 120}},  // 25
        {{ 28, 10,  0, 70}, { 26, 12,  5}, { 5, 0.30f, 0.05f, 200}, {12, 0.55f, 0.15f, 150}},  // 26
        {{ 38, 14,  0, 80}, { 34, 16,  6}, { 5, 0.35f, 0.05f, 210}, {12, 0.60f, 0.20f, 180}},  // 27
        {{ 24,  0,  0, 60}, { 16,  2,  2}, { 2, 0.20f, 0.10f, 180}, { 6, 0.45f, 0.10f, 110}},  // 28
        {{ 34,  2,  2, 70}, { 22,  4,  4}, { 2, 0.25f, 0.10f, 190}, { 6, 0.50f, 0.15f, 130}},  // 29
        {{ 44,  4,  4, 80}, { 30,  6,  6}, { 2, 0.30f, 0.10f, 200}, { 3, 0.55f, 0.20f, 150}},  // 30
        {{ 54,  6,  6, 90}, { 38,  8,  8}, { 2, 0.35f, 0.10f, 210}, { 3, 0.60f, 0.25f, 170}},  // 31
        {{  0,  0,  0,120}, {  3,  0,  6}, { 4, 0.10f, 0.00f, 100}, { 9, 0.30f, 0.05f, 150}},  // 32
        {{  0,  0,  0,130}, {  4,  0,  8}, { 4, 0.15f, 0.00f, 110}, { 3, 0.35f, 0.05f, 130}},  // 33
        {{  0,  0,  0,140}, {  5,  0, 10}, { 4, 0.20f, 0.00f, 120}, { 3, 0.40f, 0.10f, 150}},  // 34
        {{  0,  0,  0,160}, {  6,  0, 12}, { 4, 0.25f, 0.00f, 130}, { 3, 0.50f, 0.15f, 170}},  // 35
        {{ 34,  4,  4, 70}, { 20,  4,  4}, { 8, 0.20f, 0.05f, 200}, { 6, 0.45f, 0.10f, 150}},  // 36
        {{ 44,  6,  6, 80}, { 28,  6,  6}, { 8, 0.25f, 0.05f, 210}, {12, 0.50f, 0.15f, 170}},  // 37
        {{ 54,  8,  8, 90}, { 36,  8,  8}, { 8, 0.30f, 0.05f, 220}, { 3, 0.55f, 0.20f, 190}},  // 38
        {{ 68, 10, 10,100}, { 44, 10, 10}, { 8, 0.35f, 0.05f, 230}, {12, 0.60f, 0.25f, 210}},  // 39
    };
    // clang-format on
    auto same = [](const auto& a, const auto& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    for (int i = 0; i < kBackgroundThemeCount; ++i) {
        const BackgroundTheme& t = backgroundTheme(i);
        const Row& want = rows[i];
        EXPECT_TRUE(same(t.tint, want.tint) && t.tint.a == want.tint.a) << t.name;
        EXPECT_EQ(t.layerCount, 3) << t.name;
        EXPECT_EQ(t.layers[0].kind, 0u) << t.name;
        EXPECT_EQ(t.layers[0].alpha, 255) << t.name;
        EXPECT_TRUE(t.layers[0].parallaxX == 0.0f && t.layers[0].parallaxY == 0.0f) << t.name;
        EXPECT_TRUE(same(t.layers[0].colour1, want.base)) << t.name;
        const Layer* wantLayers[2] = {&want.one, &want.two};
        for (int k = 1; k <= 2; ++k) {
            const BackgroundLayer& got = t.layers[k];
            const Layer& w = *wantLayers[k - 1];
            EXPECT_EQ(got.kind, w.kind) << t.name << " layer " << k;
            EXPECT_EQ(got.parallaxX, w.parallaxX) << t.name << " layer " << k;
            EXPECT_EQ(got.parallaxY, w.parallaxY) << t.name << " layer " << k;
            EXPECT_EQ(got.alpha, w.alpha) << t.name << " layer " << k;
        }
    }
}

// In every layer colour2 is a darker and colour3 a lighter shade of colour1,
// channel by channel.
TEST(BackgroundThemes, EveryLayerShadesDarkerAndLighter) {
    for (int i = 0; i < kBackgroundThemeCount; ++i)
        for (const BackgroundLayer& l : backgroundTheme(i).layers) {
            const ThemeRgb& c1 = l.colour1;
            const ThemeRgb& c2 = l.colour2;
            const ThemeRgb& c3 = l.colour3;
            EXPECT_TRUE(c2.r <= c1.r && c2.g <= c1.g && c2.b <= c1.b) << backgroundThemeName(i);
            EXPECT_TRUE(c3.r >= c1.r && c3.g >= c1.g && c3.b >= c1.b) << backgroundThemeName(i);
            EXPECT_LT(c2.r + c2.g + c2.b, c1.r + c1.g + c1.b) << backgroundThemeName(i);
            EXPECT_GT(c3.r + c3.g + c3.b, c1.r + c1.g + c1.b) << backgroundThemeName(i);
        }
}

// Three rows whose colours were set out in full beforehand.
TEST(BackgroundThemes, TellingRowsKeepTheirColours) {
    struct Colours {
        int row, layer;
        ThemeRgb c1, c2, c3;
    };
    // clang-format off
    const Colours rows[] = {
        { 7, 0, { 44,  10,   0}, { 28,   6,   0}, { 54,  14,   0}},
        { 7, 1, {255,  85,   0}, {255,  34,   0}, {255, 204,   0}},
        { 7, 2, {255, 136,   0}, {255,  68,   0}, {255, 255,  68}},
        {16, 0, {  5,  12,  24}, {  3,   8,  18}, {  8,  16,  32}},
        {16, 1, { 34,  68, 136}, { 20,  44, 102}, { 51,  85, 170}},
        {16, 2, {102, 170, 255}, { 68, 136, 221}, {136, 204, 255}},
        {32, 0, {  3,   0,   6}, {  1,   0,   4}, {  5,   0,  10}},
        {32, 1, { 34,   0,  68}, { 22,   0,  51}, { 42,   0,  85}},
        {32, 2, {  8,   0,  24}, {  4,   0,  16}, { 12,   0,  34}},
    };
    // clang-format on
    auto same = [](const ThemeRgb& a, const ThemeRgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    for (const Colours& c : rows) {
        const BackgroundLayer& l = backgroundTheme(c.row).layers[c.layer];
        EXPECT_TRUE(same(l.colour1, c.c1) && same(l.colour2, c.c2) && same(l.colour3, c.c3))
            << backgroundThemeName(c.row) << " layer " << c.layer;
    }
}

// Each repeating kind's first copy starts at x 0 with the camera at 0; at
// camera 100 a layer with parallax 0.2 starts 20 px further left, modulo its
// period (2 px for the chains' period of 18). Pixel `a` is lit only at rest,
// `b` only after the move. Strata repeat downwards every 20 px and follow
// camera y; parallax 0.1 moves them by half a period.
TEST_F(Backgrounds, RepeatingLayersStartWhereTheCameraPutsThem) {
    struct Row {
        uint32_t kind;
        float parallaxX, parallaxY;
        SDL_Point a, b;
    };
    // clang-format off
    const Row rows[] = {
        { 1, 0.2f, 0.0f, {  2,   5}, {  8,   5}},
        { 2, 0.2f, 0.0f, {  3, 150}, { 10, 150}},
        { 3, 0.2f, 0.0f, {  0,   0}, { 15,   0}},
        { 5, 0.0f, 0.1f, {318,   4}, {318,   8}},
        { 7, 0.2f, 0.0f, {  5, 100}, { 50, 100}},
        { 8, 0.2f, 0.0f, {  5,   3}, { 33,   5}},
        {10, 0.2f, 0.0f, { 27, 100}, {  7, 100}},
        {11, 0.2f, 0.0f, {  2,   1}, { 16,   1}},
        {12, 0.2f, 0.0f, {  5, 120}, { 25, 120}},
        {13, 0.2f, 0.0f, { 11, 175}, { 17,   5}},
    };
    // clang-format on
    for (const Row& row : rows) {
        layer(row.kind, row.parallaxX, row.parallaxY, 0.0f, 0.0f);
        EXPECT_TRUE(target.changed(row.a.x, row.a.y)) << "kind " << row.kind << " at rest";
        EXPECT_FALSE(target.changed(row.b.x, row.b.y)) << "kind " << row.kind << " at rest";
        layer(row.kind, row.parallaxX, row.parallaxY, 100.0f, 100.0f);
        EXPECT_FALSE(target.changed(row.a.x, row.a.y)) << "kind " << row.kind << " moved";
        EXPECT_TRUE(target.changed(row.b.x, row.b.y)) << "kind " << row.kind << " moved";
    }
}

TEST_F(Backgrounds, IceSpikesKeepTheirOffsetOfEight) {
    layer(13, 0.2f, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(target.changed(7, 175));
    EXPECT_EQ(target.at(8, 175), rgb(255, 255, 255));
}

TEST_F(Backgrounds, NegativeOffsetStartsThePatternRightOfZero) {
    // Offset -20: the fringe's first stalactite stands at x 20, not -20.
    layer(1, 0.2f, 0.0f, -100.0f, 0.0f);
    EXPECT_EQ(target.changedIn(0, 0, 20, 180), 0);
    EXPECT_EQ(target.at(21, 2), rgb(255, 255, 255));
}

// Left of the screen the patterns see negative x and negative remainders;
// where those would give a shape a negative size they count as 0, so the
// shape is drawn whole and its visible part shows.
TEST_F(Backgrounds, NegativeRemaindersNeverGiveNegativeSizes) {
    struct Row {
        uint32_t kind;
        float cameraX;  // parallax 0.2
        SDL_Point lit;
    };
    const Row rows[] = {
        {1, 10.0f, {1, 5}},     // stalactite at x -2: 7x mod 15 = -14
        {2, 15.0f, {2, 150}},   // column at x -3: 3x mod 10 = -9
        {13, 15.0f, {1, 12}},   // icicle at x -3: 5x mod 20 = -15
        {13, 50.0f, {1, 176}},  // spike at x -2: 7x mod 16 = -14
    };
    for (const Row& row : rows) {
        layer(row.kind, 0.2f, 0.0f, row.cameraX, 0.0f);
        EXPECT_EQ(target.at(row.lit.x, row.lit.y), rgb(255, 255, 255)) << "kind " << row.kind;
    }
}

TEST_F(Backgrounds, StarFieldIsTheSameFortyPointsAtAnyCamera) {
    layer(4, 0.5f, 0.1f, 0.0f, 0.0f, 0);
    const std::vector<uint32_t> still = target.pixels;
    // Point 0 at (223, 0) at half alpha, with its companion in colour3.
    EXPECT_EQ(target.at(223, 0), rgb(127, 127, 127));
    EXPECT_TRUE(near(target.at(224, 0), rgb(100, 0, 0)));
    EXPECT_LE(target.changedAll(), 48);
    layer(4, 0.5f, 0.1f, 1234.0f, 567.0f, 0);
    EXPECT_EQ(target.pixels, still);
}

// Points 0, 5, ..., 35 each get a second pixel to their right in colour3
// (red here); no other point does. Over four quarters of the cycle every point
// is bright at some time, so the union shows every companion.
TEST_F(Backgrounds, StarFieldDoublesEveryFifthPoint) {
    const std::set<std::pair<int, int>> expected = {{224, 0},  {289, 111}, {34, 42},  {99, 153},
                                                     {164, 84}, {229, 15},  {294, 126}, {39, 57}};
    std::set<std::pair<int, int>> companions;
    for (uint64_t ms : {0, 2000, 4000, 6000}) {
        layer(4, 0.0f, 0.0f, 0.0f, 0.0f, ms);
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x)
                if (red(target.at(x, y)) > 0 && green(target.at(x, y)) == 0) companions.insert({x, y});
    }
    EXPECT_EQ(companions, expected);
}

TEST_F(Backgrounds, KindsPastTheLastDrawNothing) {
    layer(14, 0.2f, 0.2f, 50.0f, 50.0f);
    EXPECT_EQ(target.changedAll(), 0);
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetRenderDrawBlendMode(window.renderer, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
}

// The animated kinds run on an 8-second cycle; the clock is 64-bit, so the
// cycle carries on unbroken where a 32-bit millisecond count would wrap.
TEST_F(Backgrounds, EveryThemeRepeatsEveryEightSeconds) {
    const uint64_t wrap = uint64_t{1} << 32;
    int animated = 0;
    for (int i = 0; i < kBackgroundThemeCount; ++i) {
        const std::vector<uint32_t> at = theme(i, 700.0f, 300.0f, 3250);
        EXPECT_EQ(theme(i, 700.0f, 300.0f, 3250 + 8000), at) << backgroundThemeName(i);
        EXPECT_EQ(theme(i, 700.0f, 300.0f, wrap - 1000), theme(i, 700.0f, 300.0f, wrap + 7000))
            << backgroundThemeName(i);
        animated += theme(i, 700.0f, 300.0f, 3250 + 2000) != at ? 1 : 0;
    }
    // Only the two Bone Cathedral rows built from colonnades and arcades alone stand still.
    EXPECT_EQ(animated, kBackgroundThemeCount - 2);
}
