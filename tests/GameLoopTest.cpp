/*
 * Tests drive a GameState against a headless window, checking the main loop's stall handling,
 * splash, intro, countdown, respawn and last-stage timing, pause toggling and icon loading. Timing
 * tests replay the game's float timer sums step by step to find the exact step where a change
 * happens. They then check the state one step before that step and on it.
 */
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
    // Float rounding decides whether the sum lands just below or just above `limit`, so the count
    // is found by summing rather than dividing.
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
    // The third frame is a five-second stall between ordinary frames.
    const std::vector<double> frames = {kStep, kStep, 5.0, kStep, kStep};
    size_t frame = 0;
    bool inFrame = false;
    double now = 10.0;
    int reads = 0;
    // The scripted clock expects one reading before the loop, then two per frame: a start reading
    // and a spin reading that advances time. Once every scripted frame has run, the next frame
    // start queues SDL_QUIT so `run` returns.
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
    // Sums in float in the game's order, so five frames give five steps: the stall yields exactly
    // one update, not five seconds of them.
    for (size_t i = 0; i < frames.size(); ++i) expected += kStep;
    EXPECT_FLOAT_EQ(game.clock, expected);
}

TEST(GameLoop, SplashEndsAfterHalfSecondWithoutMusic) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    const int steps = stepsPast(0.5f);
    // One step short of passing 0.5 s, the splash must still show.
    for (int i = 0; i < steps - 1; ++i) game.update(kStep);
    EXPECT_EQ(game.mode, SPLASH);
    game.update(kStep);
    EXPECT_EQ(game.mode, TITLE);
}

TEST(GameLoop, SplashWithALongSoundEndsAfterEightSeconds) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    {
        // A splash sound far longer than the screen may last.
        AudioSystem::Lock lock(game.audio);
        // Sized as 20 s of two-channel 44100 Hz sound, well past the 8 s cap.
        game.audio.musicPcm.assign(44100 * 2 * 20, 0);
        game.audio.musicPos = 0;
        game.audio.musicLoopStart = -1;
        game.audio.musicPlaying = true;
    }
    ASSERT_TRUE(game.audio.isMusicPlaying());
    const int steps = stepsPast(8.0f);
    for (int i = 0; i < steps - 1; ++i) game.update(kStep);
    EXPECT_EQ(game.mode, SPLASH);
    game.update(kStep);
    EXPECT_EQ(game.mode, TITLE);
}

TEST(GameLoop, IntroCarriesOvershootButNeverSkipsTwoScenes) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    game.mode = INTRO;
    // 20 s in one call advances one scene only; the remaining 11 s imply a 9 s first scene, with
    // the overshoot carried rather than dropped.
    game.updateIntro(20.0f);
    EXPECT_EQ(game.introScene, 1);
    EXPECT_FLOAT_EQ(game.introTime, 11.0f);
}

TEST(GameLoop, CountdownCountsWholeSecondsThenGoAfterPointSeven) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    game.startCountdown();
    EXPECT_EQ(game.mode, PLAYING);
    // Replays the timer exactly as updateCountdown sums and subtracts it.
    float timer = 0.0f;
    int value = 3;
    int steps = 0;
    bool active = true;
    while (active) {
        timer += kStep;
        ++steps;
        // Subtracting 1.0 instead of zeroing keeps each second's overshoot, as updateCountdown
        // does.
        if (value >= 1 && timer >= 1.0f) {
            timer -= 1.0f;
            --value;
        }
        if (value < 1 && timer >= 0.7f) active = false;
    }
    for (int i = 0; i < steps - 1; ++i) {
        game.updateCountdown(kStep);
        // The player stays shielded for the whole countdown.
        EXPECT_GE(game.player.invulnerableTimer, 0.5f);
    }
    EXPECT_TRUE(game.countdownActive);
    EXPECT_EQ(game.countdownValue, 0);
    // Held input set just before GO is cleared by it.
    game.frameInput.right = true;
    game.updateCountdown(kStep);
    EXPECT_FALSE(game.countdownActive);
    EXPECT_FALSE(game.frameInput.right);  // held input must be pressed again after GO
    // Three seconds plus 0.7 s is about 222 steps, so the count must fall strictly between 220 and
    // 224.
    EXPECT_GT(steps, 3 * 60 + 40);
    EXPECT_LT(steps, 3 * 60 + 44);
}

TEST(GameLoop, RespawnFadeRestartsStageAtFullBlackThenFadesIn) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    game.mode = DIED;
    game.respawnPending = true;
    game.update(kStep);  // starts the fade-out
    EXPECT_TRUE(game.fadingOut);
    EXPECT_FLOAT_EQ(game.fadeSpeed, 1.5f);
    float alpha = 0.0f;
    int steps = 0;
    // Replays the clamped alpha rise at the fade speed of 1.5 per second.
    while (alpha < 1.0f) {
        alpha = std::min(1.0f, alpha + kStep * 1.5f);
        ++steps;
    }
    // The stage restarts only on the step that reaches full black.
    for (int i = 0; i < steps - 1; ++i) game.update(kStep);
    EXPECT_EQ(game.mode, DIED);
    game.update(kStep);
    EXPECT_EQ(game.mode, PLAYING);
    EXPECT_FALSE(game.respawnPending);
    EXPECT_TRUE(game.fadingIn);
}

TEST(GameLoop, ClearingTheLastStageLeavesTheVeilBlack) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    game.mode = STAGE_COMPLETE;
    game.stageIndex = game.levelStageCount() - 1;
    game.fadingOut = true;
    game.fadeSpeed = 0.8f;
    // 200 steps outlast the 0.8-per-second fade.
    for (int i = 0; i < 200; ++i) game.update(kStep);
    EXPECT_EQ(game.mode, LEVEL_COMPLETE);
    // With no stage left, no fade-in starts and alpha stays at 1.
    EXPECT_FLOAT_EQ(game.fadeAlpha, 1.0f);
    EXPECT_FALSE(game.fadingIn);
}

TEST(GameLoop, PauseTogglesOnlyBetweenPlayingAndPaused) {
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    game.mode = PLAYING;
    // A stale selection must reset to the first item on pausing.
    game.menuSelection = 3;
    game.togglePause();
    EXPECT_EQ(game.mode, PAUSED);
    EXPECT_EQ(game.menuSelection, 0);
    game.togglePause();
    EXPECT_EQ(game.mode, PLAYING);
    // From DIED the toggle changes nothing.
    game.mode = DIED;
    game.togglePause();
    EXPECT_EQ(game.mode, DIED);
}

TEST(GameState, WindowIconFromPngAndMissingFile) {
    testsupport::TempWorkDir dir;
    HeadlessWindow w;
    GameState game(w.window, w.renderer);
    // A missing file returns false rather than aborting.
    EXPECT_FALSE(game.setWindowIcon("no/such/icon.png"));
    EXPECT_TRUE(game.setWindowIcon(DREVIN_SOURCE_DIR "/data/icon32.png"));
}
