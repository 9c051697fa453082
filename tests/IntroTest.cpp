#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "render/Intro.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

constexpr uint32_t kMagenta = rgb(255, 0, 255);
constexpr uint32_t kCyan = rgb(0, 255, 255);

// A test-owned texture of w x h pixels: the top `split` rows in one ARGB
// colour, the rest in another.
struct TestTexture {
    TestTexture(SDL_Renderer* r, int w, int h, uint32_t top, uint32_t bottom, int split) {
        std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y * w + x)] = y < split ? top : bottom;
        texture = createArgbTexture(r, pixels.data(), w, h);
    }
    TestTexture(SDL_Renderer* r, int w, int h, uint32_t argb) : TestTexture(r, w, h, argb, argb, h) {}
    ~TestTexture() {
        if (texture) SDL_DestroyTexture(texture);
    }
    TestTexture(const TestTexture&) = delete;
    TestTexture& operator=(const TestTexture&) = delete;
    SDL_Texture* texture = nullptr;
};

// Puts `with` into a sprite slot for the test's lifetime.
struct SlotSwap {
    SlotSwap(SpriteSet& set, int slot, SDL_Texture* with) : set(set), slot(slot), saved(set.textures[slot]) {
        set.textures[static_cast<size_t>(slot)] = with;
    }
    ~SlotSwap() { set.textures[static_cast<size_t>(slot)] = saved; }
    SlotSwap(const SlotSwap&) = delete;
    SlotSwap& operator=(const SlotSwap&) = delete;
    SpriteSet& set;
    int slot;
    SDL_Texture* saved;
};

// The box holding every pixel of one colour; w = 0 when there is none.
SDL_Rect boxOf(const RenderTarget& target, uint32_t colour) {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (target.at(x, y) == colour) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

struct Intro : ::testing::Test {
    HeadlessWindow window;
    GameState game{window.window, window.renderer};
    RenderTarget target{window.renderer};
    SDL_Renderer* r = window.renderer;

    // Draws scene `scene` at fraction p of it, shake off, clock T.
    void draw(int scene, float p, float T) {
        game.introScene = scene;
        game.introTime = p * kIntroSceneSeconds[scene];
        game.introShake = 0.0f;
        game.clock = T;
        game.renderIntro();
        target.read();
    }
};

}  // namespace

TEST(IntroCaption, FadesInOverTheFirstAndOutOverTheLastPointFourSeconds) {
    struct Row {
        float t, duration, alpha;
    };
    const Row rows[] = {
        {0.0f, 9.0f, 0.0f}, {0.2f, 9.0f, 0.5f}, {0.4f, 9.0f, 1.0f}, {4.5f, 9.0f, 1.0f},
        {8.6f, 9.0f, 1.0f}, {8.8f, 9.0f, 0.5f}, {9.0f, 9.0f, 0.0f},
        {0.2f, 0.4f, 0.25f},  // a scene as short as one fade: both at once
    };
    for (const Row& row : rows)
        EXPECT_NEAR(introCaptionAlpha(row.t, row.duration), row.alpha, 1e-4f) << "t " << row.t;
}

TEST_F(Intro, CaptionIsHiddenAtTheStartFullAfterPointFourAndFadingAtTheEnd) {
    // Scene 5's first line starts with a T at (70, 37); its top row is lit.
    draw(5, 0.0f, 1.0f);
    EXPECT_LT(red(target.at(70, 37)), 100);
    draw(5, 0.4f / 9.0f, 1.0f);
    EXPECT_EQ(target.at(70, 37), rgb(255, 204, 136));
    draw(5, 8.8f / 9.0f, 1.0f);
    EXPECT_GT(red(target.at(70, 37)), 100);
    EXPECT_LT(red(target.at(70, 37)), 200);
}

