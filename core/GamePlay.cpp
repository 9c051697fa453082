#include "core/GameState.h"

// Placeholder until the gameplay step lands: the countdown, then the player
// alone moves (so a stage can be walked through before the rest arrives).
void GameState::updatePlaying(float dt) {
    if (countdownActive) updateCountdown(dt);
    stageClock += dt;
    player.update(dt, countdownActive ? PlayerInput{} : frameInput, tileMap);
    camera.centerOn(player.x + 5.0f, player.y + 9.0f);
}

void GameState::restartStage() { loadStage(stageIndex); }
