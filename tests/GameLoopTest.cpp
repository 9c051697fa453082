#include <gtest/gtest.h>

#include "core/GameState.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

// Steps a float timer the way the game sums it and returns how many steps it
// takes to go strictly past `limit`.
int stepsPast(float limit) {
    float t = 0.0f;
    int n = 0;
    while (!(t > limit)) {
        t += kStep;
        ++n;
    }
    return n;
}

}  // namespace

TEST(GameLoop, LongStallGivesExactlyOneUpdate) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    const std::vector<double> frames = {kStep, kStep, 5.0, kStep, kStep};
    size_t frame = 0;
    bool inFrame = false;
    double now = 10.0;
    int reads = 0;
    auto clock = [&]() -> double {
        ++reads;
        if (reads == 1) return now;  // run's initial reading
        if (!inFrame) {
            inFrame = true;  // the frame-start reading
            if (frame == frames.size()) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
            return now;
        }
        // The spin: the frame lasts its scripted time.
        now += frame < frames.size() ? frames[frame] : kStep;
        ++frame;
        inFrame = false;
        return now;
    };
    EXPECT_EQ(game.run(clock), 0);
    float expected = 0.0f;
    for (size_t i = 0; i < frames.size(); ++i) expected += kStep;
    EXPECT_FLOAT_EQ(game.clock, expected);
}

TEST(GameLoop, SplashEndsAfterHalfSecondWithoutMusic) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    const int steps = stepsPast(0.5f);
    for (int i = 0; i < steps - 1; ++i) game.update(kStep);
    EXPECT_EQ(game.mode, SPLASH);
    game.update(kStep);
    EXPECT_EQ(game.mode, TITLE);
}

TEST(GameLoop, IntroCarriesOvershootButNeverSkipsTwoScenes) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    game.mode = INTRO;
    game.updateIntro(20.0f);
    EXPECT_EQ(game.introScene, 1);
    EXPECT_FLOAT_EQ(game.introTime, 11.0f);
}