TEST_F(Intro, StationSceneHeroComesDownTheStairsThenWalksThePavement) {
    TestTexture walkA(r, 10, 18, 0xFFFF00FF), walkB(r, 10, 18, 0xFF00FFFF);
    SlotSwap a(game.renderer.sprites, kSpriteHeroWalkA, walkA.texture);
    SlotSwap b(game.renderer.sprites, kSpriteHeroWalkB, walkB.texture);
    struct Row {
        float p, T;
        int x, y;
        uint32_t colour;  // walking frame A on even steps of the 6 per second clock, B on odd
    };
    const Row rows[] = {
        {0.1f, 0.1f, 105, 85, kMagenta},   // on the stairs: ox = -7
        {0.1f, 0.18f, 105, 85, kCyan},
        {0.0f, 0.1f, 100, 76, kMagenta},   // the top step
        {0.221f, 0.1f, 112, 97, kMagenta}, // the last moment on the stairs
        {0.222f, 0.1f, 100, 108, kMagenta},
        {0.5f, 0.18f, 132, 108, kCyan},
        {0.5f, 0.34f, 132, 108, kMagenta},
        {0.99f, 0.1f, 188, 108, kMagenta},
    };
    for (const Row& row : rows) {
        draw(0, row.p, row.T);
        const SDL_Rect box = boxOf(target, row.colour);
        EXPECT_EQ(box.x, row.x) << "p " << row.p;
        EXPECT_EQ(box.y, row.y) << "p " << row.p;
        EXPECT_EQ(box.w, 20) << "p " << row.p;
        EXPECT_EQ(box.h, 36) << "p " << row.p;
        EXPECT_EQ(boxOf(target, row.colour == kMagenta ? kCyan : kMagenta).w, 0) << "p " << row.p;
    }
}

TEST(IntroSprite, SinkingSpriteShowsOnlyItsRowsAboveTheGround) {
    HeadlessWindow window;
    RenderTarget target(window.renderer);
    // Rows 0-8 magenta, 9-17 cyan.
    TestTexture hero(window.renderer, 10, 18, 0xFFFF00FF, 0xFF00FFFF, 9);
    struct Row {
        int y;  // top; the ground is at 144
        int magentaRows, cyanRows;
    };
    const Row rows[] = {
        {150, 0, 0}, {144, 0, 0},  // at or under the ground: nothing
        {143, 0, 0},               // one row visible is half a sprite row: nothing
        {134, 10, 0},              // the top 5 rows stretched into 10
        {124, 18, 2},              // 10 rows into 20: nine of the head, one of the legs
        {108, 18, 18},             // all 36 rows
        {100, 18, 18},
    };
    for (const Row& row : rows) {
        target.clear(0, 0, 0);
        drawIntroSpriteSinking(window.renderer, hero.texture, 50, row.y, 144, false);
        target.read();
        const SDL_Rect m = boxOf(target, kMagenta), c = boxOf(target, kCyan);
        EXPECT_EQ(m.h, row.magentaRows) << "y " << row.y;
        EXPECT_EQ(c.h, row.cyanRows) << "y " << row.y;
        if (m.h > 0) {
            EXPECT_EQ(m.y, row.y);
            EXPECT_EQ(m.w, 20);
        }
        EXPECT_EQ(target.changedIn(0, 144, 320, 180), 0) << "y " << row.y;
    }
}

TEST_F(Intro, TakenSceneHeroIsGoneOnceHisTopReachesTheGround) {
    // What the hero adds to the frame: the same frame with his two sprites taken away.
    auto heroPixels = [&](float p) {
        draw(4, p, 0.3f);
        const std::vector<uint32_t> with = target.pixels;
        SlotSwap stand(game.renderer.sprites, kSpriteHeroStand, nullptr);
        SlotSwap jump(game.renderer.sprites, kSpriteHeroJump, nullptr);
        draw(4, p, 0.3f);
        int n = 0;
        for (size_t i = 0; i < with.size(); ++i) n += with[i] != target.pixels[i] ? 1 : 0;
        return n;
    };
    EXPECT_GT(heroPixels(0.3f), 100);
    EXPECT_GT(heroPixels(0.525f), 0);  // top at 142: two rows above the ground
    EXPECT_EQ(heroPixels(0.555f), 0);  // top at 144
    EXPECT_EQ(heroPixels(0.9f), 0);
}

TEST_F(Intro, LastSceneEndsOnTheTitleCardWithoutHeroOrCaption) {
    TestTexture solid(r, 10, 18, 0xFFFF00FF);
    SlotSwap a(game.renderer.sprites, kSpriteHeroWalkA, solid.texture);
    SlotSwap b(game.renderer.sprites, kSpriteHeroWalkB, solid.texture);
    auto captionShows = [&] {
        // "KEL SNEAKS OUT." spans x 115 to 204 on rows 37 to 43.
        for (int y = 37; y < 44; ++y)
            for (int x = 115; x < 205; ++x)
                if (red(target.at(x, y)) > 200) return true;
        return false;
    };
    auto heroShows = [&] { return boxOf(target, kMagenta).w > 0; };
    const float T = 3.366f;  // the fire's orange wash is at its faintest: alpha 0

    draw(7, 0.65f, T);
    EXPECT_TRUE(captionShows());
    EXPECT_TRUE(heroShows());
    draw(7, 0.667f, T);
    EXPECT_FALSE(captionShows());
    EXPECT_FALSE(heroShows());

    // "DREVIN." at (118, 82): the D's left column. The card's f passes 0.3 at p = 0.7669.
    auto titleRed = [&](float p) {
        draw(7, p, T);
        return red(target.at(118, 84));
    };
    EXPECT_LT(titleRed(0.766f), 60);
    EXPECT_GT(titleRed(0.84f), 60);
    EXPECT_GT(titleRed(0.99f), 230);
}

