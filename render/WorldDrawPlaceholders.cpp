#include "core/GameState.h"

// Placeholders until each of these drawings lands: they draw nothing.
void GameState::renderBackground() {}
void GameState::renderDecorations(uint8_t) {}
void GameState::renderMovingPlatforms() {}
void GameState::renderLavaZones() {}
void GameState::renderEnemyFireballs() {}
void GameState::renderEnemies() {}
void GameState::renderBoss() {}
void GameState::renderPortal() {}
void GameState::renderLavaFireballs() {}
void GameState::renderScrollPickups() {}
void GameState::renderDebugOverlay() {}
void GameState::renderScrollPopup() {}
void GameState::renderPortalBanner() {}
void GameState::renderStageIntro() {}
void GameState::renderCapturedPrompt() {}
void GameState::renderCapturedMap() {}
void GameState::renderGameOver() {}
// The cut-scene is not drawn yet: a black screen stands in for it.
void GameState::renderIntro() {
    SDL_SetRenderDrawColor(renderer.renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer.renderer);
}
