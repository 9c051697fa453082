/*
 * Feeds a GameState through SDL's event queue with pushed key, window and virtual game controller
 * events. It then checks the per-frame PlayerInput, the rules for adopting and dropping a
 * controller, and the moves between menus and game modes. Each test builds its own Game, so no
 * state carries from one test to the next. handleEvents handles every event pushed before the call
 * and returns false once the game should quit. Menu items are reached either by keys or by setting
 * menuSelection and calling activateMenuItem, and update applies queued menu moves and fades.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameState.h"
#include "core/Progress.h"
#include "tests/VirtualPad.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;
using testsupport::TempWorkDir;
using testsupport::pushKey;
using testsupport::VirtualPad;

namespace {

// Both events are queued before handleEvents runs, so whatever a tap triggers must act on the
// key-down, even though the key is up again by the end of that pass.
void tap(SDL_Scancode code) {
    pushKey(code, true);
    pushKey(code, false);
}

// A game in a temporary work dir whose empty data directory makes every
// stage the built-in one.
struct Game {
    // Members are built in declaration order: the work dir, then the data directory inside it,
    // then the window and the game. The flush drops events already queued by then, so a test's
    // first handleEvents sees only the events the test pushes.
    Game() : game(window.window, window.renderer) { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }
    TempWorkDir dir;
    // Stored only so the directory is created during member initialisation, after dir and before
    // game; its value is not read.
    bool data = std::filesystem::create_directory("data");
    HeadlessWindow window;
    GameState game;
};

}  // namespace

TEST(Input, KeysMapByScancodeAndJumpPressedLastsOnePass) {
    Game g;
    GameState& game = g.game;
    game.mode = PLAYING;
    // Keys go by scancode: A is left, left shift is run, space is jump and S is down, all handled
    // in one pass.
    pushKey(SDL_SCANCODE_A, true);
    pushKey(SDL_SCANCODE_LSHIFT, true);
    pushKey(SDL_SCANCODE_SPACE, true);
    pushKey(SDL_SCANCODE_S, true);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_TRUE(game.frameInput.left);
    EXPECT_FALSE(game.frameInput.right);
    EXPECT_TRUE(game.frameInput.run);
    EXPECT_TRUE(game.frameInput.jumpPressed);
    EXPECT_TRUE(game.frameInput.jumpHeld);
    EXPECT_TRUE(game.frameInput.down);

    pushKey(SDL_SCANCODE_SPACE, true, true);  // a repeat is not a new press
    ASSERT_TRUE(game.handleEvents());
    EXPECT_FALSE(game.frameInput.jumpPressed);
    EXPECT_TRUE(game.frameInput.jumpHeld);

    // Releasing A and pressing Right in one pass leave only right; space is released, but Z brings
    // a fresh jump press.
    pushKey(SDL_SCANCODE_A, false);
    pushKey(SDL_SCANCODE_RIGHT, true);
    pushKey(SDL_SCANCODE_SPACE, false);
    pushKey(SDL_SCANCODE_Z, true);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_FALSE(game.frameInput.left);
    EXPECT_TRUE(game.frameInput.right);
    EXPECT_TRUE(game.frameInput.jumpPressed);  // Z is a jump key too
}

TEST(Input, FocusLossClearsHeldKeys) {
    Game g;
    GameState& game = g.game;
    game.mode = PLAYING;
    pushKey(SDL_SCANCODE_D, true);
    pushKey(SDL_SCANCODE_UP, true);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Focus loss arrives after the key-downs in the same pass and must clear what they set.
    SDL_PushEvent(&focus);
    ASSERT_TRUE(game.handleEvents());
    const PlayerInput& in = game.frameInput;
    EXPECT_FALSE(in.right || in.jumpHeld || in.jumpPressed);
}

TEST(Input, PadHotPlugButtonsStickThresholdAndRemoval) {
    Game g;
    GameState& game = g.game;
    game.mode = PLAYING;
    ASSERT_EQ(game.input.controller, nullptr);

    // The virtual pad is plugged in before the first handleEvents, and the game opens it because
    // it has no controller yet.
    VirtualPad first;
    ASSERT_GE(first.index, 0) << SDL_GetError();
    ASSERT_TRUE(game.handleEvents());
    ASSERT_NE(game.input.controller, nullptr);  // plugged in while none was open
    EXPECT_EQ(game.input.instanceId, first.instanceId);

    VirtualPad second;  // ignored while the first is open
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.input.instanceId, first.instanceId);

    struct StickCase {
        SDL_GameControllerAxis axis;
        Sint16 value;
        bool left, right, down;
    };
    // The stick counts only beyond 10000 either way. X is not reset between rows, so left stays on
    // from the -10001 row through the Y rows, and down needs Y above 10000.
    const StickCase sticks[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 10000, false, false, false},
        {SDL_CONTROLLER_AXIS_LEFTX, 10001, false, true, false},
        {SDL_CONTROLLER_AXIS_LEFTX, -10000, false, false, false},
        {SDL_CONTROLLER_AXIS_LEFTX, -10001, true, false, false},
        {SDL_CONTROLLER_AXIS_LEFTY, 10001, true, false, true},
        {SDL_CONTROLLER_AXIS_LEFTY, 10000, true, false, false},
    };
    for (const StickCase& c : sticks) {
        first.axis(c.axis, c.value);
        ASSERT_TRUE(game.handleEvents());
        EXPECT_EQ(game.frameInput.left, c.left) << c.value;
        EXPECT_EQ(game.frameInput.right, c.right) << c.value;
        EXPECT_EQ(game.frameInput.down, c.down) << c.value;
    }
    // X is centred before the button checks so the stick's left does not linger.
    first.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);

    // A gives jump pressed and held, the right shoulder gives run, and the D-pad right gives
    // right.
    first.button(SDL_CONTROLLER_BUTTON_A, true);
    first.button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    first.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_TRUE(game.frameInput.jumpPressed);
    EXPECT_TRUE(game.frameInput.jumpHeld);
    EXPECT_TRUE(game.frameInput.run);
    EXPECT_TRUE(game.frameInput.right);

    // A button of the other pad changes nothing.
    second.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_FALSE(game.frameInput.left);

    // Detaching the open pad closes it, sets instanceId to -1 and drops the jump, run and
    // direction it was holding.
    first.detach();
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.input.controller, nullptr);
    EXPECT_EQ(game.input.instanceId, -1);
    EXPECT_FALSE(game.frameInput.jumpHeld || game.frameInput.run || game.frameInput.right);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.input.controller, nullptr);  // the second is not taken in its place
}

TEST(Input, StartButtonPausesAndResumes) {
    Game g;
    GameState& game = g.game;
    game.loadStage(0);
    game.countdownActive = false;
    VirtualPad pad;
    ASSERT_TRUE(game.handleEvents());
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.mode, PAUSED);
    // The button is released in between, so the second press is a new press and resumes play.
    pad.button(SDL_CONTROLLER_BUTTON_START, false);
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.mode, PLAYING);
}

TEST(Input, SplashSkipsOnAKeyAndEscOnTheTitleEnds) {
    Game g;
    GameState& game = g.game;
    // Any key, here K, leaves the splash for the title; Return then opens the main menu, where
    // Escape makes handleEvents return false.
    tap(SDL_SCANCODE_K);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.mode, TITLE);
    tap(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.mode, MAIN_MENU);
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(game.handleEvents());
}

TEST(Menu, MainMenuCursorNewGameAndQuit) {
    Game g;
    GameState& game = g.game;
    game.mode = MAIN_MENU;
    // The down key only sets menuDown; the selection moves when update runs.
    tap(SDL_SCANCODE_DOWN);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_TRUE(game.menuDown);
    game.update(kStep);
    EXPECT_EQ(game.menuSelection, 1);
    tap(SDL_SCANCODE_UP);
    ASSERT_TRUE(game.handleEvents());
    game.update(kStep);
    EXPECT_EQ(game.menuSelection, 0);

    // Item 0 starts a new game at intro scene 0. Escape skips the intro into stage 0, with the
    // countdown running and continues refilled from the difficulty.
    tap(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.mode, INTRO);
    EXPECT_EQ(game.introScene, 0);
    tap(SDL_SCANCODE_ESCAPE);  // through the intro into the first stage
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.mode, PLAYING);
    EXPECT_TRUE(game.countdownActive);
    EXPECT_EQ(game.stageIndex, 0);
    EXPECT_EQ(game.continues, game.difficulty.continues);

    game.mode = MAIN_MENU;
    // Item 4 quits, so the next handleEvents returns false.
    game.menuSelection = 4;
    game.activateMenuItem();
    EXPECT_FALSE(game.handleEvents());
}

TEST(Menu, ContinueWithAndWithoutASave) {
    Game g;
    GameState& game = g.game;
    game.mode = MAIN_MENU;
    // Item 1 continues; with no save written yet, it starts from the intro like a new game.
    game.menuSelection = 1;
    game.activateMenuItem();
    EXPECT_EQ(game.mode, INTRO);  // no save

    SaveData save;
    save.stage = 4;  // written after clearing the last stage
    save.continues = 2;
    ASSERT_TRUE(writeSave(save));
    game.mode = MAIN_MENU;
    game.menuSelection = 1;
    game.activateMenuItem();
    // The game resumes at stage index 3 with the saved continues and a fade in.
    EXPECT_EQ(game.mode, PLAYING);
    EXPECT_EQ(game.stageIndex, 3);
    EXPECT_EQ(game.continues, 2);
    EXPECT_TRUE(game.save.valid);
    EXPECT_TRUE(game.fadingIn);
}

TEST(Menu, SettingsCycleAndBack) {
    Game g;
    GameState& game = g.game;
    game.mode = SETTINGS;
    // Item 0 steps the difficulty once per press and keeps difficultyIndex equal to
    // settingsDifficulty.
    const char* names[] = {"HARD", "EASY", "MEDIUM"};
    for (const char* name : names) {
        game.menuSelection = 0;
        game.activateMenuItem();
        EXPECT_EQ(game.difficulty.name, name);
        EXPECT_EQ(game.difficultyIndex, game.settingsDifficulty);
    }
    // Item 1 steps the music volume by 20 and wraps from 100 back to 0, so six presses come round
    // to 80.
    const int volumes[] = {100, 0, 20, 40, 60, 80};
    for (int v : volumes) {
        game.menuSelection = 1;
        game.activateMenuItem();
        EXPECT_EQ(game.musicVolumeSetting, v);
    }
    // Item 4 goes back, and both it and Escape leave the main menu's cursor on item 2.
    game.menuSelection = 4;
    game.activateMenuItem();
    EXPECT_EQ(game.mode, MAIN_MENU);
    EXPECT_EQ(game.menuSelection, 2);

    game.mode = SETTINGS;
    game.menuSelection = 3;
    tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.mode, MAIN_MENU);
    EXPECT_EQ(game.menuSelection, 2);
}

TEST(Menu, PauseMenuItems) {
    Game g;
    GameState& game = g.game;
    game.loadStage(0);
    game.countdownActive = false;
    // The player is moved off the start so the restart below visibly puts it back at x 50.
    game.player.x = 300.0f;

    tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.mode, PAUSED);
    tap(SDL_SCANCODE_ESCAPE);  // Esc does nothing in the pause menu
    ASSERT_TRUE(game.handleEvents());
    EXPECT_EQ(game.mode, PAUSED);
    game.menuSelection = 0;
    game.activateMenuItem();
    EXPECT_EQ(game.mode, PLAYING);

    game.togglePause();
    game.menuSelection = 1;  // RESTART STAGE
    game.activateMenuItem();
    EXPECT_EQ(game.mode, PLAYING);
    EXPECT_TRUE(game.countdownActive);
    EXPECT_FLOAT_EQ(game.player.x, 50.0f);

    game.togglePause();
    // Item 2 opens settings with the cursor on its first item; item 3 returns to the main menu
    // with the cursor at the top.
    game.menuSelection = 2;
    game.activateMenuItem();
    EXPECT_EQ(game.mode, SETTINGS);
    EXPECT_EQ(game.menuSelection, 0);

    game.mode = PAUSED;
    game.menuSelection = 3;
    game.activateMenuItem();
    EXPECT_EQ(game.mode, MAIN_MENU);
    EXPECT_EQ(game.menuSelection, 0);
}

TEST(Menu, OnePressSpendsOneContinueThenGameOverAndBack) {
    Game g;
    GameState& game = g.game;
    game.loadStage(0);
    game.mode = DIED;
    game.continues = 1;
    // With one continue, the first press spends it and schedules the respawn; presses while it is
    // pending spend nothing more.
    game.activateMenuItem();
    EXPECT_EQ(game.continues, 0);
    EXPECT_TRUE(game.respawnPending);
    game.activateMenuItem();  // still pending: nothing more is spent
    game.update(kStep);
    game.activateMenuItem();  // the fade runs
    EXPECT_EQ(game.continues, 0);
    // Update steps run the fade until the respawn returns to play, capped at two seconds.
    for (int i = 0; i < 120 && game.mode == DIED; ++i) game.update(kStep);
    EXPECT_EQ(game.mode, PLAYING);

    game.mode = DIED;
    game.fadingIn = false;
    // No continues are left, so the press goes to game over.
    game.activateMenuItem();
    EXPECT_EQ(game.mode, GAME_OVER);

    // Fade and death state are set by hand so the return to the main menu can be seen clearing
    // them and refilling the continues.
    game.fadeAlpha = 0.6f;
    game.fadingOut = true;
    game.deaths = 3;
    game.activateMenuItem();
    EXPECT_EQ(game.mode, MAIN_MENU);
    EXPECT_EQ(game.continues, game.difficulty.continues);
    EXPECT_EQ(game.deaths, 0);
    EXPECT_FALSE(game.fadingOut || game.fadingIn || game.respawnPending);
    EXPECT_FLOAT_EQ(game.fadeAlpha, 0.0f);
}

TEST(Menu, ReturnClosesAnOpenHintFirst) {
    Game g;
    GameState& game = g.game;
    game.loadStage(0);
    // Return with a hint open only closes the hint and leaves play running; Escape closes it and
    // pauses on the same press.
    game.popupOpen = true;
    tap(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(game.handleEvents());
    EXPECT_FALSE(game.popupOpen);
    EXPECT_EQ(game.mode, PLAYING);
    game.countdownActive = false;
    game.popupOpen = true;
    tap(SDL_SCANCODE_ESCAPE);  // closes the hint, then pauses
    ASSERT_TRUE(game.handleEvents());
    EXPECT_FALSE(game.popupOpen);
    EXPECT_EQ(game.mode, PAUSED);
}