TEST(IntroEndCard, FullCardShowsTitleAndLineInTheirColours) {
    HeadlessWindow window;
    Renderer renderer(window.window, window.renderer);
    RenderTarget target(window.renderer);
    drawIntroEndCard(renderer, 320, 180, 1.0f);
    target.read();
    EXPECT_EQ(target.at(118, 82), rgb(255, 204, 68));   // D of "DREVIN." at scale 2
    EXPECT_EQ(target.at(119, 95), rgb(255, 204, 68));
    EXPECT_EQ(target.at(103, 104), rgb(170, 136, 85));  // F of "Find your way home."
    EXPECT_EQ(target.at(103, 110), rgb(170, 136, 85));
    EXPECT_FALSE(target.changed(117, 82));
    EXPECT_FALSE(target.changed(102, 104));
}

TEST_F(Intro, ProgressDotOfTheCurrentSceneIsLit) {
    for (int scene = 0; scene < 8; ++scene) {
        draw(scene, scene == 7 ? 0.9f : 0.5f, 0.7f);
        for (int i = 0; i < 8; ++i) {
            const int x = 126 + 8 * i;
            const bool lit = i == scene;
            EXPECT_EQ(red(target.at(x, 3)) > 150, lit) << "scene " << scene << " dot " << i;
            EXPECT_EQ(red(target.at(x + 3, 6)) > 150, lit) << "scene " << scene << " dot " << i;
        }
        // The dot is 4 x 4: the pixels beside and under it are not lit.
        EXPECT_LT(red(target.at(126 + 8 * scene + 4, 3)), 150);
        EXPECT_LT(red(target.at(126 + 8 * scene, 7)), 150);
    }
}

TEST_F(Intro, SceneOutsideTheEightDrawsOnlyTheSkipBoxAndDots) {
    for (int scene : {-1, 8, 100}) {
        target.clear(0, 90, 0);
        game.introScene = scene;
        game.introTime = 1.0f;
        game.clock = 0.5f;
        game.renderIntro();
        target.read();
        const int skipBox = target.changedIn(236, 3, 316, 15);
        const int dots = target.changedIn(126, 3, 186, 7);
        EXPECT_GT(skipBox, 0) << scene;
        EXPECT_EQ(dots, 8 * 16) << scene;
        EXPECT_EQ(target.changedAll(), skipBox + dots) << scene;
        for (int i = 0; i < 8; ++i) EXPECT_LT(red(target.at(126 + 8 * i, 3)), 150) << scene;
        EXPECT_EQ(target.at(241, 5), rgb(0x99, 0x77, 0x44)) << scene;  // the "[" of "[ ESC ] SKIP"
    }
}

TEST_F(Intro, GroundShakesInTheRiftSceneFromTheGameGenerator) {
    TestTexture solid(r, 10, 18, 0xFFFF00FF);
    SlotSwap stand(game.renderer.sprites, kSpriteHeroStand, solid.texture);
    game.introScene = 3;
    game.introTime = 0.08f;  // before the rift opens and the claws rise
    game.clock = 0.1f;

    gameRandReset();
    std::vector<SDL_Point> expected;
    for (int frame = 0; frame < 6; ++frame) {
        const int dx = gameRand() % 5 - 2;
        const int dy = gameRand() % 5 - 2;
        expected.push_back({185 + dx, 108 + dy});
    }
    const int next = gameRand();
    gameRandReset();
    game.introShake = 2.0f;
    for (const SDL_Point& at : expected) {
        game.renderIntro();
        target.read();
        const SDL_Rect box = boxOf(target, kMagenta);
        EXPECT_EQ(box.x, at.x);
        EXPECT_EQ(box.y, at.y);
    }
    EXPECT_EQ(gameRand(), next);

    // No shake left, or another scene: the hero stands still and the
    // sequence is left alone.
    for (int scene : {3, 2}) {
        gameRandReset();
        game.introScene = scene;
        game.introShake = scene == 3 ? 0.0f : 2.0f;
        game.renderIntro();
        target.read();
        const SDL_Rect box = boxOf(target, kMagenta);
        EXPECT_EQ(box.x, 185) << scene;
        EXPECT_EQ(box.y, 108) << scene;
        const int first = gameRand();
        gameRandReset();
        EXPECT_EQ(first, gameRand()) << scene;
    }
}

