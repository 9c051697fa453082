/*
 * Turns SDL events into game-state changes once per frame and carries out menu confirmations.
 * handleEvents drains the SDL queue, passes every event to `input`, and then reacts to keys,
 * controller buttons and the start/back request according to `mode`. Cursor movement is only
 * recorded in menuUp/menuDown, and the cursor updates in the game loop consume those flags.
 * Confirmation goes through activateMenuItem, which dispatches by mode to the main-menu and
 * settings handlers. frameInput is rebuilt from `input` after the queue is empty, so each update
 * sees one snapshot per frame.
 */
#include <SDL.h>

#include <algorithm>

#include "core/GameState.h"
#include "core/Log.h"
#include "platform/Platform.h"

namespace {

bool isMenuMode(uint32_t mode) { return mode == MAIN_MENU || mode == SETTINGS || mode == PAUSED; }

}  // namespace

// Returns false only to end the program: on SDL_QUIT, or on Escape while on the title or main
// menu.
bool GameState::handleEvents() {
    frameInput = PlayerInput{};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Every event reaches `input` first, including the quit event and presses that skip the
        // splash.
        input.handleEvent(e);
        if (e.type == SDL_QUIT) return false;

        // The `continue` keeps the skipping press from being handled again below. Without it, a
        // Return that ends the splash would also hit activateMenuItem and jump straight from TITLE
        // to MAIN_MENU.
        if (mode == SPLASH) {
            const bool skip = e.type == SDL_KEYDOWN || e.type == SDL_JOYBUTTONDOWN ||
                              e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_MOUSEBUTTONDOWN;
            if (skip) {
                audio.stopAll();
                SDL_RenderSetLogicalSize(renderer.renderer, 320, 180);
                mode = TITLE;
                audio.playTitleMusic();
            }
            continue;
        }

        // Repeats are ignored, so holding a key moves a menu cursor by one item only.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            const SDL_Keycode key = e.key.keysym.sym;
            gameLog("KEY: %s", SDL_GetScancodeName(e.key.keysym.scancode));
            if (isMenuMode(mode)) {
                if (key == SDLK_s || key == SDLK_DOWN) menuDown = true;
                if (key == SDLK_w || key == SDLK_z || key == SDLK_UP) menuUp = true;
            }
            if (mode == PLAYING && popupOpen && (key == SDLK_ESCAPE || key == SDLK_RETURN)) popupOpen = false;

            // F1 and F2 are tested before any mode check, so they act in every mode, menus
            // included.
            if (key == SDLK_F1) {
                demon.trigger();
            } else if (key == SDLK_F2) {
                stageComplete();
            } else if (key == SDLK_PAUSE) {
                if (mode == PLAYING || mode == PAUSED) togglePause();
            } else if (key == SDLK_RETURN) {
                activateMenuItem();
            } else if (key == SDLK_ESCAPE) {
                // Escape does nothing while PAUSED, so unpausing needs Pause, P or the menu.
                if (mode == TITLE || mode == MAIN_MENU) return false;
                if (mode == INTRO) {
                    skipIntro();
                } else if (mode == SETTINGS) {
                    mode = MAIN_MENU;
                    // Selection 2 is the Settings entry of the main menu, so the cursor lands
                    // where the player entered from.
                    menuSelection = 2;
                    audio.stopDemonSound();  // the settings may have been opened from the pause menu
                } else if (mode == PLAYING) {
                    togglePause();
                }
            } else if (key == SDLK_p) {
                if (mode == PLAYING || mode == PAUSED) togglePause();
            }
        }

        if (e.type == SDL_CONTROLLERBUTTONDOWN) {
            const int button = e.cbutton.button;
            bool skipConfirm = false;
            if (isMenuMode(mode)) {
                if (button == SDL_CONTROLLER_BUTTON_DPAD_UP) {
                    menuUp = true;
                    gameLog("CTRL DPAD_UP");
                } else if (button == SDL_CONTROLLER_BUTTON_DPAD_DOWN) {
                    menuDown = true;
                    skipConfirm = true;
                }
            }
            // Controller A confirms in every mode. An open popup is closed instead of activating
            // anything.
            if (!skipConfirm && button == SDL_CONTROLLER_BUTTON_A) {
                if (popupOpen)
                    popupOpen = false;
                else
                    activateMenuItem();
            }
        }

        // The start/back request held by `input` is acted on once and then cleared. It skips the
        // intro, pauses or resumes play, and otherwise acts as confirm.
        if (input.startBack) {
            if (mode == INTRO)
                skipIntro();
            else if (mode == PLAYING || mode == PAUSED)
                togglePause();
            else
                activateMenuItem();
            input.startBack = false;
        }
    }

    frameInput = input.getPlayerInput();
    // Clearing the jump edge right after the snapshot means one press shows up as jumpPressed in
    // exactly one frame's input.
    input.jumpPressed = false;
    return true;
}

