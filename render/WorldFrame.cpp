#include "core/GameState.h"

// What each screen mode draws; the stage modes draw the world frame.

void GameState::render(float fade) {
    SDL_Renderer* sdl = renderer.renderer;
    switch (mode) {
        case SPLASH: renderSplash(); break;
        case TITLE: renderTitleScreen(); break;
        case MAIN_MENU: renderMainMenu(); break;
        case SETTINGS: renderSettings(); break;
        case INTRO: renderIntro(); break;
        case EDITOR:
            // The editor runs its own loop and presents its own frames.
            if (editor) {
                editor->run(0);
                editor.reset();
            }
            mode = MAIN_MENU;
            menuSelection = 0;
            return;
        default: renderWorldFrame(fade); break;
    }
    SDL_RenderPresent(sdl);
}

void GameState::renderWorldFrame(float fade) {
    FrameState frame;
    frame.game = this;
    frame.player = &player;
    frame.demon = &demon;
    frame.collectibles = &collectibles;
    frame.camera = &camera;
    frame.shardsCollected = shardsCollected;
    frame.totalShards = collectibles.totalShards;
    frame.fade = fade;
    frame.playerHidden = player.state == PlayerState::Hidden ? 1 : 0;
    frame.paused = mode == PAUSED ? 1 : 0;
    frame.captured = mode == DIED ? 1 : 0;

    // The renderer clears, draws the stage's themed background and back-layer
    // decorations, and everything up to the fade.
    renderer.render(frame);
    renderMovingPlatforms();
    renderDecorations(0);
    renderLavaZones();
    if (mode == PLAYING || mode == PAUSED) {
        renderEnemyFireballs();
        renderEnemies();
        renderBoss();
    }
    renderPortal();
    renderLavaFireballs();
    renderScrollPickups();
    renderDebugOverlay();
    renderScrollPopup();
    if (portalFlash) renderPortalBanner();
    if (countdownActive) renderStageIntro();
    if (mode == DIED && !fadingOut && !fadingIn) {
        renderCapturedPrompt();
        renderCapturedMap();
    }
    if (mode == GAME_OVER) renderGameOver();
    if (mode == PAUSED) renderPauseMenu();
}