TEST(IntroGradient, RowsRunFromTopToBottomColourAndEndAtTheLastColumn) {
    HeadlessWindow window;
    RenderTarget target(window.renderer);
    fillVerticalGradient(window.renderer, 10, 20, 30, 3, {200, 0, 0}, {0, 0, 200});
    fillVerticalGradient(window.renderer, 10, 40, 5, 1, {200, 0, 0}, {0, 0, 200});
    fillVerticalGradient(window.renderer, 10, 50, 5, 0, {200, 0, 0}, {0, 0, 200});
    target.read();
    EXPECT_EQ(target.at(10, 20), rgb(200, 0, 0));
    EXPECT_EQ(target.at(39, 20), rgb(200, 0, 0));
    EXPECT_FALSE(target.changed(40, 20));
    EXPECT_EQ(target.at(20, 21), rgb(100, 0, 100));
    EXPECT_EQ(target.at(20, 22), rgb(0, 0, 200));
    EXPECT_FALSE(target.changed(20, 23));
    EXPECT_EQ(target.at(14, 40), rgb(200, 0, 0));  // one row takes the top colour
    EXPECT_EQ(target.changedIn(0, 41, 320, 180), 0);  // no rows at all for h = 0
}

TEST(IntroDoor, SwingsFromTwelvePixelsWideToEdgeOnAndDropsItsLock) {
    HeadlessWindow window;
    RenderTarget target(window.renderer);
    struct Row {
        float opening;
        int width;
        bool lock;
    };
    const Row rows[] = {{0.0f, 12, true}, {0.4f, 10, true}, {0.5f, 9, false}, {1.0f, 2, false}};
    for (const Row& row : rows) {
        target.clear(0, 0, 0);
        drawIntroDoor(window.renderer, 100, 10, 100, row.opening);
        target.read();
        EXPECT_TRUE(target.changed(100 + row.width - 1, 20)) << row.opening;
        EXPECT_FALSE(target.changed(100 + row.width, 20)) << row.opening;
        EXPECT_EQ(target.at(100 - 5 + row.width, 60) == rgb(170, 136, 68), row.lock) << row.opening;
    }
}

TEST(IntroDemon, PicksTheFrameByPhaseAndPutsTheEyesBySide) {
    HeadlessWindow window;
    SDL_Renderer* r = window.renderer;
    RenderTarget target(r);
    TestTexture red(r, 20, 32, 0xFFFF0000), blue(r, 20, 32, 0xFF0000FF), clear(r, 20, 32, 0x00000000);

    for (float phase : {0.4f, 0.6f, 1.2f, 1.7f}) {
        target.clear(0, 0, 0);
        drawIntroDemon(r, red.texture, blue.texture, 100, 60, 2, false, phase, 255);
        target.read();
        EXPECT_EQ(target.at(101, 120), phase - static_cast<int>(phase) > 0.5f ? rgb(0, 0, 255) : rgb(255, 0, 0));
    }

    // With see-through frames only the eyes' glow shows.
    struct Row {
        bool flip;
        int alpha;
        SDL_Rect glow;  // both eyes' glow together
    };
    const Row rows[] = {
        {false, 220, {108, 93, 20, 6}},  // eyes at 110 and 122, row 95
        {true, 220, {115, 93, 21, 6}},   // eyes at 117 and 130
        {false, 60, {0, 0, 0, 0}},       // too faint for eyes
    };
    for (const Row& row : rows) {
        target.clear(0, 0, 0);
        drawIntroDemon(r, clear.texture, clear.texture, 100, 80, 2, row.flip, 0.0f, row.alpha);
        target.read();
        const int inside = target.changedIn(row.glow.x, row.glow.y, row.glow.x + row.glow.w, row.glow.y + row.glow.h);
        EXPECT_EQ(target.changedAll(), inside) << row.flip;
        EXPECT_EQ(inside, row.glow.w > 0 ? 2 * 8 * 6 : 0) << row.flip;
        if (row.glow.w > 0) {
            EXPECT_TRUE(target.changed(row.glow.x, row.glow.y));
            EXPECT_TRUE(target.changed(row.glow.x + row.glow.w - 1, row.glow.y + row.glow.h - 1));
        }
    }
    // One frame missing: no demon at all.
    target.clear(0, 0, 0);
    drawIntroDemon(r, red.texture, nullptr, 100, 80, 2, false, 0.0f, 255);
    target.read();
    EXPECT_EQ(target.changedAll(), 0);
}