void GameState::activateMenuItem() {
    // A popup takes priority: confirm only dismisses it.
    if (popupOpen) {
        popupOpen = false;
        return;
    }
    switch (mode) {
        case TITLE:
            mode = MAIN_MENU;
            menuSelection = 0;
            break;
        case MAIN_MENU: activateMainMenuItem(); break;
        case SETTINGS: activateSettingsItem(); break;
        case PAUSED:
            // The pause menu items are: 0 resume, 1 restart stage, 2 settings, 3 quit to main
            // menu.
            switch (menuSelection) {
                case 0: togglePause(); break;
                case 1:
                    menuSelection = 0;
                    // Unpausing first resumes the music and sets mode to PLAYING before
                    // restartStage runs.
                    togglePause();
                    restartStage();
                    break;
                case 2:
                    // Both exits from settings set MAIN_MENU, so settings opened here never return
                    // to PAUSED.
                    mode = SETTINGS;
                    menuSelection = 0;
                    break;
                case 3: {
                    mode = MAIN_MENU;
                    menuSelection = 0;
                    // Clearing the fades drops any pending respawn or half-drawn veil before the
                    // menus show. If findMusicPath yields an empty path, no title music plays.
                    clearStageFades();
                    audio.stopAll();
                    audio.stopDemonSound();  // its loop is not part of the music
                    const std::string title = findMusicPath("Drevin-title");
                    if (!title.empty()) audio.playMusicLoop(title);
                    break;
                }
                default: break;
            }
            break;
        case DIED:
            // One press spends one continue: while the respawn is pending or a
            // fade runs, confirm waits.
            if (respawnPending || fadingOut || fadingIn) break;
            // With 0 continues, the next press leads to GAME_OVER. With 2, the count drops to 1
            // and respawnPending makes update fade out, call restartStage and return to PLAYING.
            if (continues < 1) {
                mode = GAME_OVER;
            } else {
                continues -= 1;
                respawnPending = true;
            }
            break;
        case GAME_OVER:
            // Confirming game over restores the difficulty's continues, clears the run counters
            // and fades, and returns to the main menu.
            continues = difficulty.continues;
            shardsCollected = 0;
            deaths = 0;
            stageClock = 0.0f;
            clearStageFades();
            mode = MAIN_MENU;
            menuSelection = 0;
            break;
        default: break;
    }
}

void GameState::activateMainMenuItem() {
    // The main menu items are: 0 new game through the intro, 1 continue from the save, 2 settings,
    // 3 level editor, 4 quit.
    switch (menuSelection) {
        case 0: {
            mode = INTRO;
            audio.stopAll();
            audio.stopDemonSound();
            introScene = 0;
            introTime = 0.0f;
            introRiftTime = 0.0f;
            introDone = false;
            const std::string scene = findMusicPath("drevin-scene");
            if (!scene.empty()) audio.playMusicOnce(scene);
            break;
        }
        case 1: {
            SaveData loaded = loadSave();
            // Without a valid save, Continue falls back to starting the intro.
            if (loaded.valid) {
                save = loaded;
                continues = save.continues;
                clearStageFades();
                mode = PLAYING;
                loadStage(continueStageIndex(save));
                fadingIn = true;
            } else {
                mode = INTRO;
                introScene = 0;
                introTime = 0.0f;
            }
            break;
        }
        case 2:
            mode = SETTINGS;
            menuSelection = 0;
            break;
        case 3:
            mode = EDITOR;
            // The old editor is destroyed before the new one is built, so two editors never exist
            // at once.
            editor.reset();
            editor = std::make_unique<LevelEditor>(renderer.renderer, renderer.window);
            editor->audio = getEditorAudioBridge();
            break;
        case 4: {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // Quit is posted as an event; the polling loop in handleEvents picks it up and returns
            // false, so run ends by its normal path.
            SDL_PushEvent(&quit);
            break;
        }
        default: break;
    }
}

void GameState::activateSettingsItem() {
    switch (menuSelection) {
        case 0:
            // Difficulty cycles through presets 0, 1, 2 and back to 0.
            settingsDifficulty = (settingsDifficulty + 1) % 3;
            difficultyIndex = settingsDifficulty;
            difficulty = getDifficultyPreset(difficultyIndex);
            gameLog("Difficulty: %s", difficulty.name.c_str());
            break;
        case 1:
            // Volume steps 0, 20, 40, 60, 80, 100 and then wraps to 0, since (100 + 20) % 120 = 0.
            // Dividing by 100 gives a synth volume from 0.0 to 1.0.
            musicVolumeSetting = (musicVolumeSetting + 20) % 120;
            audio.setSynthVolume(static_cast<float>(musicVolumeSetting) / 100.0f);
            break;
        case 2:
            fullscreen = !fullscreen;
            SDL_SetWindowFullscreen(renderer.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            gameLog("Display: %s", fullscreen ? "FULLSCREEN" : "WINDOWED");
            break;
        case 3:
            logEnabled = !logEnabled;
            // The log is written to before closing and after opening, so both changes appear in
            // it.
            if (!logEnabled) {
                gameLog("Log disabled by user");
                CloseLog();
            } else {
                OpenLog(platformProgramDirectory().c_str());
                gameLog("Log enabled by user");
            }
            break;
        case 4:
            mode = MAIN_MENU;
            menuSelection = 2;
            audio.stopDemonSound();  // the settings may have been opened from the pause menu
            break;
        default: break;
    }
}

// Cancels any pending respawn and both fades, and makes the veil fully clear.
void GameState::clearStageFades() {
    respawnPending = false;
    fadingOut = fadingIn = false;
    fadeAlpha = 0.0f;
}
