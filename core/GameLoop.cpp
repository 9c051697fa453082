/*
 * Runs the game with a fixed time step and advances every mode's state. run measures each frame
 * against a clock, caps it at one kStep, calls handleEvents, runs update in whole kStep slices,
 * renders with the current veil alpha and then busy-waits out the rest of the step. update first
 * moves the fade veil, whose completion can load the next stage or perform a respawn, and then
 * dispatches by mode. The cursor helpers consume the menuUp/menuDown flags set during event
 * handling.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "core/GameState.h"
#include "core/LevelRegistry.h"
#include "core/Log.h"

namespace {

constexpr float kSplashMinSeconds = 0.5f;  // with no splash sound playing
constexpr float kSplashMaxSeconds = 8.0f;
// Scene 3 of the intro shakes for this many seconds after it begins.
constexpr float kRiftShakeSeconds = 1.5f;
constexpr float kRespawnFade = 1.5f;  // alpha per second

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The plain run uses the steady clock. The overload takes any seconds-returning clock.
int GameState::run() { return run(&steadySeconds); }

int GameState::run(const Clock& now) {
    accumulator = 0.0f;
    double previous = now();
    bool firstFrame = true;
    for (;;) {
        const double frameStart = now();
        // The first frame counts as exactly one step, so update runs at once. Capping at kStep
        // keeps the accumulator below 2*kStep, so at most one update runs per frame: a frame
        // lasting three steps still advances the game by one, slowing it rather than catching up.
        float frame = firstFrame ? kStep : static_cast<float>(frameStart - previous);
        frame = std::min(kStep, frame);
        previous = frameStart;
        accumulator += frame;

        // Events are handled before updating, so this frame's menu flags and input snapshot are
        // used at once.
        if (!handleEvents()) return 0;
        firstFrame = false;
        while (accumulator >= kStep) {
            update(kStep);
            accumulator -= kStep;
        }
        render(fadeAlpha);

        // Hold the frame to one step; the loop never sleeps.
        while (now() - frameStart < static_cast<double>(kStep)) {
        }
    }
}

void GameState::update(float dt) {
    clock += dt;

    if (fadingOut) {
        // At kRespawnFade = 1.5 per second, the veil goes from clear to black in about 0.67 s.
        fadeAlpha = std::min(1.0f, fadeAlpha + dt * fadeSpeed);
        if (fadeAlpha >= 1.0f) {
            fadingOut = false;
            if (mode == STAGE_COMPLETE) {
                // When the veil is black after a stage clear, the next stage loads under it and
                // fades in.
                const int next = stageIndex + 1;
                if (next < levelStageCount()) {
                    loadStage(next);
                    fadingIn = true;
                } else {
                    mode = LEVEL_COMPLETE;  // the veil stays black
                }
            } else if (mode == DIED && respawnPending) {
                // respawnPending is cleared before restarting, so the DIED case below cannot start
                // a second fade.
                respawnPending = false;
                restartStage();
                mode = PLAYING;
                fadingIn = true;
            }
        }
    }

    if (fadingIn) {
        fadeAlpha = std::max(0.0f, fadeAlpha - dt * fadeSpeed);
        if (fadeAlpha <= 0.0f) fadingIn = false;
    }

    bool frontEnd = false;
    switch (mode) {
        case SPLASH: updateSplash(dt); frontEnd = true; break;
        case TITLE: updateTitle(); frontEnd = true; break;
        case MAIN_MENU: updateMainMenuCursor(); frontEnd = true; break;
        case SETTINGS: updateSettingsCursor(); frontEnd = true; break;
        case INTRO: updateIntro(dt); frontEnd = true; break;
        case PAUSED: updatePauseMenuCursor(); break;
        case PLAYING: updatePlaying(dt); break;
        // The player is drawn into the portal while the stage-clear fade runs.
        case STAGE_COMPLETE: updatePortalPull(dt); break;
        case DIED:
            // The !fadingOut check starts the respawn fade only once, instead of restarting it
            // every step.
            if (respawnPending && !fadingOut) {
                startFadeOut(kRespawnFade);
                audio.fadeOutSynth();
            }
            break;
        default: break;
    }
    // The intro has just ended and started a game: its first step runs now.
    if (frontEnd && mode == PLAYING) updatePlaying(dt);
}

void GameState::updateSplash(float dt) {
    splashTimer += dt;
    // The splash ends once its sound has stopped and at least 0.5 s has passed, or after 8 s in
    // any case.
    if ((!audio.isMusicPlaying() && splashTimer > kSplashMinSeconds) || splashTimer > kSplashMaxSeconds) {
        SDL_RenderSetLogicalSize(renderer.renderer, 320, 180);
        mode = TITLE;
        audio.playTitleMusic();
    }
}

void GameState::updateTitle() {
    const PlayerInput& in = frameInput;
    // Any movement, jump or run input leaves the title, just as a confirm press does.
    if (in.left || in.right || in.jumpPressed || in.jumpHeld || in.down || in.run) {
        mode = MAIN_MENU;
        menuSelection = 0;
    }
}

namespace {
// Moves a wrapping cursor over `count` items; returns true when it moved.
bool stepCursor(int32_t& selection, bool& up, bool& down, int count) {
    bool moved = false;
    if (up) {
        // Adding count - 1 wraps upward without a negative modulo. With 5 items, 0 up gives 4 and
        // 4 down gives 0. If both flags are set, they cancel out but still count as moved.
        selection = (selection + count - 1) % count;
        up = false;
        moved = true;
    }
    if (down) {
        selection = (selection + 1) % count;
        down = false;
        moved = true;
    }
    return moved;
}
}  // namespace

void GameState::updateMainMenuCursor() {
    // The main and settings menus both have 5 items. The pause menu below has 4 and leaves held
    // input alone.
    if (stepCursor(menuSelection, menuUp, menuDown, 5)) input.clearHeldForMenus();
}

void GameState::updateSettingsCursor() {
    if (stepCursor(menuSelection, menuUp, menuDown, 5)) input.clearHeldForMenus();
}

void GameState::updatePauseMenuCursor() { stepCursor(menuSelection, menuUp, menuDown, 4); }

void GameState::updateIntro(float dt) {
    introTime += dt;
    if (introScene == 3) {
        introRiftTime += dt;
        introShake = introRiftTime < kRiftShakeSeconds ? 2.0f : 0.0f;
    } else {
        introShake = 0.0f;
    }
    // Leftover time carries into the next scene by subtraction, and at most one scene advances per
    // step. Leaving scene 7 (introScene becomes 8) starts the game.
    if (introScene >= 0 && introScene < 8 && introTime >= kIntroSceneSeconds[introScene]) {
        introRiftTime = 0.0f;
        introTime -= kIntroSceneSeconds[introScene];
        ++introScene;
        if (introScene == 8) {
            audio.stopAll();
            startNewGame();
        }
    }
}

void GameState::skipIntro() {
    // Skipping jumps straight to the new game, whatever scene is showing.
    introDone = true;
    audio.stopAll();
    startNewGame();
}

void GameState::startCountdown() {
    // Every stage load ends here: a pull left from the stage before must not
    // move the player in this one.
    portalPull = false;
    portalPullTimer = 0.0f;
    countdownActive = true;
    countdownValue = 3;
    countdownTimer = 0.0f;
    mode = PLAYING;
    gameLog("Countdown start");
}

void GameState::updateCountdown(float dt) {
    // The count goes 3, 2, 1, 0, one step per second, and GO comes 0.7 s after reaching 0, about
    // 3.7 s in all. The player stays invulnerable throughout.
    countdownTimer += dt;
    player.holdInvulnerable(0.5f);
    if (countdownValue >= 1 && countdownTimer >= 1.0f) {
        countdownTimer -= 1.0f;
        --countdownValue;
        gameLog("Countdown: %d", countdownValue);
        if (countdownValue == 1) gameLog("Stage music fade-in started at countdown 1");
    }
    if (countdownValue < 1 && countdownTimer >= 0.7f) {
        countdownActive = false;
        // Input is cleared at GO, so the step that ends the countdown carries no movement.
        frameInput = PlayerInput{};
        input.beginFrame();
        gameLog("GO");
    }
}

void GameState::togglePause() {
    // Pausing puts the cursor on Resume. Both directions drop pending menu moves and the input
    // snapshot, so a press on one side of the toggle does not act on the other.
    if (mode == PLAYING) {
        mode = PAUSED;
        audio.pauseMusic();
        menuSelection = 0;
        menuUp = menuDown = false;
        frameInput = PlayerInput{};
    } else if (mode == PAUSED) {
        mode = PLAYING;
        audio.resumeMusic();
        menuUp = menuDown = false;
        frameInput = PlayerInput{};
        input.beginFrame();
    }
}

// The stage count comes from the level-one registry, so the last stage of that list ends the
// level.
int GameState::levelStageCount() const { return levelOneStageCount(); }

// Starting a fade-out cancels any fade-in. fadeAlpha is left as it is, so the veil darkens from
// its current value.
void GameState::startFadeOut(float speed) {
    fadingOut = true;
    fadingIn = false;
    fadeSpeed = speed;
}
